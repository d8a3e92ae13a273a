/*
 * Reports the tutorial's state as JSON: the progress held in the player data, then one entry for
 * each TutorialManager in the world. What gets registered is a function, so the values are read
 * when the dump runs and not at registration.
 */
#include "game/scene/tutorial/TutorialDump.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/headless/DumpRegistry.h"
#include "game/player/CPlayerData.h"
#include "game/screens/TutorialManager.h"
#include "game/screens/TutorialSubGroup.h"

namespace {

nlohmann::json TutorialJson(engine::World& world) {
  const auto& player = CPlayerData::S();
  nlohmann::json managers = nlohmann::json::array();
  for (const TutorialManager* m : world.FindComponents<TutorialManager>()) {
    // Goes out as null when no step is shown. The loop does not stop at the first hit, so with
    // several steps shown the last one wins.
    nlohmann::json shown = nullptr;
    bool bubble = false;  // the shown step's speech bubble is on the screen
    for (const TutorialSubGroup* step : m->m_SubGroupList) {
      if (!step->IsShown()) continue;
      shown = step->m_SubGroupIndex;
      // The name has to match the one BuildStep gives the bubble, or bubbleShown stays false.
      const engine::GameObject* b = step->gameObject().Find("Bubble");
      bubble = b != nullptr && b->activeInHierarchy();
    }
    managers.push_back({{"index", m->m_TutorialIndex},
                        {"steps", m->m_SubGroupList.size()},
                        {"overlay", m->m_ScreenGroup != nullptr && m->m_ScreenGroup->activeInHierarchy()},
                        {"shownStep", shown},
                        {"bubbleShown", bubble},
                        {"finished", m->m_HasFinishedTutorial}});
  }
  return {{"m_TutorialIndex", player.m_TutorialIndex},
          {"m_TutorialSubgroupIndex", player.m_TutorialSubgroupIndex},
          {"m_HasFinishedTutorial", player.m_HasFinishedTutorial},
          {"managers", managers}};
}

}  // namespace

void RegisterTutorialDump(engine::World& world) {
  engine::World* w = &world;
  // Only a pointer is captured, so the world must outlive the registration.
  engine::DumpRegistry::Of(world).Register("tutorial", [w] { return TutorialJson(*w); });
}
