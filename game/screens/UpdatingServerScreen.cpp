#include "game/screens/UpdatingServerScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/services/SoundManager.h"

namespace {

// The overlay lives in the scene; a world without it (a test, a tool) simply has none to show.
UpdatingServerScreen* Live() {
  const auto found = engine::World::Require().FindComponents<UpdatingServerScreen>();
  return found.empty() ? nullptr : found.front();
}

}  // namespace

void UpdatingServerScreen::OpenScreen() {
  SoundManager::PlayAudio("SFX_Popup", 1.0f, 1.0f);
  if (UpdatingServerScreen* screen = Live(); screen != nullptr && screen->m_ScreenGrp != nullptr)
    screen->m_ScreenGrp->SetActive(true);
}

void UpdatingServerScreen::CloseScreen() {
  if (UpdatingServerScreen* screen = Live(); screen != nullptr && screen->m_ScreenGrp != nullptr)
    screen->m_ScreenGrp->SetActive(false);
}

bool UpdatingServerScreen::IsOpen() {
  const UpdatingServerScreen* screen = Live();
  return screen != nullptr && screen->m_ScreenGrp != nullptr && screen->m_ScreenGrp->activeSelf();
}
