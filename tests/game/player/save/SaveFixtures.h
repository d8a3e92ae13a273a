#pragma once

#include <string_view>

#include "game/player/CGameData.h"

namespace savetest {

// The records of tests/interop/SaveInterop.cs's fixtures ("full", "nulls", "empty"), value for value.
CGameData Fixture(std::string_view name);

}  // namespace savetest
