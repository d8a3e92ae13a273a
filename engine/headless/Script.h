#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/headless/JsonPath.h"
#include "engine/platform/Input.h"

namespace engine {

// A parsed play script: one command per line, "#" starts a comment line, blank lines are skipped.
//
//   wait SECONDS            let the game run (at most 3600 s per line)
//   press PATH              tap the middle of the Button of the object at PATH ("Canvas/Shop/BuyButton") as a
//                           finger would: whatever lies on top there (an overlay, another button) takes the tap
//   press-direct PATH       click that Button without a tap, even under an overlay: only for a check that must
//                           reach what no finger can, and says so by using this name
//   drag DX DY SECONDS      move a finger from the screen centre by DX, DY pixels over SECONDS (at most 60)
//   key NAME                press and release a key: back (the device back key), escape, space, return, tab,
//                           backspace
//   type TEXT               type TEXT into the open on-screen keyboard and submit it; a TEXT starting with '"'
//                           is read as a JSON string (for spaces at the ends or escapes)
//   background SECONDS      the app goes to the background that long (at most 365 days), then comes back
//   quit                    quit the game; nothing after it runs
//   screenshot NAME         the next frame as NAME.png in the runner's screenshot folder (a window draws it; headless
//                           only records the request); NAME is letters, digits, '-', '_' and '.', at most 64
//   dump NAME               print a JSON view of the game on one line of stdout (see DumpRegistry)
//   expect JSONPATH VALUE   the last dump holds VALUE (JSON: 0, 1.5, "text", true, null, [..], {..}) at the path
//   expect JSONPATH OP N    the number there compares so with N (OP: <, <=, >, >=), for amounts that keep growing
//
// Lines are at most 4096 bytes, a script at most 1 MiB, and all its waits and drags together at most 6 hours
// of game time, so a bad script cannot hang a test run.
struct ScriptCommand {
  enum class Kind { Wait, Press, PressDirect, Drag, Key, Type, Background, Quit, Screenshot, Dump, Expect };

  Kind kind = Kind::Wait;
  int line = 0;
  double seconds = 0.0;
  float dx = 0.0f;
  float dy = 0.0f;
  KeyCode key = KeyCode::Escape;
  std::string text;  // press: the path; type: the text; dump: the name; expect: the value as written
  std::optional<JsonPath> path;
  nlohmann::json value;
  std::string compare;  // expect: empty for equality, else <, <=, > or >=
};

class Script {
 public:
  static constexpr size_t kMaxLineLength = 4096;
  static constexpr size_t kMaxScriptBytes = 1 << 20;
  static constexpr double kMaxWaitSeconds = 3600.0;
  static constexpr double kMaxDragSeconds = 60.0;
  static constexpr double kMaxBackgroundSeconds = 365.0 * 86400.0;
  static constexpr double kMaxPlaySeconds = 6.0 * 3600.0;

  struct Error {
    int line = 0;  // 0: the script as a whole
    std::string message;
  };

  // nullopt with `error` set when a line is not a command this language knows. `hasDump` says which dump
  // names exist.
  static std::optional<Script> Parse(std::string_view text, const std::function<bool(const std::string&)>& hasDump,
                                     Error& error);

  [[nodiscard]] const std::vector<ScriptCommand>& commands() const { return commands_; }

 private:
  std::vector<ScriptCommand> commands_;
};

}  // namespace engine
