#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "game/player/CGameData.h"

// The save record as JSON: one key per field in file order; BigNumberValue as {"notation": n, "value": v},
// date-times as ISO 8601 round-trip text, lists as arrays, a missing string or list as null. Floats that
// JSON cannot hold (NaN, infinities) are the strings "NaN", "Infinity", "-Infinity".
class GameDataJson {
 public:
  static nlohmann::ordered_json ToJson(const CGameData& record);
  // Sets the fields the object names, leaving the others as they are in `record`; false with a one-line
  // reason for anything else than such an object (unknown keys, wrong types, out-of-range numbers).
  static bool FromJson(const nlohmann::json& json, CGameData& record, std::string& error);
};
