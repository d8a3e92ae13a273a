// Backend throughput and latency over real HTTP against a running lumen-server (or a load balancer in front of
// several), started by bench/backend_load.sh.
//
//   LUMEN_BENCH_URL=http://127.0.0.1:PORT lumen_bench_backend [--benchmark_filter=...]
//   lumen_bench_backend seed-top DATABASE_URL     fills the current season with 1,000,000 entries
//   LUMEN_BENCH_URL=... lumen_bench_backend create-players   signs in (creating) the sign-in benchmark's players
//
// LUMEN_BENCH_CLIENTS (default 64) client threads, each on one kept-alive connection. Every benchmark reports
// items_per_second (HTTP calls per second, all clients together) and, after the run, p50/p99 of one call.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "backend/server/core/SeasonCalendar.h"
#include "backend/server/core/ServerClock.h"
#include "backend/server/storage/Database.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTopEntries = 1'000'000;
constexpr int kPlayersPerClient = 64;

int Clients() {
  const char* text = std::getenv("LUMEN_BENCH_CLIENTS");
  return text != nullptr ? std::max(1, std::atoi(text)) : 64;
}

struct Target {
  std::string host = "127.0.0.1";
  int port = 0;
};

Target TargetFromEnv() {
  const char* url = std::getenv("LUMEN_BENCH_URL");
  if (url == nullptr) throw std::runtime_error("LUMEN_BENCH_URL is not set");
  std::string text = url;
  if (text.starts_with("http://")) text = text.substr(7);
  const auto colon = text.rfind(':');
  Target target;
  target.host = text.substr(0, colon);
  target.port = std::stoi(text.substr(colon + 1));
  return target;
}

// Latencies of every call, per benchmark name, printed after the run.
std::mutex g_SamplesMutex;
std::map<std::string, std::vector<double>> g_Samples;

httplib::Client MakeClient() {
  static const Target target = TargetFromEnv();
  httplib::Client client(target.host, target.port);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  client.set_read_timeout(60, 0);
  return client;
}

// Calls that got no answer at all and were sent again (a connection closed by the server or the balancer),
// and calls answered with an error (counted, not fatal: the run goes on and reports them).
std::atomic<int> g_TransportRetries{0};
std::atomic<int> g_Failures{0};
std::mutex g_FailureMutex;
std::string g_FirstFailure;

class Caller {
 public:
  explicit Caller(std::vector<double>& latencies) : m_Client(MakeClient()), m_Latencies(latencies) {}

  // The answer parsed when `parse`, else an empty object for a 200 (the client's own parsing would take the cores
  // the server is measured on; every answer is still read whole).
  nlohmann::json Post(const char* path, const nlohmann::json& body, const std::string& ticket, bool parse = false) {
    httplib::Headers headers;
    if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
    const std::string text = body.dump();
    const auto start = Clock::now();
    auto result = m_Client.Post(path, headers, text, "application/json");
    if (!result) {
      ++g_TransportRetries;
      result = m_Client.Post(path, headers, text, "application/json");
    }
    m_Latencies.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    ++m_Calls;
    if (!result || result->status != 200) {
      if (g_Failures++ == 0) {
        const std::lock_guard lock(g_FailureMutex);
        g_FirstFailure = std::string(path) + ": " +
                         (result ? result->body : "no answer: " + httplib::to_string(result.error()));
      }
      return nlohmann::json();
    }
    return parse ? nlohmann::json::parse(result->body) : nlohmann::json::object();
  }

  nlohmann::json Function(const std::string& ticket, const char* name, nlohmann::json args = nlohmann::json::object()) {
    return Post("/v1/functions/execute", {{"name", name}, {"args", std::move(args)}}, ticket);
  }

  // "" when the sign-in failed.
  std::string SignIn(const std::string& id) {
    const auto answer = Post("/v1/auth/custom", {{"customId", id}, {"createAccount", true}}, "", true);
    return answer.is_object() ? answer.value("sessionTicket", "") : "";
  }

  [[nodiscard]] std::int64_t Calls() const { return m_Calls; }

 private:
  httplib::Client m_Client;
  std::vector<double>& m_Latencies;
  std::int64_t m_Calls = 0;
};

template <class Body>
void Run(benchmark::State& state, const std::string& name, Body&& body) {
  std::vector<double> latencies;
  Caller caller(latencies);
  for (auto _ : state) body(caller);
  state.SetItemsProcessed(caller.Calls());
  const std::lock_guard lock(g_SamplesMutex);
  auto& all = g_Samples[name];
  all.insert(all.end(), latencies.begin(), latencies.end());
}

std::string SignInPrefix(int client) { return "signin-" + std::to_string(client) + "-"; }

void CreatePlayers(int client) {
  std::vector<double> ignored;
  Caller creator(ignored);
  for (int id = 0; id < kPlayersPerClient; ++id) creator.SignIn(SignInPrefix(client) + std::to_string(id));
}

// Sign-in, then the seven reads the game sends after it. The players exist before the timing starts (the game
// signs in a known player at almost every start), so whichever server runs first does not pay for creating them.
void BM_SignInSequence(benchmark::State& state) {
  const std::string prefix = SignInPrefix(state.thread_index());
  CreatePlayers(state.thread_index());
  int i = 0;
  Run(state, "SignInSequence", [&](Caller& c) {
    const std::string ticket = c.SignIn(prefix + std::to_string(i++ % kPlayersPerClient));
    if (ticket.empty()) return;
    c.Function(ticket, "GetServerTimeNow");
    c.Function(ticket, "GetGameStartTimestamp");
    c.Function(ticket, "GetServerTimestamp");
    c.Post("/v1/data/read-only/get",
           {{"keys",
             {"GemAmount", "TotalGemAmount", "LeaderboardVersion", "LeaderboardLastMonthRanking", "DailyLoginCount",
              "DailyLoginCountLast", "DailyLoginCountAverage", "IsDeletingAccount", "CoinAmount", "HasRatedGame",
              "CanClaimDailyReward", "CustomGemAdd", "CustomCall"}}},
           ticket);
    c.Post("/v1/account/info", nlohmann::json::object(), ticket);
    c.Function(ticket, "GetGameVersion", {{"OSType", "1"}});
    c.Function(ticket, "GetPlayerLeaderboardStat");
  });
}

// The cloud save's three updates: the important group, the card group and the final group.
void BM_CloudSave(benchmark::State& state) {
  std::vector<double> ignored;
  const std::string ticket = Caller(ignored).SignIn("save-" + std::to_string(state.thread_index()));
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
  Run(state, "CloudSave", [&](Caller& c) {
    c.Post("/v1/data/update", important, ticket);
    c.Post("/v1/data/update", cards, ticket);
    c.Post("/v1/data/update", final_, ticket);
  });
}

// The top 100 of the current season (seeded with seed-top), each client signed in as a player of its own.
void BM_Top100(benchmark::State& state) {
  std::vector<double> ignored;
  const std::string ticket = Caller(ignored).SignIn("top-reader-" + std::to_string(state.thread_index()));
  int call = 0;
  Run(state, "Top100OfMillion", [&](Caller& c) {
    const bool check = call++ % 50 == 0;  // one answer in 50 is checked row by row
    const auto answer =
        c.Post("/v1/leaderboard/get", {{"statistic", "GlobalPoint"}, {"start", 0}, {"max", 100}}, ticket, check);
    if (check && answer.is_object() && answer["entries"].size() != 100) {
      throw std::runtime_error("top read answered too few rows");
    }
  });
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

int SeedTop(const std::string& url) {
  auto db = backend::server::Database::Open(url);
  db->Migrate();
  const backend::server::SeasonCalendar seasons("2024-01");
  const std::int64_t version = seasons.VersionAt(backend::server::ServerClock::SystemNowMs());
  const auto started = Clock::now();
  db->WithTransaction([&](backend::server::Transaction& tx) {
    tx.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
               std::to_string(kTopEntries) +
               ") INSERT INTO players (player_id, display_name, created_ms, last_login_ms) "
               "SELECT 'P' || i, 'Player ' || i, 0, 0 FROM n");
    tx.Execute(
        "INSERT INTO statistics (statistic, version, player_id, value, updated_ms) "
        "SELECT 'GlobalPoint', CAST(? AS BIGINT), player_id, (CAST(SUBSTR(player_id, 2) AS BIGINT) * 7919) % "
        "1000003, 0 FROM players",
        {version});
  });
  std::printf("seeded %d entries in %.1f s\n", kTopEntries, std::chrono::duration<double>(Clock::now() - started).count());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  spdlog::set_level(spdlog::level::warn);
  if (argc == 3 && std::string(argv[1]) == "seed-top") return SeedTop(argv[2]);
  const int clients = Clients();
  if (argc == 2 && std::string(argv[1]) == "create-players") {
    std::vector<std::thread> creators;
    for (int client = 0; client < clients; ++client) creators.emplace_back(CreatePlayers, client);
    for (auto& creator : creators) creator.join();
    std::printf("created %d players\n", clients * kPlayersPerClient);
    return 0;
  }
  const auto add = [&](const char* name, void (*fn)(benchmark::State&), int iterations) {
    benchmark::RegisterBenchmark(name, fn)->Threads(clients)->Iterations(iterations)->UseRealTime();
  };
  add("SignInSequence", BM_SignInSequence, 150);
  add("CloudSave", BM_CloudSave, 200);
  add("Top100OfMillion", BM_Top100, 300);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\n%-24s %8s %10s %10s %10s\n", "latency of one call", "clients", "samples", "p50 ms", "p99 ms");
  for (const auto& [name, samples] : g_Samples) {
    std::printf("%-24s %8d %10zu %10.3f %10.3f\n", name.c_str(), clients, samples.size(),
                Percentile(samples, 0.50) / 1000, Percentile(samples, 0.99) / 1000);
  }
  std::printf("calls sent again after getting no answer: %d\n", g_TransportRetries.load());
  std::printf("calls answered with an error: %d%s%s\n", g_Failures.load(), g_Failures > 0 ? ", the first: " : "",
              g_FirstFailure.c_str());
  return 0;
}
