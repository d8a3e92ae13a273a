#include "game/core/GameSeams.h"

#include "engine/core/World.h"

GameSeams& GameSeams::Current() { return engine::WorldStatic<GameSeams>(); }
