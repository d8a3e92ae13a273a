/*
 * Collects the world's hit testers afresh on each call, so new canvases are included, adds extras
 * not already found, and switches only those whose state differs.
 */
#include "game/services/RaycasterManager.h"

#include <algorithm>

#include "engine/ui/GraphicRaycaster.h"

void RaycasterManager::SetUIRaycastEnabled(bool isEnabled) {
  m_IsEnabled = isEnabled;
  std::vector<engine::GraphicRaycaster*> all = world().FindComponents<engine::GraphicRaycaster>();
  for (engine::GraphicRaycaster* extra : m_ExtraRaycasterList)
    if (std::find(all.begin(), all.end(), extra) == all.end()) all.push_back(extra);
  for (engine::GraphicRaycaster* raycaster : all)
    if (raycaster->enabled() != isEnabled) raycaster->SetEnabled(isEnabled);
}
