#pragma once

#include <cstdint>

// A monster's element; picks the card background. Stored values, fixed.
enum class EElementIndex : int32_t { None = -1, Fire = 0, Grass = 1, Water = 2, Electric = 3, Ground = 4, Shadow = 5 };

constexpr int32_t kElementCount = 6;
