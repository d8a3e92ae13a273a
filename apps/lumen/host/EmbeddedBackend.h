#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace backend::server {
class LumenServer;
}
namespace engine {
class World;
}

// The backend the game hosts for itself: the real server on SQLite in the player's data folder, listening on a
// loopback port chosen at start. Its keys (the game-service stand-in's signing keys) are made once per data
// folder and kept there, readable by the player only.
class EmbeddedBackend {
 public:
  struct Options {
    std::filesystem::path dataFolder;
    bool testMode = false;  // lets `lumen-server admin clock set` move the server's clock
  };

  // Throws std::runtime_error when the database cannot be opened or no port can be bound.
  explicit EmbeddedBackend(const Options& options);
  ~EmbeddedBackend();
  EmbeddedBackend(const EmbeddedBackend&) = delete;
  EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;

  [[nodiscard]] std::string Url() const;
  [[nodiscard]] std::string DatabaseUrl() const { return m_DatabaseUrl; }
  // Lets the world's game-service stand-in sign what it hands out with this server's keys.
  void InstallIssuer(engine::World& world) const;

 private:
  struct Keys {
    std::string googleSecret;
    std::string gameCenterPrivateKey;
    std::string gameCenterPublicKey;
    std::string gameCenterKeyUrl;
  };
  static Keys LoadOrMakeKeys(const std::filesystem::path& file);

  Keys m_Keys;
  std::string m_DatabaseUrl;
  std::unique_ptr<backend::server::LumenServer> m_Server;
};
