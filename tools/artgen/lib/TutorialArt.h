#pragma once

#include "tools/artgen/lib/Canvas.h"

namespace artgen {

// The tutorial's arrow, pointing down at what to tap.
inline constexpr int kTutorialPointerWidth = 120;
inline constexpr int kTutorialPointerHeight = 150;
Canvas DrawTutorialPointer();

}  // namespace artgen
