/*
 * Keeps the preferences in a map that is filled from disk on first use and written back whole
 * after a change. The public accessors and setters call Load first, so a change made on a fresh
 * object is added to the saved values instead of replacing them.
 */
#include "engine/platform/Prefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

constexpr size_t kMaxPrefsBytes = 4 * 1024 * 1024;

std::filesystem::path PrefsPath() { return PersistentDataPath() / "prefs.json"; }

}  // namespace

Prefs& Prefs::Current() { return WorldStatic<Prefs>(); }

void Prefs::Load() {
  if (loaded_) return;
  // Set before reading, so a missing or broken file is tried once and not again on each call.
  loaded_ = true;
  const auto bytes = ReadFileBytes(PrefsPath(), kMaxPrefsBytes);
  if (!bytes) return;
  // The last argument turns exceptions off; malformed text gives a discarded value, which fails
  // the is_object test below.
  const auto doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (!doc.is_object()) {
    Log().warn("Preferences file is unreadable; starting with empty preferences");
    return;
  }
  for (const auto& [key, value] : doc.items()) {
    if (value.is_number_integer()) values_[key] = value.get<int>();
    else if (value.is_string()) values_[key] = value.get<std::string>();
  }
}

void Prefs::Store() {
  nlohmann::json doc = nlohmann::json::object();
  // The visit hands over the actual int or string, so the file keeps the type that Load tells
  // apart.
  for (const auto& [key, value] : values_) std::visit([&](const auto& v) { doc[key] = v; }, value);
  if (!WriteFileAtomic(PrefsPath(), doc.dump(1))) Log().error("Preferences could not be written");
}

bool Prefs::HasKey(const std::string& key) {
  Load();
  return values_.contains(key);
}

int Prefs::GetInt(const std::string& key, int fallback) {
  Load();
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // A key that holds a string gives null here, and so the fallback.
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
  Load();
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : fallback;
}

void Prefs::SetInt(const std::string& key, int value) {
  Load();
  values_[key] = value;
  Store();
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  Load();
  values_[key] = value;
  Store();
}

void Prefs::DeleteKey(const std::string& key) {
  Load();
  // Deleting an absent key leaves the file untouched.
  if (values_.erase(key) > 0) Store();
}

void Prefs::DeleteAll() {
  Load();
  values_.clear();
  Store();
}

}  // namespace engine
