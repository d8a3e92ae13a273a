#pragma once

#include <cstdint>

// What the livestream chat is reacting to.
enum class EStreamingState : int32_t {
  Idle = 0,
  OpeningPack = 1,
  GetCertainBorder = 2,
  GetFoil = 3,
  GetGreatPull = 4,
  GetGoodPull = 5,
  GetBadPull = 6,
  ClosePackOpening = 7,
  MAX = 8,
};
