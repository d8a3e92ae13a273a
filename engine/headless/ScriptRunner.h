#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/headless/HeadlessHost.h"
#include "engine/core/Vector.h"
#include "engine/headless/Script.h"

namespace engine {

class World;
class Button;

// Plays a script (see Script) against a world on the headless host. The game has registered its scenes and
// dumps and built its first scene (World::LoadScene takes effect at the end of a frame, so a caller that only
// asked for it runs `host().Frame()` first); the runner only drives input and time. Dumps go to `out`, one JSON
// document per line; every error goes to `err` as "NAME:LINE: message".
//
// Exit codes: 0 the script ran to its end (or the game quit), 1 the game did not do what the script expects
// (an `expect` that differs, a `press` on a missing, disabled or covered button, `type` with no keyboard open), 2 the
// script itself is wrong (unreadable, too long, an unknown command or a bad argument; nothing has run then).
class ScriptRunner {
 public:
  static constexpr int kOk = 0;
  static constexpr int kCheckFailed = 1;
  static constexpr int kScriptError = 2;

  ScriptRunner(World& world, std::ostream& out, std::ostream& err);

  int RunFile(const std::filesystem::path& file);
  int Run(std::string_view script, std::string_view name = "script");

  [[nodiscard]] HeadlessHost& host() { return host_; }
  // Where `screenshot NAME` puts NAME.png (default: the working folder).
  void SetScreenshotFolder(std::filesystem::path folder) { screenshotFolder_ = std::move(folder); }
  // Two numbers agree when equal, or, when either is a floating-point value, within a relative 1e-6 (a
  // single-precision value printed in decimal); arrays and objects agree member by member.
  [[nodiscard]] static bool Matches(const nlohmann::json& actual, const nlohmann::json& expected);

 private:
  // A message when the command could not do what it says; nullopt when it did.
  std::optional<std::string> Execute(const ScriptCommand& command);
  std::optional<std::string> Press(const std::string& path);
  std::optional<std::string> PressDirect(const std::string& path);
  // A finger's tap at a canvas point: down for one frame, then up; the button it clicked, if any.
  Button* Tap(Vector2 canvasPoint);
  void Drag(float dx, float dy, double seconds);
  std::optional<std::string> Expect(const ScriptCommand& command) const;

  World* world_;
  std::ostream* out_;
  std::ostream* err_;
  HeadlessHost host_;
  std::filesystem::path screenshotFolder_ = ".";
  std::optional<nlohmann::json> lastDump_;
  std::string lastDumpName_;
};

}  // namespace engine
