/*
 * Polls the back key each frame and queues the quit event on platforms other than Android.
 */
#include "game/services/CloseApp.h"

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "game/core/CEventManager.h"
#include "game/core/events/FlowEvents.h"

void CloseApp::Update() {
  if (world().App().platform == engine::RuntimePlatform::Android) return;
  if (engine::Input::Of(world()).BackKeyDown()) CEventManager::Queue<CEventPlayer_PlayerQuiting>();
}
