/*
 * Converts a save record to JSON and back by passing a visitor over its fields. The field visit
 * supplies each name and value, and overloads on the value's type choose the conversion, so both
 * directions follow the same list of fields. Writing fills an ordered object. Reading works on a
 * copy, reports a bad value by an exception that stays inside this code, and hands the copy over
 * only when every key was recognised.
 */
#include "tools/lumen-save/GameDataJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <stdexcept>
#include <type_traits>

#include "game/player/save/GameDataFields.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// A type of its own lets FromJson catch just the errors raised by Fail.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A float as the shortest decimal that reads back to it, so 0.35f shows as 0.35.
ordered_json FloatJson(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[32];
  // to_chars writes the shortest text that gives the same float but no terminator, which strtod
  // needs. Widening 0.35f directly would show 0.3499999940395355.
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  *end = '\0';
  return std::strtod(buf, nullptr);
}

ordered_json DoubleJson(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  return v;
}

// Holds only a reference, so a temporary Writer still fills the caller's object.
struct Writer {
  ordered_json& out;

  void operator()(const char* name, int32_t v) { out[name] = v; }
  void operator()(const char* name, bool v) { out[name] = v; }
  void operator()(const char* name, float v) { out[name] = FloatJson(v); }
  void operator()(const char* name, double v) { out[name] = DoubleJson(v); }
  void operator()(const char* name, const engine::DateTime& v) { out[name] = v.ToIso8601(); }
  void operator()(const char* name, const BigNumberValue& v) {
    out[name] = ordered_json{{"notation", static_cast<int32_t>(v.notation)}, {"value", FloatJson(v.value)}};
  }
  template <class T>
  void operator()(const char* name, const std::optional<T>& v) {
    if (!v) {
      out[name] = nullptr;
    } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
      // Elements of vector<bool> are proxies, not real bools, so they are copied out one by one.
      auto& list = out[name] = ordered_json::array();
      for (const bool b : *v) list.push_back(b);
    } else {
      out[name] = *v;
    }
  }
};

// Being noreturn lets ReadReal end in a call to it without a return value.
[[noreturn]] void Fail(const std::string& name, const std::string& what) { throw JsonError(name + ": " + what); }

int32_t ReadInt(const std::string& name, const json& j) {
  if (!j.is_number_integer()) Fail(name, "expected an integer");
  // Unsigned values are compared as unsigned first: 18446744073709551615 read as int64_t would
  // turn into -1 and pass the range test.
  if (j.is_number_unsigned() ? j.get<uint64_t>() > uint64_t{INT32_MAX}
                             : j.get<int64_t>() < INT32_MIN || j.get<int64_t>() > INT32_MAX) {
    Fail(name, "outside the 32-bit range");
  }
  return static_cast<int32_t>(j.get<int64_t>());
}

// Accepts whole numbers as well as the three strings that the writing side uses for values JSON
// cannot hold.
double ReadReal(const std::string& name, const json& j) {
  if (j.is_number()) return j.get<double>();
  if (j == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (j == "Infinity") return std::numeric_limits<double>::infinity();
  if (j == "-Infinity") return -std::numeric_limits<double>::infinity();
  Fail(name, "expected a number");
}

float ReadFloat(const std::string& name, const json& j) {
  const double d = ReadReal(name, j);
  // Infinities pass, but a finite value such as 1e39 does not fit a float and is refused before
  // the cast.
  if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) Fail(name, "outside the float range");
  return static_cast<float>(d);
}

struct Reader {
  const json& in;
  std::set<std::string>& seen;

  template <class T>
  void operator()(const char* name, T& field) {
    // A missing key leaves the field as it was; a found one is noted in seen for the check on
    // unknown keys.
    const auto it = in.find(name);
    if (it == in.end()) return;
    seen.insert(name);
    Read(name, *it, field);
  }

  static void Read(const std::string& name, const json& j, int32_t& v) { v = ReadInt(name, j); }
  static void Read(const std::string& name, const json& j, bool& v) {
    if (!j.is_boolean()) Fail(name, "expected true or false");
    v = j.get<bool>();
  }
  static void Read(const std::string& name, const json& j, float& v) { v = ReadFloat(name, j); }
  static void Read(const std::string& name, const json& j, double& v) { v = ReadReal(name, j); }
  static void Read(const std::string& name, const json& j, engine::DateTime& v) {
    // The type is tested first because get on a non-string throws the library's own exception,
    // which FromJson does not catch.
    const auto parsed = j.is_string() ? engine::DateTime::ParseIso8601(j.get<std::string>()) : std::nullopt;
    if (!parsed) Fail(name, "expected an ISO 8601 date-time");
    v = *parsed;
  }
  static void Read(const std::string& name, const json& j, BigNumberValue& v) {
    // The size test refuses extra keys inside the pair, which the top-level check would not
    // notice.
    if (!j.is_object() || !j.contains("notation") || !j.contains("value") || j.size() != 2) {
      Fail(name, "expected {\"notation\": n, \"value\": v}");
    }
    v.notation = static_cast<ENumberNotation>(ReadInt(name + ".notation", j["notation"]));
    v.value = ReadFloat(name + ".value", j["value"]);
  }
  static void Read(const std::string& name, const json& j, std::optional<std::string>& v) {
    if (j.is_null()) return v.reset();
    if (!j.is_string()) Fail(name, "expected a string or null");
    v = j.get<std::string>();
  }
  template <class T>
  static void Read(const std::string& name, const json& j, std::optional<std::vector<T>>& v) {
    if (j.is_null()) return v.reset();
    if (!j.is_array()) Fail(name, "expected an array or null");
    std::vector<T> list;
    list.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      T item{};
      // The index becomes part of the name, so an error points to the element, as in name[3].
      Read(name + "[" + std::to_string(i) + "]", j[i], item);
      list.push_back(item);
    }
    v = std::move(list);
  }
};

}  // namespace

nlohmann::ordered_json GameDataJson::ToJson(const CGameData& record) {
  ordered_json out = ordered_json::object();
  save::VisitGameDataFields(record, Writer{out});
  return out;
}

bool GameDataJson::FromJson(const nlohmann::json& json, CGameData& record, std::string& error) {
  if (!json.is_object()) {
    error = "expected a JSON object";
    return false;
  }
  // All reading goes into this copy, so record is unchanged whenever false is returned.
  CGameData result = record;
  std::set<std::string> seen;
  try {
    save::VisitGameDataFields(result, Reader{json, seen});
  } catch (const JsonError& e) {
    error = e.what();
    return false;
  }
  // Runs after the visit, when seen is complete; any key left over is a misspelt or foreign name.
  for (const auto& [key, value] : json.items()) {
    if (!seen.contains(key)) {
      error = key + ": not a field of the save record";
      return false;
    }
  }
  record = std::move(result);
  return true;
}
