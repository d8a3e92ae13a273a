#pragma once

#include "engine/core/World.h"

// Settings every world that runs the game starts with: where the content lives, the developer access code.
// Values already set in `options` are kept.
engine::WorldOptions GameWorldOptions(engine::WorldOptions options = {});
