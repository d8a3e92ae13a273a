// Backend throughput and latency over real HTTP against a server hosted in this process.
//
//   lumen_bench_backend                       SQLite only
//   LUMEN_BENCH_PG_URL=postgresql://... lumen_bench_backend   SQLite and PostgreSQL
//
// Each sequence benchmark reports items_per_second (sequences per second, all client threads together) and
// prints p50/p99 of one sequence after the run. Healthz on the same server is the HTTP layer's own ceiling.
// bench/backend_load.sh starts a throw-away PostgreSQL cluster and runs this.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/server/LumenServer.h"
#include "backend/server/core/SeasonCalendar.h"
#include "backend/server/core/ServerClock.h"
#include "backend/server/storage/Database.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClientThreads = 16;
constexpr int kTopEntries = 1'000'000;

// One server per engine, started on first use and kept for the whole run.
struct BenchServer {
  std::string url;
  std::unique_ptr<backend::server::LumenServer> server;
};

std::map<std::string, BenchServer>& Servers() {
  static std::map<std::string, BenchServer> servers;
  return servers;
}

std::string SqliteUrl(const std::string& name) {
  const auto folder = std::filesystem::temp_directory_path() / "lumen-bench";
  std::filesystem::create_directories(folder);
  const auto path = folder / (name + ".db");
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
  return "sqlite:" + path.string();
}

std::string EngineUrl(const std::string& engine, const std::string& name) {
  if (engine == "sqlite") return SqliteUrl(name);
  // A schema of its own per run, so that every run starts empty.
  const std::string base = std::getenv("LUMEN_BENCH_PG_URL");
  const std::string schema = name + "_" + std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
  auto db = backend::server::Database::Open(base);
  db->WithTransaction([&](backend::server::Transaction& tx) { tx.Execute("CREATE SCHEMA " + schema); });
  return base + (base.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema;
}

// Every client thread asks at once; the first starts the server.
std::mutex g_StartMutex;

int Port(const std::string& engine) {
  const std::lock_guard lock(g_StartMutex);
  auto& entry = Servers()[engine];
  if (!entry.server) {
    entry.url = EngineUrl(engine, "load");
    backend::server::ServerOptions options;
    options.databaseUrl = entry.url;
    const auto config = std::filesystem::temp_directory_path() / ("lumen-bench-" + engine + ".json");
    std::ofstream(config) << R"({"http": {"threads": 64}, "database": {"poolSize": 16},
      "rateLimit": {"maxFailuresPerIdentity": 1000000, "maxFailuresPerAddress": 1000000}})";
    options.configPath = config.string();
    entry.server = std::make_unique<backend::server::LumenServer>(options);
    entry.server->Start();
  }
  return entry.server->Port();
}

// Latencies of every sequence, per benchmark name, printed after the run.
std::mutex g_SamplesMutex;
std::map<std::string, std::vector<double>> g_Samples;

void Record(const std::string& name, std::vector<double>& mine) {
  const std::lock_guard lock(g_SamplesMutex);
  auto& all = g_Samples[name];
  all.insert(all.end(), mine.begin(), mine.end());
}

httplib::Client MakeClient(int port) {
  httplib::Client client("127.0.0.1", port);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  client.set_read_timeout(60, 0);
  return client;
}

// Requests that got no answer at all and were sent again (a connection dropped by the server).
std::atomic<int> g_TransportRetries{0};

nlohmann::json Post(httplib::Client& client, const char* path, const nlohmann::json& body, const std::string& ticket) {
  httplib::Headers headers;
  if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
  auto result = client.Post(path, headers, body.dump(), "application/json");
  if (!result) {
    ++g_TransportRetries;
    result = client.Post(path, headers, body.dump(), "application/json");
  }
  if (!result || result->status != 200) {
    throw std::runtime_error(
        std::string(path) + " failed: " + (result ? result->body : "no answer: " + httplib::to_string(result.error())));
  }
  return nlohmann::json::parse(result->body);
}

nlohmann::json Function(httplib::Client& client, const std::string& ticket, const char* name,
                        nlohmann::json args = nlohmann::json::object()) {
  return Post(client, "/v1/functions/execute", {{"name", name}, {"args", std::move(args)}}, ticket);
}

std::string SignIn(httplib::Client& client, const std::string& id) {
  return Post(client, "/v1/auth/custom", {{"customId", id}, {"createAccount", true}}, "")["sessionTicket"];
}

template <class Body>
void Timed(benchmark::State& state, const std::string& name, Body&& body) {
  std::vector<double> latencies;
  latencies.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    const auto start = Clock::now();
    body();
    latencies.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  state.SetItemsProcessed(state.iterations());
  Record(name + "/" + std::to_string(state.threads()) + " threads", latencies);
}

void BM_Healthz(benchmark::State& state, const std::string& engine) {
  auto client = MakeClient(Port(engine));
  Timed(state, "Healthz/" + engine, [&] {
    const auto result = client.Get("/healthz");
    if (!result || result->body != "ok") throw std::runtime_error("healthz failed");
  });
}

// Sign-in, then the seven reads the game sends after it without waiting for one another.
void BM_SignInSequence(benchmark::State& state, const std::string& engine) {
  auto client = MakeClient(Port(engine));
  const std::string prefix = "signin-" + std::to_string(state.thread_index()) + "-";
  int i = 0;
  Timed(state, "SignInSequence/" + engine, [&] {
    const std::string ticket = SignIn(client, prefix + std::to_string(i++ % 64));
    Function(client, ticket, "GetServerTimeNow");
    Function(client, ticket, "GetGameStartTimestamp");
    Function(client, ticket, "GetServerTimestamp");
    Post(client, "/v1/data/read-only/get",
         {{"keys",
           {"GemAmount", "TotalGemAmount", "LeaderboardVersion", "LeaderboardLastMonthRanking", "DailyLoginCount",
            "DailyLoginCountLast", "DailyLoginCountAverage", "IsDeletingAccount", "CoinAmount", "HasRatedGame",
            "CanClaimDailyReward", "CustomGemAdd", "CustomCall"}}},
         ticket);
    Post(client, "/v1/account/info", nlohmann::json::object(), ticket);
    Function(client, ticket, "GetGameVersion", {{"OSType", "1"}});
    Function(client, ticket, "GetPlayerLeaderboardStat");
  });
}

// The cloud save's three updates: the important group, the card group and the final group.
void BM_CloudSave(benchmark::State& state, const std::string& engine) {
  auto client = MakeClient(Port(engine));
  const std::string ticket = SignIn(client, "save-" + std::to_string(state.thread_index()));
  const nlohmann::json important = {{"set",
                                     {{"m_FamePoint", "123456"},
                                      {"m_CoinValueNotation", "3"},
                                      {"m_CoinValueValue", "512.25"},
                                      {"m_OfflineMoneyGatheredNotation", "2"},
                                      {"m_OfflineMoneyGatheredValue", "1.5"},
                                      {"m_OfflineTimeGathered", "3600"},
                                      {"m_EnergyPoint", "20"},
                                      {"m_TotalWatchAdCount", "4"}}}};
  std::string list;
  for (int c = 0; c < 500; ++c) list += std::to_string(c % 7) + "_";
  nlohmann::json cards = {{"set", {{"m_ChampionCardCollectedList", "1_0_0_2_"}}}};
  for (int k = 1; k <= 5; ++k) cards["set"]["m_CardCollectedList" + std::to_string(k)] = list;
  const nlohmann::json final_ = {
      {"set", {{"m_SaveIndex", "7"}, {"m_SaveCycle", "1"}, {"TotalTimePassed", "86400"}, {"GameVersion", "1.0"}}}};
  Timed(state, "CloudSave/" + engine, [&] {
    Post(client, "/v1/data/update", important, ticket);
    Post(client, "/v1/data/update", cards, ticket);
    Post(client, "/v1/data/update", final_, ticket);
  });
}

// Top-100 read of a season holding kTopEntries entries, through the HTTP route.
int TopPort(const std::string& engine, std::string& ticket) {
  static std::map<std::string, std::pair<std::unique_ptr<backend::server::LumenServer>, std::string>> servers;
  const std::lock_guard lock(g_StartMutex);
  auto& entry = servers[engine];
  if (!entry.first) {
    const std::string url = EngineUrl(engine, "top");
    {
      auto db = backend::server::Database::Open(url);
      db->Migrate();
      const backend::server::SeasonCalendar seasons("2024-01");
      const std::int64_t now = backend::server::ServerClock::SystemNowMs();
      const std::int64_t version = seasons.VersionAt(now);
      const auto started = Clock::now();
      db->WithTransaction([&](backend::server::Transaction& tx) {
        tx.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                   std::to_string(kTopEntries) +
                   ") INSERT INTO players (player_id, display_name, created_ms, last_login_ms) "
                   "SELECT 'P' || i, 'Player ' || i, 0, 0 FROM n");
        tx.Execute(
            "INSERT INTO statistics (statistic, version, player_id, value, updated_ms) "
            "SELECT 'GlobalPoint', CAST(? AS BIGINT), player_id, (CAST(SUBSTR(player_id, 2) AS BIGINT) * 7919) % "
            "1000003, 0 "
            "FROM players",
            {version});
      });
      spdlog::info("top benchmark: {} entries in {} s", kTopEntries,
                   std::chrono::duration<double>(Clock::now() - started).count());
    }
    backend::server::ServerOptions options;
    options.databaseUrl = url;
    entry.first = std::make_unique<backend::server::LumenServer>(options);
    entry.first->Start();
    auto client = MakeClient(entry.first->Port());
    entry.second = SignIn(client, "top-reader");
  }
  ticket = entry.second;
  return entry.first->Port();
}

void BM_Top100OfMillion(benchmark::State& state, const std::string& engine) {
  std::string ticket;
  auto client = MakeClient(TopPort(engine, ticket));
  Timed(state, "Top100OfMillion/" + engine, [&] {
    const auto answer =
        Post(client, "/v1/leaderboard/get", {{"statistic", "GlobalPoint"}, {"start", 0}, {"max", 100}}, ticket);
    if (answer["entries"].size() != 100) throw std::runtime_error("top read answered too few rows");
  });
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

void Register(const std::string& engine) {
  benchmark::RegisterBenchmark(("Healthz/" + engine).c_str(), BM_Healthz, engine)
      ->Threads(kClientThreads)
      ->Iterations(4000)
      ->UseRealTime();
  benchmark::RegisterBenchmark(("SignInSequence/" + engine).c_str(), BM_SignInSequence, engine)
      ->Threads(kClientThreads)
      ->Iterations(300)
      ->UseRealTime();
  benchmark::RegisterBenchmark(("CloudSave/" + engine).c_str(), BM_CloudSave, engine)
      ->Threads(kClientThreads)
      ->Iterations(300)
      ->UseRealTime();
  benchmark::RegisterBenchmark(("Top100OfMillion/" + engine).c_str(), BM_Top100OfMillion, engine)
      ->Threads(1)
      ->Iterations(300)
      ->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
  spdlog::set_level(spdlog::level::warn);
  Register("sqlite");
  if (std::getenv("LUMEN_BENCH_PG_URL") != nullptr) Register("postgresql");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\n%-44s %10s %10s %10s\n", "latency of one iteration", "samples", "p50 ms", "p99 ms");
  for (const auto& [name, samples] : g_Samples) {
    std::printf("%-44s %10zu %10.3f %10.3f\n", name.c_str(), samples.size(), Percentile(samples, 0.50) / 1000,
                Percentile(samples, 0.99) / 1000);
  }
  std::printf("requests sent again after getting no answer: %d\n", g_TransportRetries.load());
  for (auto& [engine, entry] : Servers()) entry.server->Stop();
  return 0;
}
