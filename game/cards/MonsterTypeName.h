#pragma once

#include <optional>
#include <string_view>

#include "game/cards/EMonsterType.h"

// The enumerator name of a monster type ("x0A", "x10DD", "None", "MAX"); "" for a value outside None..MAX.
[[nodiscard]] std::string_view MonsterTypeName(EMonsterType type);
// The monster type an enumerator name stands for, if any.
[[nodiscard]] std::optional<EMonsterType> MonsterTypeFromName(std::string_view name);
