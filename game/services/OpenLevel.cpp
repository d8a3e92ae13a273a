/*
 * Opens a scene along two separate paths. A request records the screen index, then queues the
 * change event, once; Start loads directly unless the delay is exactly -1, so 0 still schedules a
 * load.
 */
#include "game/services/OpenLevel.h"

#include "engine/core/World.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/FlowEvents.h"

void OpenLevel::OpenLevelName() {
  if (m_HasOpened) return;
  m_HasOpened = true;
  GameInstance::S().m_CurrentSceneIndex = m_CurrentScreenIndex;
  CEventManager::Queue<CEventPlayer_ChangeScene>(m_LevelName);
}

void OpenLevel::Start() {
  if (m_AutoOpenAfterTime == -1.0f) return;
  After(m_AutoOpenAfterTime, [this] { world().LoadScene(LevelNameText(m_LevelName)); });
}
