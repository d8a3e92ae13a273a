#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/core/BigNumberValue.h"

// How the save record's classes look in the stream: the names both the graph path and the direct path of
// the codec write and expect.
namespace save::shape {

// The assembly name written for the game's own classes.
inline constexpr std::string_view kLibraryName = "Lumen, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1";
inline constexpr std::string_view kListInt32 =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
inline constexpr std::string_view kListBoolean =
    "System.Collections.Generic.List`1[[System.Boolean, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

inline constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

using IntList = std::optional<std::vector<int32_t>>;
using BoolList = std::optional<std::vector<bool>>;
using Text = std::optional<std::string>;

// The two kind bits above the ticks.
inline uint64_t DateTimeKindBits(engine::DateTimeKind kind) {
  return kind == engine::DateTimeKind::Utc ? 1 : kind == engine::DateTimeKind::Local ? 2 : 0;
}

// Kind 3 is the runtime's local time inside a repeated daylight-saving hour: still local.
inline engine::DateTimeKind DateTimeKindOf(uint64_t raw) {
  const uint64_t kind = raw >> 62;
  return kind == 0 ? engine::DateTimeKind::Unspecified : kind == 1 ? engine::DateTimeKind::Utc : engine::DateTimeKind::Local;
}

}  // namespace save::shape
