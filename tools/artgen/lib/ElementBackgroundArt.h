#pragma once

#include "tools/artgen/lib/Canvas.h"

namespace artgen {

// The card background of an element (0 Fire … 5 Shadow), card-sized, cut to the card's corners.
Canvas DrawElementBackground(int element);

// The colour a monster family of the element starts from.
Color ElementBaseColor(int element);

}  // namespace artgen
