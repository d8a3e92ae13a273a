// lumen-crawl: the game from a fresh data folder, tapped through by the crawler; prints its report as JSON.
// Exit 1 when it found a failure (an error logged, a dead end, a screen without a way out).

#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

#include <CLI/CLI.hpp>

#include "apps/lumen/host/EmbeddedBackend.h"
#include "engine/core/World.h"
#include "engine/headless/DumpRegistry.h"
#include "engine/headless/ScriptRunner.h"
#include "game/player/PlayerDataJson.h"
#include "game/scene/GameWorldOptions.h"
#include "game/scene/StartScene.h"
#include "tests/e2e/crawl/Crawler.h"

namespace {

// One start of the game on the shared data folder and server, as `lumen --headless` would make it.
class GameSession final : public CrawlSession {
 public:
  GameSession(const std::string& data, uint64_t seed, EmbeddedBackend* embedded) {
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
    runner_.reset();
    world_.reset();
  }

  engine::World& world() override { return *world_; }
  engine::ScriptRunner& runner() override { return *runner_; }

 private:
  std::ostringstream scriptOut_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::ScriptRunner> runner_;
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
  CLI11_PARSE(cli, argc, argv);

  std::unique_ptr<EmbeddedBackend> embedded;
  if (!offline) embedded = std::make_unique<EmbeddedBackend>(EmbeddedBackend::Options{data, false});
  Crawler crawler(
      [&](int start) {
        // Each start plays on with its own draws, as a player's next session would.
        return std::make_unique<GameSession>(data, crawl.seed + static_cast<uint64_t>(start), embedded.get());
      },
      crawl);
  const bool ok = crawler.Run();
  std::cout << crawler.Report().dump(1) << '\n';
  return ok ? 0 : 1;
}
