/*
 * Turns the text of a play script into a list of checked commands before any of them runs. Parse
 * goes line by line, takes the first word as the command and lets the helpers cut arguments off
 * the front of what remains. The first bad line fills the error and ends the parse, so no partial
 * script comes back. Two things carry over from line to line: the game time used by waits and
 * drags, and whether a dump has come before an expect.
 */
#include "engine/headless/Script.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// The '\r' goes from the end only, so files with Windows line ends read the same. The result is a
// view into the same text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the first word; the rest keeps its inner spacing.
std::string_view TakeWord(std::string_view& s) {
  s = Trim(s);
  size_t end = 0;
  while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
  // From "wait  2.5" this takes "wait" and leaves "2.5". With nothing left the word is empty,
  // which the callers report as a bad or missing argument.
  const std::string_view word = s.substr(0, end);
  s = Trim(s.substr(end));
  return word;
}

// A JSON path ends at the first blank outside a quoted key.
std::string_view TakePath(std::string_view& s) {
  s = Trim(s);
  size_t end = 0;
  bool quoted = false;
  while (end < s.size()) {
    const char c = s[end];
    if (quoted) {
      // Skips the escaped character, so a \" inside a key does not end it. `$["odd key"].x 3`
      // gives `$["odd key"].x` and leaves "3".
      if (c == '\\') ++end;
      else if (c == '"') quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ' ' || c == '\t') {
      break;
    }
    ++end;
  }
  // A backslash at the very end moves the index one past the text, so it is brought back.
  end = std::min(end, s.size());
  const std::string_view path = s.substr(0, end);
  s = Trim(s.substr(end));
  return path;
}

std::optional<double> Number(std::string_view word) {
  double value = 0.0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be a finite number: "2s", "+1", "inf" and "1e999" are all refused.
  if (word.empty() || ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<KeyCode> KeyNamed(std::string_view name) {
  if (name == "back" || name == "escape") return KeyCode::Escape;
  if (name == "space") return KeyCode::Space;
  if (name == "return" || name == "enter") return KeyCode::Return;
  if (name == "tab") return KeyCode::Tab;
  if (name == "backspace") return KeyCode::Backspace;
  return std::nullopt;
}

struct LineParser {
  int line;
  Script::Error& error;

  // Returns false so that a caller can hand the failure straight on or chain it with &&.
  bool Fail(std::string message) {
    error = {line, std::move(message)};
    return false;
  }

  bool Seconds(std::string_view word, const char* command, double max, bool allowZero, double& out) {
    const auto value = Number(word);
    if (!value) return Fail(std::string(command) + ": '" + std::string(word) + "' is not a number of seconds");
    // Zero is allowed for waits and background time but not for drags. The message prints the
    // limit as a whole number, so a limit with a fraction would be shown cut off.
    if (*value < 0.0 || (!allowZero && *value == 0.0) || *value > max)
      return Fail(std::string(command) + ": seconds must be " + (allowZero ? "from 0" : "above 0") + " to " +
                  std::to_string(static_cast<long long>(max)));
    out = *value;
    return true;
  }

  bool NoMore(std::string_view rest, const char* command) {
    if (rest.empty()) return true;
    return Fail(std::string(command) + ": unexpected '" + std::string(rest) + "'");
  }
};

}  // namespace

std::optional<Script> Script::Parse(std::string_view text, const std::function<bool(const std::string&)>& hasDump,
                                    Error& error) {
  if (text.size() > kMaxScriptBytes) {
    error = {0, "the script is larger than " + std::to_string(kMaxScriptBytes) + " bytes"};
    return std::nullopt;
  }
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // editors on some systems begin files with a BOM
  Script script;
  double playSeconds = 0.0;
  bool dumped = false;
  int lineNumber = 0;
  size_t at = 0;
  while (at <= text.size()) {
    const size_t newline = text.find('\n', at);
    std::string_view raw = text.substr(at, newline == std::string_view::npos ? std::string_view::npos : newline - at);
    // One past the size marks the end, since the loop still runs at the size itself: an empty
    // text, or one ending in a newline, gives a last empty line that is skipped.
    at = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
    ++lineNumber;
    LineParser p{lineNumber, error};
    // Measured before trimming, so blanks and comment lines count too.
    if (raw.size() > kMaxLineLength) {
      p.Fail("the line is longer than " + std::to_string(kMaxLineLength) + " bytes");
      return std::nullopt;
    }
    std::string_view rest = Trim(raw);
    if (rest.empty() || rest.front() == '#') continue;

    ScriptCommand c;
    c.line = lineNumber;
    const std::string_view word = TakeWord(rest);
    bool ok = true;
    if (word == "wait") {
      c.kind = ScriptCommand::Kind::Wait;
      // The && matters: the number is taken off the line before NoMore looks at what is left.
      ok = p.Seconds(TakeWord(rest), "wait", kMaxWaitSeconds, true, c.seconds) && p.NoMore(rest, "wait");
      playSeconds += c.seconds;
    } else if (word == "screenshot") {
      c.kind = ScriptCommand::Kind::Screenshot;
      c.text = std::string(TakeWord(rest));
      // The name becomes a file in the screenshot folder. Slashes are not in the allowed set and
      // ".." is refused, so the name cannot lead to another folder.
      const bool plain = !c.text.empty() && c.text.size() <= 64 && c.text.find("..") == std::string::npos &&
                         c.text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.") ==
                             std::string::npos;
      ok = plain ? p.NoMore(rest, "screenshot")
                 : p.Fail("screenshot: NAME must be 1 to 64 letters, digits, '-', '_' or '.'");
    } else if (word == "press" || word == "press-direct") {
      c.kind = word == "press" ? ScriptCommand::Kind::Press : ScriptCommand::Kind::PressDirect;
      // Takes the rest of the line, since object names may contain spaces.
      c.text = std::string(rest);
      if (c.text.empty()) ok = p.Fail(std::string(word) + ": the object path is missing");
    } else if (word == "drag") {
      c.kind = ScriptCommand::Kind::Drag;
      // Read in separate statements because the order matters: DX comes off the line first, then
      // DY.
      const auto dx = Number(TakeWord(rest));
      const auto dy = Number(TakeWord(rest));
      if (!dx || !dy || std::abs(*dx) > 100000.0 || std::abs(*dy) > 100000.0) {
        ok = p.Fail("drag: DX and DY must be numbers of pixels (at most 100000 either way)");
      } else {
        c.dx = static_cast<float>(*dx);
        c.dy = static_cast<float>(*dy);
        ok = p.Seconds(TakeWord(rest), "drag", kMaxDragSeconds, false, c.seconds) && p.NoMore(rest, "drag");
        playSeconds += c.seconds;
      }
    } else if (word == "key") {
      c.kind = ScriptCommand::Kind::Key;
      const std::string_view name = TakeWord(rest);
      const auto key = KeyNamed(name);
      if (key) {
        c.key = *key;
        ok = p.NoMore(rest, "key");
      } else {
        ok = p.Fail("key: unknown key '" + std::string(name) + "' (back, escape, space, return, tab, backspace)");
      }
    } else if (word == "type") {
      c.kind = ScriptCommand::Kind::Type;
      if (rest.empty()) {
        ok = p.Fail("type: the text is missing (type \"\" submits an empty text)");
      } else if (rest.front() == '"') {
        // The parse covers the rest of the line, so anything after the closing quote makes it
        // fail, and a failed parse is not a string.
        const auto parsed = nlohmann::json::parse(rest, nullptr, false);
        if (!parsed.is_string()) ok = p.Fail("type: a text starting with '\"' must be one JSON string");
        else c.text = parsed.get<std::string>();
      } else {
        c.text = std::string(rest);
      }
    } else if (word == "background") {
      c.kind = ScriptCommand::Kind::Background;
      // Not added to playSeconds: the host only moves the clock for this, so a long absence runs
      // no frames.
      ok = p.Seconds(TakeWord(rest), "background", kMaxBackgroundSeconds, true, c.seconds) &&
           p.NoMore(rest, "background");
    } else if (word == "quit") {
      c.kind = ScriptCommand::Kind::Quit;
      ok = p.NoMore(rest, "quit");
    } else if (word == "dump") {
      c.kind = ScriptCommand::Kind::Dump;
      // The name is looked up while parsing, so a game's own dumps must be registered before its
      // script is read.
      c.text = std::string(TakeWord(rest));
      if (c.text.empty()) ok = p.Fail("dump: the dump name is missing");
      else if (!hasDump(c.text)) ok = p.Fail("dump: there is no dump named '" + c.text + "'");
      else ok = p.NoMore(rest, "dump");
      dumped = dumped || ok;
    } else if (word == "expect") {
      c.kind = ScriptCommand::Kind::Expect;
      const std::string_view pathText = TakePath(rest);
      std::string why;
      c.path = JsonPath::Parse(pathText, why);
      if (!c.path) {
        ok = p.Fail("expect: '" + std::string(pathText) + "' is not a JSON path: " + why);
      } else if (rest.empty()) {
        ok = p.Fail("expect: the value is missing");
      } else {
        // Keeps the operator along with the value, for the failure message.
        c.text = std::string(rest);
        // An operator counts only with a space after it: "<= 10" gives "<=" and 10, while "<=10"
        // goes on to the JSON parser and is refused there.
        for (const char* op : {"<=", ">=", "<", ">"}) {
          const std::string_view o(op);
          if (rest.substr(0, o.size()) == o && rest.size() > o.size() && rest[o.size()] == ' ') {
            c.compare = op;
            rest.remove_prefix(o.size() + 1);
            break;
          }
        }
        c.value = nlohmann::json::parse(rest, nullptr, false);
        // Comes before the general check, so an unreadable value after an operator is reported as
        // not being a number.
        if (!c.compare.empty() && !c.value.is_number())
          ok = p.Fail("expect: '" + c.compare + "' compares with a number, not '" + std::string(rest) + "'");
        else if (c.value.is_discarded())
          ok = p.Fail("expect: '" + c.text + "' is not a JSON value (0, 1.5, \"text\", true, false, null, [..], {..})");
        else if (!dumped)
          ok = p.Fail("expect: no dump before it to compare with");
      }
    } else {
      ok = p.Fail("unknown command '" + std::string(word) + "'");
    }
    if (!ok) return std::nullopt;
    // Six lines of "wait 3600" make exactly 21600 and pass; any further wait above zero fails, and
    // the error names the line that went over.
    if (playSeconds > kMaxPlaySeconds) {
      p.Fail("the script's waits and drags add up to more than " + std::to_string(static_cast<int>(kMaxPlaySeconds)) +
             " seconds");
      return std::nullopt;
    }
    script.commands_.push_back(std::move(c));
  }
  return script;
}

}  // namespace engine
