#pragma once

#include "engine/core/Vector.h"

namespace engine {
class World;
}

// The pointer's screen pixel (y up, as the platform input gives it) as a point of a canvas of `reference` size,
// letterboxed in the screen as the window draws it.
engine::Vector2 PointerToCanvas(engine::World& world, engine::Vector2 pixel, engine::Vector2 reference);
