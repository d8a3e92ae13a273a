/*
 * Finds the current world's seams; the default sign-in opens the loading gate.
 */
#include "game/core/GameSeams.h"

#include "engine/core/World.h"
#include "game/core/GameInstance.h"

GameSeams& GameSeams::Current() { return engine::WorldStatic<GameSeams>(); }

void IBackendSeam::StartSignIn() { GameInstance::S().m_CanStartLoadingScreen = true; }
