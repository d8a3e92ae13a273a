// lumen-crawl: the game from a fresh data folder, tapped through by the crawler; prints its report as JSON.
// Exit 1 when it found a failure (an error logged, a dead end, a screen without a way out).

#include <filesystem>
#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "apps/lumen/host/EmbeddedBackend.h"
#include "engine/core/World.h"
#include "engine/headless/DumpRegistry.h"
#include "engine/headless/ScriptRunner.h"
#include "game/player/PlayerDataJson.h"
#include "game/scene/GameWorldOptions.h"
#include "game/scene/StartScene.h"
#include "tests/e2e/crawl/Crawler.h"

int main(int argc, char** argv) {
  CLI::App cli{"Taps through the game the way a restless player would and reports what it reached"};
  Crawler::Options crawl;
  std::string data;
  bool offline = false;
  cli.add_option("--seed", crawl.seed, "seed of the game and of the tapping order");
  cli.add_option("--steps", crawl.steps, "taps to make")->check(CLI::Range(1, 1000000));
  cli.add_option("--data", data, "the player's data folder (should be empty: a new player)")->required();
  cli.add_option("--avoid", crawl.avoid, "never tap a button whose path holds this text");
  cli.add_flag("--offline", offline, "no backend at all");
  CLI11_PARSE(cli, argc, argv);

  engine::WorldOptions options;
  options.dataFolder = data;
  options.seed = crawl.seed;
  options.app.config["audio_dir"] = std::string(LUMEN_BINARY_DIR) + "/assets/sounds";
  options.app.config["backend_lockstep"] = "1";
  std::unique_ptr<EmbeddedBackend> embedded;
  if (!offline) embedded = std::make_unique<EmbeddedBackend>(EmbeddedBackend::Options{options.dataFolder, false});
  options.app.config["backend_url"] = embedded ? embedded->Url() : "http://127.0.0.1:1";
  engine::World world(GameWorldOptions(std::move(options)));
  if (embedded) embedded->InstallIssuer(world);
  RegisterGameScenes(world);
  engine::DumpRegistry::Of(world).Register("player", [] { return nlohmann::json(PlayerDataToJson()); });
  world.LoadScene("Start");

  std::ostringstream scriptOut;
  engine::ScriptRunner runner(world, scriptOut, std::cerr);
  runner.host().Frame();
  Crawler crawler(world, runner, crawl);
  const bool ok = crawler.Run();
  std::cout << crawler.Report().dump(1) << '\n';
  return ok ? 0 : 1;
}
