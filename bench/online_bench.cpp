// The game's online start: from a new world to the end of backend loading (all seven conditions), against the
// server the game hosts itself; and many players at once against one server, each signing in, loading and
// saving to the cloud. LUMEN_BENCH_DB=postgresql://... runs the crowd against PostgreSQL instead of SQLite.

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "apps/lumen/host/EmbeddedBackend.h"
#include "backend/server/LumenServer.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessHost.h"
#include "game/online/BackendLogin.h"
#include "game/player/CloudSaveData.h"
#include "game/scene/GameWorldOptions.h"
#include "game/scene/StartScene.h"

namespace {

std::filesystem::path Scratch(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("lumen-online-bench-" + std::to_string(::getpid())) / name;
  std::filesystem::create_directories(dir);
  return dir;
}

struct Player {
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::HeadlessHost> host;
};

Player StartPlayer(const std::filesystem::path& data, const std::string& url, bool desktop) {
  engine::WorldOptions options;
  options.dataFolder = data;
  options.app.platform = desktop ? engine::RuntimePlatform::Desktop : engine::RuntimePlatform::Android;
  options.app.version = "0.1";
  options.app.config["backend_url"] = url;
  options.app.config["backend_lockstep"] = "1";
  Player p;
  p.world = std::make_unique<engine::World>(GameWorldOptions(std::move(options)));
  p.host = std::make_unique<engine::HeadlessHost>(*p.world);
  RegisterGameScenes(*p.world);
  p.world->LoadScene("Start");
  return p;
}

// Frames until loading is over; false when it did not end within a minute of game time.
bool RunUntilLoaded(Player& p) {
  for (int frame = 0; frame < 3600; ++frame) {
    p.host->Frame();
    const engine::World::Scope scope(*p.world);
    if (BackendLogin::S().m_FinishedAllDataLoading && BackendLogin::PlayerLoginIsValid()) return true;
  }
  return false;
}

// The game as `lumen` starts it: its own server in the data folder, then the scene, until loading is over.
void BM_StartToBackendLoaded(benchmark::State& state) {
  const bool warm = state.range(0) == 1;
  const auto base = Scratch(warm ? "warm" : "cold");
  const auto warmFolder = base / "data";
  if (warm) {
    EmbeddedBackend backend({warmFolder, false});
    Player first = StartPlayer(warmFolder, backend.Url(), true);
    RunUntilLoaded(first);
  }
  int run = 0;
  for (auto _ : state) {
    const auto folder = warm ? warmFolder : base / std::to_string(run++);
    EmbeddedBackend backend({folder, false});
    Player p = StartPlayer(folder, backend.Url(), true);
    if (!RunUntilLoaded(p)) state.SkipWithError("loading did not finish");
    state.PauseTiming();
    p.host.reset();
    p.world.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(base);
}
BENCHMARK(BM_StartToBackendLoaded)->Arg(0)->Arg(1)->Repetitions(20)->Iterations(1)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

// N players, each a world of its own, over 8 threads, against one server: sign in, load, save to the cloud.
void BM_CrowdSignInLoadSave(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  const char* db = std::getenv("LUMEN_BENCH_DB");
  const auto base = Scratch("crowd");
  backend::server::ServerOptions options;
  options.databaseUrl = db != nullptr && *db != '\0' ? std::string(db) : "sqlite:" + (base / "server.db").string();
  // Every player of the crowd comes from this one address: lift the per-address limits of sign-in.
  options.configOverrides = {{"rateLimit", {{"maxAccountsPerAddress", 1000000}, {"maxFailuresPerAddress", 1000000}}}};
  options.logger = std::make_shared<spdlog::logger>("quiet");  // no sinks: a thousand sign-ins are not news
  backend::server::LumenServer server(options);
  server.Start();
  const std::string url = "http://127.0.0.1:" + std::to_string(server.Port());
  std::vector<double> signIn;
  std::mutex signInMutex;
  int round = 0;
  for (auto _ : state) {
    std::atomic<int> next{0};
    std::atomic<int> failed{0};
    std::vector<std::thread> threads;
    const int thisRound = round++;
    for (int t = 0; t < 8; ++t) {
      threads.emplace_back([&] {
        for (int i = next++; i < players; i = next++) {
          const auto started = std::chrono::steady_clock::now();
          Player p = StartPlayer(base / ("p" + std::to_string(thisRound) + "_" + std::to_string(i)), url, true);
          if (!RunUntilLoaded(p)) {
            ++failed;
            continue;
          }
          const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
          {
            const engine::World::Scope scope(*p.world);
            CloudSaveData::SaveCloudData();
          }
          p.host->Frame();  // the lockstep frame waits for the updates
          const std::lock_guard lock(signInMutex);
          signIn.push_back(seconds);
        }
      });
    }
    for (auto& t : threads) t.join();
    if (failed > 0) state.SkipWithError("some players did not finish loading");
  }
  std::sort(signIn.begin(), signIn.end());
  if (!signIn.empty()) {
    state.counters["p99_signin_ms"] = signIn[std::min(signIn.size() - 1, signIn.size() * 99 / 100)] * 1000.0;
    state.counters["p50_signin_ms"] = signIn[signIn.size() / 2] * 1000.0;
  }
  state.counters["players_per_s"] = benchmark::Counter(static_cast<double>(players) * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate);
  server.Stop();
  std::filesystem::remove_all(base);
}
BENCHMARK(BM_CrowdSignInLoadSave)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
