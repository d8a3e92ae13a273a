/*
 * Plays a script against a world and reports how it went. Run parses the whole text first, then
 * hands the commands one at a time to Execute, which runs frames through the headless host and
 * feeds input to both the Input service and the UI. The first command that returns a message stops
 * the run, and the message goes to the error stream with its line number. Dumps are printed to the
 * output stream, and the latest one is kept for the expect lines that follow.
 */
#include "engine/headless/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/headless/DumpRegistry.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/services/Keyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Letterbox.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"

namespace engine {

// Building the host may replace the world's clock, so create the runner before anything keeps a
// reference to that clock.
ScriptRunner::ScriptRunner(World& world, std::ostream& out, std::ostream& err)
    : world_(&world), out_(&out), err_(&err), host_(world) {}

int ScriptRunner::RunFile(const std::filesystem::path& file) {
  const auto bytes = ReadFileBytes(file, Script::kMaxScriptBytes);
  if (!bytes) {
    std::error_code ec;
    const bool exists = std::filesystem::exists(file, ec);
    *err_ << file.string() << ": " << (exists ? "unreadable or larger than 1 MiB" : "no such file") << '\n';
    return kScriptError;
  }
  return Run(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), file.string());
}

int ScriptRunner::Run(std::string_view text, std::string_view name) {
  const World::Scope scope(*world_);
  // Of adds the built-in dumps, so it must come before Parse, which checks dump names through Has.
  DumpRegistry& dumps = DumpRegistry::Of(*world_);
  Script::Error error;
  const auto script = Script::Parse(text, [&](const std::string& dump) { return dumps.Has(dump); }, error);
  if (!script) {
    *err_ << name << ':' << error.line << ": " << error.message << '\n';
    return kScriptError;
  }
  const auto& commands = script->commands();
  for (size_t i = 0; i < commands.size(); ++i) {
    const ScriptCommand& command = commands[i];
    if (const auto failure = Execute(command)) {
      *err_ << name << ':' << command.line << ": " << *failure << '\n';
      return kCheckFailed;
    }
    // A game that quits early is not a failure: the commands left over are skipped with a note,
    // and the result is still kOk. Checks among them are never made.
    if (world_->IsQuitting()) {
      if (i + 1 < commands.size())
        *err_ << name << ':' << command.line << ": the game quit; the lines after it did not run\n";
      break;
    }
  }
  out_->flush();
  return kOk;
}

std::optional<std::string> ScriptRunner::Execute(const ScriptCommand& c) {
  using Kind = ScriptCommand::Kind;
  switch (c.kind) {
    case Kind::Wait:
      host_.Run(c.seconds);
      return std::nullopt;
    case Kind::Press:
      return Press(c.text);
    case Kind::PressDirect:
      return PressDirect(c.text);
    case Kind::Drag:
      Drag(c.dx, c.dy, c.seconds);
      return std::nullopt;
    case Kind::Key: {
      Input& input = Input::Of(*world_);
      input.FeedKeyDown(c.key);
      host_.Frame();
      // The release comes after the frame, so the game has one frame with the key down. No frame
      // follows here; the next one comes with a later command.
      input.FeedKeyUp(c.key);
      return std::nullopt;
    }
    case Kind::Type: {
      Keyboard& keyboard = Keyboard::Of(*world_);
      if (!keyboard.IsVisible()) return "type: no on-screen keyboard is open";
      keyboard.Type(c.text);
      keyboard.Submit();
      host_.Frame();
      return std::nullopt;
    }
    case Kind::Background:
      host_.Background(c.seconds);
      return std::nullopt;
    case Kind::Quit:
      world_->Quit();
      return std::nullopt;
    case Kind::Screenshot:
      // A folder that is not there yet is made, so the pictures a script asks for are not lost to a typo.
      if (std::error_code made; !std::filesystem::is_directory(screenshotFolder_) &&
                                !std::filesystem::create_directories(screenshotFolder_, made) && made)
        return "screenshot: cannot make the folder " + screenshotFolder_.string() + ": " + made.message();
      Screen::Of(*world_).CaptureScreenshot(screenshotFolder_ / (c.text + ".png"));
      host_.Frame();
      return std::nullopt;
    case Kind::Dump: {
      // Replaces the previous dump, so expect lines always look at the latest. It is printed on a
      // single line, and bad UTF-8 is replaced because the JSON library would otherwise throw.
      lastDump_ = DumpRegistry::Of(*world_).Dump(c.text);
      lastDumpName_ = c.text;
      if (!lastDump_) return "dump " + c.text + ": the dump is no longer registered";
      *out_ << lastDump_->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
      return std::nullopt;
    }
    case Kind::Expect:
      return Expect(c);
  }
  return std::nullopt;
}

// The checks run before any input is fed, so a button that is hidden, covered or disabled fails
// with its reason and the game never sees the tap.
std::optional<std::string> ScriptRunner::Press(const std::string& path) {
  GameObject* object = world_->Find(path);
  if (object == nullptr) return "press " + path + ": no object at that path";
  auto* button = object->GetComponent<Button>();
  if (button == nullptr) return "press " + path + ": the object has no Button";
  if (!object->activeInHierarchy() || !button->enabled()) return "press " + path + ": the button is not shown";
  const auto* rect = object->GetComponent<RectTransform>();
  if (rect == nullptr || Canvas::RootOf(*object) == nullptr)
    return "press " + path + ": the button has no place on a canvas";

  // A finger lands on the middle of the button; whatever lies on top there takes the tap.
  const auto corners = rect->CanvasCorners();
  // The mean of the four corners is the middle even of a rotated button. Corners at x 100, 300,
  // 300, 100 and y 200, 200, 260, 260 give (200, 230).
  const Vector2 at = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
  const std::string where = "(" + std::to_string(static_cast<int>(std::lround(at.x))) + ", " +
                            std::to_string(static_cast<int>(std::lround(at.y))) + ")";
  if (Button* reached = UiInput::ButtonAt(*world_, at); reached != button) {
    const auto hits = UiInput::RaycastAll(*world_, at);
    if (hits.empty()) return "press " + path + ": nothing on the screen takes a tap at " + where;
    // Names the other button that would be reached, or the first graphic hit when no button takes
    // the tap.
    const GameObject& taker = reached != nullptr ? reached->gameObject() : hits.front()->gameObject();
    return "press " + path + ": the tap at " + where + " goes to " + taker.Path();
  }
  if (!button->IsInteractable()) return "press " + path + ": the button is not interactable";
  Button* clicked = Tap(at);
  if (world_->IsQuitting()) return std::nullopt;  // the game closed under the finger
  // Still possible after the checks above, because a frame runs between pressing and lifting and
  // the game may change its screen in it.
  if (clicked != button) return "press " + path + ": the button did not take the tap at " + where;
  return std::nullopt;
}

std::optional<std::string> ScriptRunner::PressDirect(const std::string& path) {
  GameObject* object = world_->Find(path);
  if (object == nullptr) return "press-direct " + path + ": no object at that path";
  if (object->GetComponent<Button>() == nullptr) return "press-direct " + path + ": the object has no Button";
  // Must exist before Button::Press, which returns only true or false; the last line logged during
  // the call becomes the failure message.
  const LogCapture why;
  if (!Button::Press(*object)) {
    const auto lines = why.Lines();
    return lines.empty() ? "press-direct " + path + ": the button did not take the click" : lines.back();
  }
  host_.Frame();
  return std::nullopt;
}

// Presses, runs a frame, lifts and runs another. Input gets the point in screen pixels, while
// UiInput gets it in canvas units.
Button* ScriptRunner::Tap(Vector2 canvasPoint) {
  Input& input = Input::Of(*world_);
  const Screen& screen = Screen::Of(*world_);
  const Letterbox box = Letterbox::Fit({static_cast<float>(screen.width()), static_cast<float>(screen.height())},
                                       Canvas::kDefaultReferenceSize);
  const Vector2 window = box.ToWindow(canvasPoint);
  // On a screen 800 high, a window y of 200 becomes 600.
  const Vector2 onScreen{window.x, static_cast<float>(screen.height()) - window.y};  // screen points count up
  input.FeedPointerDown(onScreen);
  input.FeedTouch(0, TouchPhase::Began, onScreen);
  UiInput::PointerDown(*world_, canvasPoint);
  host_.Frame();
  // A game that began to quit in that frame (a delayed quit coming due) takes no more input, as on a phone:
  // lifting the finger must not click a button of a world that is closing.
  if (world_->IsQuitting()) return nullptr;
  input.FeedPointerUp(onScreen);
  input.FeedTouch(0, TouchPhase::Ended, onScreen);
  Button* clicked = UiInput::PointerUp(*world_, canvasPoint);
  host_.Frame();
  // Another frame has run since the click, so the button may be gone by now; Press only compares
  // the pointer and does not follow it.
  return clicked;
}

void ScriptRunner::Drag(float dx, float dy, double seconds) {
  Input& input = Input::Of(*world_);
  const Screen& screen = Screen::Of(*world_);
  const Vector2 start{static_cast<float>(screen.width()) * 0.5f, static_cast<float>(screen.height()) * 0.5f};
  const Vector2 delta{dx, dy};
  // A drag too short for a frame, such as 0.005 s, still gets one move, which also keeps the
  // division below from being by zero. A drag of 0.5 s makes 30 moves and 32 frames with the press
  // and the lift.
  const int64_t frames = std::max<int64_t>(1, HeadlessHost::FramesFor(seconds));

  input.FeedPointerDown(start);
  input.FeedTouch(0, TouchPhase::Began, start);
  UiInput::PointerDown(*world_, start);
  host_.Frame();
  for (int64_t i = 1; i <= frames; ++i) {
    // Worked out from the start each time, so rounding does not add up. With DX 60 over 30 frames,
    // the first move is at +2 and the last at +60.
    const Vector2 at = start + delta * (static_cast<float>(i) / static_cast<float>(frames));
    input.FeedPointerMove(at);
    input.FeedTouch(0, TouchPhase::Moved, at);
    host_.Frame();
  }
  const Vector2 end = start + delta;
  input.FeedPointerUp(end);
  input.FeedTouch(0, TouchPhase::Ended, end);
  UiInput::PointerUp(*world_, end);
  host_.Frame();
}

bool ScriptRunner::Matches(const nlohmann::json& actual, const nlohmann::json& expected) {
  if (actual.is_number() && expected.is_number()) {
    // Whole numbers are compared exactly, since large ones would lose digits as doubles.
    if (!actual.is_number_float() && !expected.is_number_float()) return actual == expected;
    const double a = actual.get<double>();
    const double b = expected.get<double>();
    // The tolerance grows with the values: 0.1 stored as a float differs from 0.1 by about 1.5e-9,
    // well within 1e-7, and matches. Near zero it shrinks to almost nothing, so an expected 0
    // needs an actual 0.
    return a == b || std::abs(a - b) <= 1e-6 * std::max(std::abs(a), std::abs(b));
  }
  if (actual.is_array() && expected.is_array()) {
    if (actual.size() != expected.size()) return false;
    for (size_t i = 0; i < actual.size(); ++i)
      if (!Matches(actual[i], expected[i])) return false;
    return true;
  }
  if (actual.is_object() && expected.is_object()) {
    // With equal sizes, finding all the expected keys means there are no extra ones.
    if (actual.size() != expected.size()) return false;
    for (const auto& [key, value] : expected.items()) {
      const auto it = actual.find(key);
      if (it == actual.end() || !Matches(*it, value)) return false;
    }
    return true;
  }
  return actual == expected;
}

std::optional<std::string> ScriptRunner::Expect(const ScriptCommand& c) const {
  // Neither pointer is tested: Parse refuses an expect without a path or an earlier dump, and a
  // dump that fails ends the run.
  const nlohmann::json* actual = c.path->Find(*lastDump_);
  const std::string what = "expect " + c.path->text() + " " + c.text;
  if (actual == nullptr) return what + ": the last dump (" + lastDumpName_ + ") has nothing at " + c.path->text();
  if (!c.compare.empty()) {
    if (!actual->is_number()) return what + ": found " + actual->dump() + ", not a number";
    const double a = actual->get<double>();
    const double b = c.value.get<double>();
    // Equal as `expect` without an operator sees it (floats within their rounding) counts as equal here too.
    const bool same = Matches(*actual, c.value);
    // For a found 5.0000001 against 5, "same" is true, so "<=" and ">=" hold while "<" and ">" do
    // not. The last branch is ">=", the only operator left from Parse.
    const bool holds = c.compare == "<"    ? a < b && !same
                       : c.compare == "<=" ? a < b || same
                       : c.compare == ">"  ? a > b && !same
                                           : a > b || same;
    return holds ? std::nullopt : std::optional<std::string>(what + ": found " + actual->dump());
  }
  if (!Matches(*actual, c.value)) return what + ": found " + actual->dump();
  return std::nullopt;
}

}  // namespace engine
