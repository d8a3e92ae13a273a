#pragma once

// engine::WorldStatic<T>() lives with the world it belongs to.
#include "engine/core/World.h"
