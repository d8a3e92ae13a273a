#pragma once

#include <cstdint>

// Monster types by catalogue number: 1..189 are real cards, None (0) and MAX (190) bound them.
enum class EMonsterType : int32_t { None = 0, MAX = 190 };

constexpr int32_t kMonsterTypeCount = 189;
