#include "apps/lumen/host/EmbeddedBackend.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "backend/protocol/Base64.h"
#include "backend/protocol/GameServiceToken.h"
#include "backend/server/LumenServer.h"
#include "engine/core/World.h"
#include "engine/services/GameServices.h"

namespace {

using backend::protocol::GameServiceToken;

std::vector<uint8_t> Bytes(const std::string& base64) {
  const auto decoded = backend::protocol::Base64::Decode(base64).value_or("");
  return {decoded.begin(), decoded.end()};
}

// Signs the stand-in's credentials the way the embedded server checks them.
class SigningIssuer final : public engine::GameServiceIssuer {
 public:
  SigningIssuer(std::string secret, std::string privateKey, std::string keyUrl)
      : m_Secret(std::move(secret)), m_PrivateKey(std::move(privateKey)), m_KeyUrl(std::move(keyUrl)) {}

  engine::GameServiceCredentials Issue(const std::string& playerId, engine::RuntimePlatform platform,
                                       int64_t nowMs) override {
    engine::GameServiceCredentials credentials;
    credentials.playerId = playerId;
    if (platform == engine::RuntimePlatform::IPhonePlayer) {
      const auto identity = GameServiceToken::IssueIdentity(m_PrivateKey, m_KeyUrl, playerId, nowMs);
      credentials.publicKeyUrl = identity.publicKeyUrl;
      credentials.salt = Bytes(identity.salt);
      credentials.signature = Bytes(identity.signature);
      credentials.timestampMs = static_cast<uint64_t>(nowMs);
    } else {
      credentials.serverAuthCode = GameServiceToken::IssueServerAuthCode(m_Secret, playerId, nowMs / 1000);
    }
    return credentials;
  }

 private:
  std::string m_Secret;
  std::string m_PrivateKey;
  std::string m_KeyUrl;
};

}  // namespace

EmbeddedBackend::Keys EmbeddedBackend::LoadOrMakeKeys(const std::filesystem::path& file) {
  if (std::ifstream in(file); in) {
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_object() && json.value("googleSecret", "") != "" && json.value("gameCenterPrivateKey", "") != "") {
      return Keys{json.value("googleSecret", ""), json.value("gameCenterPrivateKey", ""),
                  json.value("gameCenterPublicKey", ""), json.value("gameCenterKeyUrl", "")};
    }
  }
  const auto pair = GameServiceToken::GenerateKeyPair();
  Keys keys{GameServiceToken::GenerateSecret(), pair.privateKey, pair.publicKey, ""};
  // The address only names the key for the server, which never fetches it.
  keys.gameCenterKeyUrl =
      "https://game-services.invalid/keys/" + backend::protocol::Base64::EncodeUrl(pair.publicKey.substr(0, 12));
  const nlohmann::json json = {{"googleSecret", keys.googleSecret},
                               {"gameCenterPrivateKey", keys.gameCenterPrivateKey},
                               {"gameCenterPublicKey", keys.gameCenterPublicKey},
                               {"gameCenterKeyUrl", keys.gameCenterKeyUrl}};
  std::filesystem::create_directories(file.parent_path());
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    const mode_t previous = ::umask(077);  // the keys are the player's alone
    std::ofstream out(temporary, std::ios::trunc);
    ::umask(previous);
    out << json.dump(2) << '\n';
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, file);
  return keys;
}

EmbeddedBackend::EmbeddedBackend(const Options& options) {
  const std::filesystem::path folder = options.dataFolder / "server";
  std::filesystem::create_directories(folder);
  m_Keys = LoadOrMakeKeys(folder / "keys.json");
  m_DatabaseUrl = "sqlite:" + (folder / "lumen-server.db").string();
  backend::server::ServerOptions serverOptions;
  serverOptions.host = "127.0.0.1";
  serverOptions.port = 0;
  serverOptions.databaseUrl = m_DatabaseUrl;
  serverOptions.testMode = options.testMode;
  // The game's standard output belongs to its scripted dumps; the server speaks on the error stream.
  serverOptions.logger = std::make_shared<spdlog::logger>("server", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  // One player: the game sends a handful of requests at once at start, and SQLite serves them in moments, so
  // one socket thread, a few handler threads and a few readers are plenty (a server's defaults are for crowds).
  serverOptions.configOverrides = {
      {"gameService",
       {{"googleSecret", m_Keys.googleSecret}, {"gameCenterKeys", {{m_Keys.gameCenterKeyUrl, m_Keys.gameCenterPublicKey}}}}},
      {"http", {{"ioThreads", 1}, {"threads", 4}}},
      {"database", {{"poolSize", 2}}}};
  m_Server = std::make_unique<backend::server::LumenServer>(serverOptions);
  // Start returns with the port bound and listening: the game's first requests wait in its queue until the
  // server's thread takes them.
  m_Server->Start();
}

EmbeddedBackend::~EmbeddedBackend() {
  if (m_Server) m_Server->Stop();
}

std::string EmbeddedBackend::Url() const { return "http://127.0.0.1:" + std::to_string(m_Server->Port()); }

void EmbeddedBackend::InstallIssuer(engine::World& world) const {
  engine::GameServices::Of(world).SetIssuer(
      std::make_unique<SigningIssuer>(m_Keys.googleSecret, m_Keys.gameCenterPrivateKey, m_Keys.gameCenterKeyUrl));
}
