#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AppSettings.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessHost.h"

namespace backend::server {
class LumenServer;
}

// A server for the test: the real one on SQLite in a folder, test mode on, on a port of its own choosing or
// on a given one (so it can come back where it was).
class TestServer {
 public:
  // `databaseUrl` empty: SQLite in the folder.
  explicit TestServer(std::filesystem::path folder, int port = 0, std::string databaseUrl = "");
  ~TestServer();
  [[nodiscard]] int Port() const { return m_Port; }
  [[nodiscard]] std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port); }
  void Stop();
  // `lumen-server admin ARGS...` on this server's database; answers the exit status.
  int Admin(std::initializer_list<std::string> args) const;

 private:
  std::filesystem::path m_Folder;
  std::string m_DatabaseUrl;
  std::unique_ptr<backend::server::LumenServer> m_Server;
  int m_Port = 0;
};

// One installation of the game: its data folder, its world with the Start scene, run at 60 frames a second.
class OnlineGame {
 public:
  // `beforeStart` sees the world before its first scene (the game-service stand-in, the preferences).
  OnlineGame(std::filesystem::path dataFolder, std::string backendUrl,
             engine::RuntimePlatform platform = engine::RuntimePlatform::Android,
             const std::function<void(engine::World&)>& beforeStart = {});
  ~OnlineGame();
  void Run(double seconds);
  // Runs until the condition holds or the game time runs out; answers whether it held.
  template <class F>
  bool RunUntil(F condition, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      host_->Frame();
      const engine::World::Scope scope(*world_);
      if (condition()) return true;
    }
    return false;
  }
  void Quit();
  engine::World& world() { return *world_; }
  // Makes this game's world current for reading its state.
  [[nodiscard]] engine::World::Scope Enter() { return engine::World::Scope(*world_); }

 private:
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::HeadlessHost> host_;
};
