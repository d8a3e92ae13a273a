// lumen: the game. A window by default; --headless runs the same game without one, driven by a script.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "apps/lumen/host/EmbeddedBackend.h"
#include "engine/core/World.h"
#include "engine/headless/DumpRegistry.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/platform/InstallPaths.h"
#include "game/player/PlayerDataJson.h"
#include "game/scene/GalleryScene.h"
#include "game/scene/GameWorldOptions.h"
#include "game/scene/StartScene.h"

#ifdef LUMEN_HAS_WINDOW
#include "engine/sdl/SdlHost.h"
#endif

namespace {

// An empty variable counts as unset, so the search moves on. With only HOME=/home/p set, the
// folder is /home/p/.local/share/lumen; with neither set, it lies under the current folder.
std::filesystem::path DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
    return std::filesystem::path(xdg) / "lumen";
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    return std::filesystem::path(home) / ".local" / "share" / "lumen";
  return std::filesystem::current_path() / "lumen-data";
}

// Every other name means Desktop. The option's own check lets just three names through, so here
// that fallback meets only "desktop".
engine::RuntimePlatform ParsePlatform(const std::string& name) {
  if (name == "android") return engine::RuntimePlatform::Android;
  if (name == "ios") return engine::RuntimePlatform::IPhonePlayer;
  return engine::RuntimePlatform::Desktop;
}

}  // namespace

// The order matters: options are parsed first, --paths leaves before anything is started, and the
// backend comes up before the world because its address goes into the world's configuration. Bad
// usage ends with 2; a scripted run ends with the script's own result.
int main(int argc, char** argv) {
  CLI::App cli{"Lumen, an idle trading-card game: buy card packs, tear them open, keep every card in an album."};
  cli.set_version_flag("--version", std::string("lumen ") + LUMEN_VERSION);
  cli.footer(
      "Keys in the window: Escape is the back key, F11 toggles full screen, F12 saves a screenshot into your\n"
      "pictures folder. Play scripts (--headless --script FILE) take one command a line: wait SECONDS,\n"
      "press PATH, drag DX DY SECONDS, key NAME, type TEXT, background SECONDS, quit, dump NAME,\n"
      "expect JSONPATH VALUE.");
  bool headless = false;
  bool gallery = false;
  std::string script;
  std::string dataFolder;
  std::string platform = "desktop";
  uint64_t seed = 0;
  bool softwareRenderer = false;
  bool fullscreen = false;
  bool printPaths = false;
  std::string serverUrl;
  bool offline = false;
  cli.add_flag("--headless", headless, "run without a window, driven by --script");
  std::string screenshots = ".";
  cli.add_option("--script", script, "a play script: headless with --headless, else played in the window")
      ->check(CLI::ExistingFile);
  cli.add_option("--screenshots", screenshots, "where a script's screenshot NAME commands put NAME.png");
  cli.add_flag("--gallery", gallery, "open the card gallery instead of the game");
  cli.add_option("--data", dataFolder, "the player's data folder (saves and preferences)");
  cli.add_option("--platform", platform, "the platform the game believes it runs on")
      ->check(CLI::IsMember({"desktop", "android", "ios"}));
  cli.add_option("--seed", seed, "seed of the game's random numbers (0: from the clock)");
  cli.add_flag("--software-renderer", softwareRenderer, "draw without the graphics card");
  cli.add_flag("--fullscreen", fullscreen, "start in full screen");
  std::string size;
  // The check returns an empty text for a good value and the complaint otherwise. "540x960" yields
  // three fields and passes; "540*960" fails on the separator, and "32x960" on the lower bound of
  // 64.
  cli.add_option("--size", size, "the window's size, WIDTHxHEIGHT (default: a portrait window that fits the screen)")
      ->check([](const std::string& v) {
        int w = 0, h = 0;
        char x = 0;
        return std::sscanf(v.c_str(), "%d%c%d", &w, &x, &h) == 3 && x == 'x' && w >= 64 && h >= 64 && w <= 8192 &&
                       h <= 8192
                   ? std::string()
                   : std::string("WIDTHxHEIGHT, each from 64 to 8192");
      });
  cli.add_flag("--paths", printPaths, "print where the game reads its content and assets and keeps the player's data");
  cli.add_option("--server", serverUrl, "play against this backend (http://HOST:PORT) instead of the game's own");
  cli.add_flag("--offline", offline, "play with no backend at all: no sign-in, no cloud copy, no season")->excludes("--server");
  CLI11_PARSE(cli, argc, argv);
  // A headless run has no other source of input. The rule spans two options, so it is tested once
  // both are parsed.
  if (headless && script.empty()) {
    std::cerr << "lumen: --headless needs --script FILE\n";
    return 2;
  }

  engine::WorldOptions options;
  options.dataFolder = dataFolder.empty() ? DefaultDataFolder() : std::filesystem::path(dataFolder);
  options.app.platform = ParsePlatform(platform);
  options.app.version = LUMEN_APP_VERSION;  // the number the server's version check compares
  // An installed game reads its data beside the program; one run from the build reads the build's folders.
  const auto share = engine::InstallPaths::InstalledShareFolder();
  const std::filesystem::path assets = share ? *share / "assets" : std::filesystem::path(LUMEN_ASSETS_DIR);
  // Set only for an installed game. Otherwise the key is left to GameWorldOptions, whose result
  // the --paths branch reads.
  if (share) options.app.config["content_dir"] = (*share / "content").string();
  options.app.config["audio_dir"] = (assets / "sounds").string();
  if (printPaths) {
    // Uses up options, which is fine only because this branch returns. It prints the resolved
    // folders, not merely what was given on the command line.
    const engine::WorldOptions resolved = GameWorldOptions(std::move(options));
    std::cout << "content " << resolved.app.config.at("content_dir") << "\nassets " << assets.string() << "\ndata "
              << resolved.dataFolder.string() << '\n';
    return 0;
  }
  // Zero stands for "not given", so --seed 0 differs from run to run; a repeatable run needs
  // another number.
  options.seed = seed != 0 ? seed : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  const bool scripted = !script.empty();  // a script keeps the game's time: 60 frames a second, however fast they run
  if (!scripted) options.clock = std::make_unique<engine::SystemClock>();
  // The game's own backend, unless another one is named or none is wanted. An offline game has no backend:
  // it signs in nowhere and plays at once (a server that is down is played with --server).
  std::unique_ptr<EmbeddedBackend> embedded;
  if (!serverUrl.empty()) {
    options.app.config["backend_url"] = serverUrl;
  } else if (!offline) {
    try {
      // The constructor returns with its port bound, so Url is already valid on the next line. If
      // it throws, embedded stays null and backend_url stays unset, the same state that --offline
      // leaves.
      embedded = std::make_unique<EmbeddedBackend>(EmbeddedBackend::Options{options.dataFolder, false});
      options.app.config["backend_url"] = embedded->Url();
    } catch (const std::exception& error) {
      std::cerr << "lumen: the game's own server did not start (" << error.what() << "); playing offline\n";
    }
  }
  if (scripted) options.app.config["backend_lockstep"] = "1";
  // Everything written to options must come before this move. The world is declared after embedded
  // and so is destroyed first, while the server it talks to is still there.
  engine::World world(GameWorldOptions(std::move(options)));
  // Only the embedded server knows these keys. A server named with --server gets no issuer from
  // here, and neither does an offline game.
  if (embedded) embedded->InstallIssuer(world);
  RegisterGameScenes(world);
  RegisterGalleryScene(world);
  // Registered as a function, so the player's data are read when it is called and not at this
  // point.
  engine::DumpRegistry::Of(world).Register("player", [] { return nlohmann::json(PlayerDataToJson()); });

  if (headless) {
    world.LoadScene(gallery ? "Gallery" : "Start");
    engine::ScriptRunner runner(world, std::cout, std::cerr);
    runner.SetScreenshotFolder(screenshots);
    runner.host().Frame();  // builds the scene, so a script may look at it from its first line
    return runner.RunFile(script);
  }
#ifdef LUMEN_HAS_WINDOW
  world.LoadScene(gallery ? "Gallery" : "Start");
  engine::sdl::WindowOptions window;
  window.fullscreen = fullscreen;
  window.softwareRenderer = softwareRenderer;
  window.assetsDir = assets;
  // The option's check has already accepted this text, so its result isn't tested again. Without
  // --size the window keeps the default width and height.
  if (!size.empty()) {
    char x = 0;
    std::sscanf(size.c_str(), "%d%c%d", &window.width, &x, &window.height);
  }
  if (scripted) {
    // The script in the window: every frame drawn at the headless step, so its screenshots show what it did.
    engine::ScriptRunner runner(world, std::cout, std::cerr);
    runner.SetScreenshotFolder(screenshots);
    // The same step as a headless run, so one script passes through the same game time in both.
    // With vsync off, frames don't wait for the display.
    window.fixedStep = engine::HeadlessHost::kFrameSeconds;
    window.vsync = false;
    std::string error;
    auto host = engine::sdl::SdlHost::Open(world, window, error);
    if (!host) {
      std::cerr << "lumen: no window (" << error << ")\n";
      return 1;
    }
    // The driver holds a reference to host, so it may be called only while host lives; the script
    // finishes before this block ends. It is installed before the first Frame below, so that frame
    // already reaches the window.
    runner.host().SetFrameDriver([&host] { host->Frame(); });
    runner.host().Frame();
    return runner.RunFile(script);
  }
  // Play without a script: the world has the system clock from above, and the window's loop
  // decides the exit code.
  return engine::sdl::RunWindow(world, window);
#else
  (void)softwareRenderer;
  (void)fullscreen;
  // Reached in a build without a window whenever --headless is absent, even if a script was given.
  std::cerr << "lumen: this build has no window; run it with --headless --script FILE\n";
  return 2;
#endif
}
