// lumen-crawl: the game from a fresh data folder, tapped through by the crawler; prints its report as JSON.
// Exit 1 when it found a failure (an error logged, a dead end, a screen without a way out).

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "apps/lumen/host/EmbeddedBackend.h"
#include "backend/protocol/IsoTime.h"
#include "backend/server/admin/Admin.h"
#include "engine/core/World.h"
#include "engine/headless/DumpRegistry.h"
#include "engine/headless/ScriptRunner.h"
#include "game/online/BackendLogin.h"
#include "game/player/PlayerDataJson.h"
#include "game/scene/GameWorldOptions.h"
#include "game/scene/StartScene.h"
#include "tests/e2e/crawl/Crawler.h"

namespace {

// One start of the game on the shared data folder and server, as `lumen --headless` would make it.
class GameSession final : public CrawlSession {
 public:
  GameSession(const std::string& data, uint64_t seed, EmbeddedBackend* embedded, std::string* playerId)
      : playerId_(playerId) {
    engine::WorldOptions options;
    options.dataFolder = data;
    options.seed = seed;
    options.app.config["audio_dir"] = std::string(LUMEN_BINARY_DIR) + "/assets/sounds";
    options.app.config["backend_lockstep"] = "1";
    options.app.config["backend_url"] = embedded ? embedded->Url() : "http://127.0.0.1:1";
    world_ = std::make_unique<engine::World>(GameWorldOptions(std::move(options)));
    if (embedded) embedded->InstallIssuer(*world_);
    RegisterGameScenes(*world_);
    engine::DumpRegistry::Of(*world_).Register("player", [] { return nlohmann::json(PlayerDataToJson()); });
    world_->LoadScene("Start");
    runner_ = std::make_unique<engine::ScriptRunner>(*world_, scriptOut_, std::cerr);
    runner_->host().Frame();
  }
  ~GameSession() override {
    if (playerId_ != nullptr && !BackendLogin::PlayerBackendID().empty()) *playerId_ = BackendLogin::PlayerBackendID();
    runner_.reset();
    world_.reset();
  }

  engine::World& world() override { return *world_; }
  engine::ScriptRunner& runner() override { return *runner_; }

 private:
  std::ostringstream scriptOut_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::ScriptRunner> runner_;
  std::string* playerId_;
};

// What an operator does between two of the player's sessions, in turn: grants gems, grants a pack and five packs
// by command, publishes a newer game version for one start, and moves the server's (test) clock on three days (now
// and then 62 days), so new days, offline earnings and season ends come, one of them without the player on it.
// The screens those open are the player's too, and the crawl reaches them so.
class Operator {
 public:
  explicit Operator(std::string databaseUrl) : databaseUrl_(std::move(databaseUrl)) {
    clockMs_ = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                   .count();
  }

  void BeforeStart(int start, const std::string& playerId) {
    if (start == 0 || playerId.empty()) return;
    // Three days on; once in a while 62 days, which hold a whole month: a season passes without the player.
    clockMs_ += (start % 20 == 10 ? 62LL : 3LL) * 24 * 3600 * 1000;
    Admin({"clock", "set", backend::protocol::IsoTime::Format(clockMs_)});
    // Now and then a newer version is out (the loading screen asks to update), and gone again the start after.
    if (start % 7 == 5) Admin({"version", "set", "1", "999"});
    if (start % 7 == 6) Admin({"version", "set", "1", "0"});
    switch (start % 3) {
      case 0: Admin({"grant-gems", playerId, "400"}); break;
      case 1: Admin({"command", playerId, "AddCardPack_1_2_0"}); break;
      default: Admin({"command", playerId, "AddCardPack_5_1_0"}); break;
    }
  }

 private:
  // The operator's own tool, in-process; what it prints goes to standard error, away from the report.
  void Admin(std::vector<std::string> words) const {
    words.insert(words.begin(), {"admin", "--db", databaseUrl_, "--test-mode"});
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    std::streambuf* out = std::cout.rdbuf(std::cerr.rdbuf());
    const int status = backend::server::RunAdmin(static_cast<int>(argv.size()), argv.data());
    std::cout.rdbuf(out);
    if (status != 0) std::cerr << "crawl: the operator's " << words[4] << " failed (" << status << ")\n";
  }

  std::string databaseUrl_;
  int64_t clockMs_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Taps through the game the way a restless player would and reports what it reached"};
  Crawler::Options crawl;
  std::string data;
  bool offline = false;
  cli.add_option("--seed", crawl.seed, "seed of the game and of the tapping order");
  cli.add_option("--steps", crawl.steps, "taps to make")->check(CLI::Range(1, 1000000));
  cli.add_option("--data", data, "the player's data folder (should be empty: a new player)")->required();
  cli.add_option("--avoid", crawl.avoid, "never tap a button whose path holds this text");
  cli.add_option("--starts", crawl.maxStarts, "start the game again after a quit until it has started this often")
      ->check(CLI::Range(1, 100000));
  cli.add_flag("--offline", offline, "no backend at all");
  bool withOperator = false;
  cli.add_flag("--operator", withOperator,
               "between starts an operator grants gems and packs and moves the server's clock on (a test-mode server)");
  cli.add_option("--background-every", crawl.backgroundEvery, "steps between hours in the background (0: never)")
      ->check(CLI::Range(0, 1000000));
  cli.add_flag("--trace", crawl.trace, "print every tap, key and start on standard error");
  CLI11_PARSE(cli, argc, argv);

  std::unique_ptr<EmbeddedBackend> embedded;
  if (!offline) embedded = std::make_unique<EmbeddedBackend>(EmbeddedBackend::Options{data, withOperator});
  std::unique_ptr<Operator> op;
  if (withOperator && embedded) op = std::make_unique<Operator>(embedded->DatabaseUrl());
  std::string playerId;
  Crawler crawler(
      [&](int start) {
        if (op) op->BeforeStart(start, playerId);
        // Each start plays on with its own draws, as a player's next session would.
        return std::make_unique<GameSession>(data, crawl.seed + static_cast<uint64_t>(start), embedded.get(), &playerId);
      },
      crawl);
  const bool ok = crawler.Run();
  std::cout << crawler.Report().dump(1) << '\n';
  return ok ? 0 : 1;
}
