#pragma once

#include "tools/artgen/lib/Canvas.h"

namespace artgen {

// The back of every card: a navy field with rays and a gold star seal.
Canvas DrawCardBack();

}  // namespace artgen
