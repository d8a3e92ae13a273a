/*
 * Reads typed values out of a call's JSON arguments. The getters go through Find, which folds a
 * missing key, a null value and a non-object argument document into one "absent" case; Bad then
 * turns absence or a wrong type into an error that names the key. The optional readers forgive
 * absence only, so a present value of the wrong type still throws.
 */
#include "backend/server/core/functions/FunctionArgs.h"

#include <charconv>

#include "backend/protocol/ApiError.h"

namespace backend::server::functions {

namespace {

[[noreturn]] void Bad(const char* key, const char* what) {
  throw protocol::ApiError(protocol::ErrorCode::InvalidParams, std::string("argument \"") + key + "\" " + what);
}

// Accepts the whole text or nothing: "12a" stops before the end and "99999999999999999999"
// overflows, so both give nullopt. The leading plus is skipped by hand because from_chars does not
// take one.
std::optional<std::int64_t> ParseDecimal(const std::string& text) {
  std::int64_t value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
  return value;
}

}  // namespace

// The pointer refers into m_Args, so it is valid only as long as this object is.
const nlohmann::json* FunctionArgs::Find(const char* key) const {
  if (!m_Args.is_object()) return nullptr;
  const auto it = m_Args.find(key);
  if (it == m_Args.end() || it->is_null()) return nullptr;
  return &*it;
}

bool FunctionArgs::Has(const char* key) const { return Find(key) != nullptr; }

bool FunctionArgs::Bool(const char* key) const {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) Bad(key, "is missing");
  if (value->is_boolean()) return value->get<bool>();
  if (value->is_string()) {
    std::string text = value->get<std::string>();
    // Lowers ASCII letters only, independent of the locale.
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (text == "true") return true;
    if (text == "false") return false;
  }
  Bad(key, "must be a boolean");
}

// The fallback covers a missing or null field; {"x": 5} still throws through Bool.
bool FunctionArgs::BoolOr(const char* key, bool fallback) const { return Has(key) ? Bool(key) : fallback; }

std::int64_t FunctionArgs::Int(const char* key) const {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) Bad(key, "is missing");
  if (value->is_number_integer()) return value->get<std::int64_t>();
  if (value->is_number_float()) {
    // The bounds lie just inside 2^53, where doubles still hold every integer exactly and the cast
    // cannot overflow. 5.5 casts to 5, which differs from 5.5, so it ends in the error below.
    const double d = value->get<double>();
    // 5.0 is what some serializers make of an integer; 5.5 is not an integer.
    if (d >= -9.0e15 && d <= 9.0e15 && static_cast<double>(static_cast<std::int64_t>(d)) == d) {
      return static_cast<std::int64_t>(d);
    }
  }
  if (value->is_string()) {
    if (const auto parsed = ParseDecimal(value->get<std::string>())) return *parsed;
  }
  Bad(key, "must be an integer");
}

std::string FunctionArgs::Text(const char* key, std::size_t maxBytes) const {
  auto text = OptionalText(key, maxBytes);
  if (!text) Bad(key, "is missing");
  return *text;
}

std::optional<std::string> FunctionArgs::OptionalText(const char* key, std::size_t maxBytes) const {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return std::nullopt;
  if (!value->is_string()) Bad(key, "must be a string");
  std::string text = value->get<std::string>();
  // Counts bytes, not characters, so non-ASCII UTF-8 text reaches the limit sooner.
  if (text.size() > maxBytes) Bad(key, "is too long");
  return text;
}

}  // namespace backend::server::functions
