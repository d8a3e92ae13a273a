#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The path language of the script's `expect`: "$" for the whole document, then any of ".name", "[3]" and
// ["any key"], e.g. `$.m_GemAmount`, `$.list[3].x`, `$["odd key"][0]`.
class JsonPath {
 public:
  // nullopt, with the reason in `error`, when the text is not such a path.
  static std::optional<JsonPath> Parse(std::string_view text, std::string& error);

  // The value the path names, or null when the document has none there.
  [[nodiscard]] const nlohmann::json* Find(const nlohmann::json& document) const;
  [[nodiscard]] const std::string& text() const { return text_; }

 private:
  using Step = std::variant<std::string, size_t>;
  std::string text_;
  std::vector<Step> steps_;
};

}  // namespace engine
