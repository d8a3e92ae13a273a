/*
 * Reads a path into a list of steps and follows them through a JSON document. Parse makes a string
 * step for a name or quoted key and a number step for an index, and Find takes them in order,
 * going one level deeper with each. The pointer Find returns points into the document it was
 * given, so it lasts no longer than that document.
 */
#include "engine/headless/JsonPath.h"

#include <charconv>

namespace engine {

namespace {

bool IsNameChar(char c) { return c != '.' && c != '[' && c != ']' && c != '"' && c != ' ' && c != '\t'; }

}  // namespace

std::optional<JsonPath> JsonPath::Parse(std::string_view text, std::string& error) {
  JsonPath path;
  path.text_ = std::string(text);
  // A lone "$" passes and leaves no steps, so Find returns the document itself. `$.list[3].x`
  // becomes "list", 3, "x".
  if (text.empty() || text.front() != '$') {
    error = "a path starts with $";
    return std::nullopt;
  }
  size_t i = 1;
  while (i < text.size()) {
    if (text[i] == '.') {
      size_t end = i + 1;
      while (end < text.size() && IsNameChar(text[end])) ++end;
      if (end == i + 1) {
        error = "a name must follow '.' at column " + std::to_string(i + 1);
        return std::nullopt;
      }
      path.steps_.emplace_back(std::string(text.substr(i + 1, end - i - 1)));
      i = end;
    } else if (text[i] == '[') {
      // This bracket ends only the index form; a quoted key looks for its own end below.
      const size_t close = text.find(']', i);
      if (close == std::string_view::npos) {
        error = "'[' without ']' at column " + std::to_string(i + 1);
        return std::nullopt;
      }
      const std::string_view inside = text.substr(i + 1, close - i - 1);
      if (!inside.empty() && inside.front() == '"') {
        // A quoted key may itself hold ']', so take the JSON string and look for the bracket after it.
        size_t quoteEnd = i + 2;
        while (quoteEnd < text.size() && text[quoteEnd] != '"') quoteEnd += text[quoteEnd] == '\\' ? 2 : 1;
        // A backslash skips two characters, so quoteEnd may lie past the end of the text; this
        // test catches that as well as a missing quote.
        if (quoteEnd + 1 >= text.size() || text[quoteEnd + 1] != ']') {
          error = "a quoted key must end with \"] at column " + std::to_string(i + 1);
          return std::nullopt;
        }
        const auto key = nlohmann::json::parse(text.substr(i + 1, quoteEnd - i), nullptr, false);
        if (!key.is_string()) {
          error = "the quoted key at column " + std::to_string(i + 1) + " is not a JSON string";
          return std::nullopt;
        }
        path.steps_.emplace_back(key.get<std::string>());
        i = quoteEnd + 2;
      } else {
        size_t index = 0;
        const auto [end, ec] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
        // The number must fill the brackets: "[]", "[-1]", "[ 1]" and "[1x]" fail here, as does an
        // index too large for size_t.
        if (inside.empty() || ec != std::errc() || end != inside.data() + inside.size()) {
          error = "an index must be a whole number at column " + std::to_string(i + 1);
          return std::nullopt;
        }
        path.steps_.emplace_back(index);
        i = close + 1;
      }
    } else {
      error = "unexpected '" + std::string(1, text[i]) + "' at column " + std::to_string(i + 1);
      return std::nullopt;
    }
  }
  return path;
}

const nlohmann::json* JsonPath::Find(const nlohmann::json& document) const {
  const nlohmann::json* at = &document;
  for (const Step& step : steps_) {
    if (const auto* name = std::get_if<std::string>(&step)) {
      if (!at->is_object()) return nullptr;
      const auto it = at->find(*name);
      if (it == at->end()) return nullptr;
      at = &*it;
    } else {
      const size_t index = std::get<size_t>(step);
      // The range is tested first because reading a const JSON array past its end is undefined.
      if (!at->is_array() || index >= at->size()) return nullptr;
      at = &(*at)[index];
    }
  }
  return at;
}

}  // namespace engine
