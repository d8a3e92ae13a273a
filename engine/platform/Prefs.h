#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// Key/value preferences (int and string) of the current world, kept in "prefs.json" in its data folder and
// rewritten atomically on every change, so a crash never loses or tears them.
class Prefs {
 public:
  static Prefs& Current();

  [[nodiscard]] bool HasKey(const std::string& key);
  [[nodiscard]] int GetInt(const std::string& key, int fallback = 0);
  [[nodiscard]] std::string GetString(const std::string& key, const std::string& fallback = "");
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

 private:
  using Value = std::variant<int, std::string>;
  void Load();
  void Store();

  bool loaded_ = false;
  std::map<std::string, Value> values_;
};

}  // namespace engine
