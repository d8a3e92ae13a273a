/*
 * Translates between monster types and their names through one table whose index is the type
 * value. Going from type to name is a direct lookup, going back is a search through the table. The
 * table has 190 + 1 = 191 places, as None and MAX have names too. The returned names point at
 * string literals, so they stay valid for the whole run.
 */
#include "game/cards/MonsterTypeName.h"

#include <array>
#include <cstddef>

namespace {

// Index = enum value; kept next to the enum's order so a shifted entry shows up in review.
constexpr std::array<std::string_view, static_cast<size_t>(EMonsterType::MAX) + 1> kNames{
    "None", "x0A", "x0B", "x0C", "x0D", "x1A", "x1B", "x1C", "x1D", "x2A", "x2B", "x2C", "x2D", "x3A", "x3B", "x3C",
    "x3D", "x4A", "x4B", "x4C", "x4D", "x5A", "x5B", "x5C", "x5D", "x6A", "x6B", "x7A", "x7B", "x7C", "x7D", "x8A",
    "x8B", "x8C", "x8D", "x9A", "x9B", "x9C", "x9D", "x10A", "x10B", "x10C", "x10D", "x10DD", "x11A", "x11B", "x11C",
    "x11D", "x12A", "x12B", "x12C", "x12D", "x13A", "x13B", "x13C", "x13D", "x14A", "x15B", "x16B", "x17C", "x17D",
    "x18B", "x19D", "x20D", "x21A", "x21B", "x22A", "x22B", "x23B", "x23C", "x24A", "x24B", "x25A", "x25B", "x25C",
    "x25D", "x26A", "x26B", "x26C", "x27A", "x27B", "x27C", "x28C", "x29C", "x30D", "x31B", "x32A", "x32B", "x32C",
    "x32D", "x33B", "x33C", "x33D", "x34A", "x34B", "x34C", "x34D", "x35A", "x35B", "x35C", "x35D", "x36B", "x36C",
    "x37A", "x37B", "x37C", "x37D", "x38C", "x39C", "x39D", "x40C", "x40D", "x41A", "x41B", "x41C", "x41D", "x42C",
    "x42D", "x43D", "x44A", "x44B", "x44C", "x45A", "x46A", "x47B", "x48C", "x49B", "x50A", "x50B", "x51B", "x52B",
    "x53A", "x54A", "x55A", "x56B", "x56C", "x56D", "x57B", "x57C", "x58B", "x58C", "x59A", "x59B", "x60A", "x60B",
    "x60C", "x60D", "x61A", "x61B", "x61C", "x61D", "x62A", "x62B", "x62C", "x67A", "x67B", "x67C", "x67D", "x68A",
    "x68B", "x68C", "x68D", "x69A", "x69B", "x69C", "x69D", "x70A", "x70B", "x70C", "x70D", "x71A", "x71B", "x71C",
    "x71D", "x72A", "x72B", "x72C", "x72D", "x73B", "x73C", "x74A", "x74B", "x74C", "x74D", "x75A", "x75C", "x76C",
    "x76D", "x77D", "x78D", "MAX",
};

}  // namespace

std::string_view MonsterTypeName(EMonsterType type) {
  const auto value = static_cast<int32_t>(type);
  // MAX itself is allowed and gives "MAX"; values outside 0 to 190 give an empty name instead of
  // reading past the table.
  if (value < 0 || value > static_cast<int32_t>(EMonsterType::MAX)) return {};
  return kNames[static_cast<size_t>(value)];
}

std::optional<EMonsterType> MonsterTypeFromName(std::string_view name) {
  // The match is exact and case-sensitive: "x10DD" gives 43, "X10DD" gives nothing. "None" and
  // "MAX" are found as well, so a caller that wants a real monster has to rule them out.
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<EMonsterType>(i);
  return std::nullopt;
}
