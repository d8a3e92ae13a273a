/*
 * Runs a real backend server and a headless game inside one test process, joined by a URL. The
 * server polls its own health page before its constructor returns, so a game built next normally
 * finds it answering. Admin commands name the same database as the server instead of going through
 * its URL.
 */
#include "tests/e2e/online/OnlineGame.h"

#include <vector>

#include "backend/server/LumenServer.h"
#include "backend/server/admin/Admin.h"
#include "engine/platform/WebRequest.h"
#include "game/scene/GameWorldOptions.h"
#include "game/scene/StartScene.h"

TestServer::TestServer(std::filesystem::path folder, int port, std::string databaseUrl)
    : m_Folder(std::move(folder)), m_DatabaseUrl(std::move(databaseUrl)) {
  std::filesystem::create_directories(m_Folder);
  // Keeping the file in the folder lets a later server on that folder find the same data.
  if (m_DatabaseUrl.empty()) m_DatabaseUrl = "sqlite:" + (m_Folder / "server.db").string();
  backend::server::ServerOptions options;
  options.port = port;
  options.databaseUrl = m_DatabaseUrl;
  options.testMode = true;
  m_Server = std::make_unique<backend::server::LumenServer>(options);
  m_Server->Start();
  m_Port = m_Server->Port();
  // Serving has begun once the health document answers; a stop before then is not waited on here.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto request = engine::WebRequest::Get(Url() + "/healthz");
    // An empty or late answer costs one of 100 attempts; running out of them raises no error here.
    if (request->WaitFor(std::chrono::seconds(2)) && !request->bytes().empty()) break;
  }
}

TestServer::~TestServer() { Stop(); }

void TestServer::Stop() {
  if (m_Server) m_Server->Stop();
  // Leaves null behind, so the destructor does nothing after an explicit stop.
  m_Server.reset();
}

int TestServer::Admin(std::initializer_list<std::string> args) const {
  std::vector<std::string> words = {"admin", "--db", m_DatabaseUrl, "--test-mode"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers reach into the strings of words, which must not grow or change from here on.
  for (auto& word : words) argv.push_back(word.data());
  return backend::server::RunAdmin(static_cast<int>(argv.size()), argv.data());
}

OnlineGame::OnlineGame(std::filesystem::path dataFolder, std::string backendUrl, engine::RuntimePlatform platform,
                       const std::function<void(engine::World&)>& beforeStart) {
  engine::WorldOptions options;
  options.dataFolder = std::move(dataFolder);
  options.app.platform = platform;
  options.app.version = "0.1";
  options.app.config["backend_url"] = std::move(backendUrl);
  options.app.config["backend_lockstep"] = "1";
  world_ = std::make_unique<engine::World>(GameWorldOptions(std::move(options)));
  host_ = std::make_unique<engine::HeadlessHost>(*world_);
  RegisterGameScenes(*world_);
  if (beforeStart) {
    // Makes this world current for the hook, which runs before the scene loads so sign-in sees the
    // preferences it stores.
    const engine::World::Scope scope(*world_);
    beforeStart(*world_);
  }
  world_->LoadScene("Start");
}

OnlineGame::~OnlineGame() {
  // The host was built on a reference to the world, so it goes first.
  host_.reset();
  world_.reset();
}

void OnlineGame::Run(double seconds) { host_->Run(seconds); }

void OnlineGame::Quit() {
  world_->Quit();
  host_->Frame();
}
