/*
 * Registers a "menus" dump that reads the state of the menus as JSON when it is asked for. Screens
 * are looked up afresh for each dump, by component type or by object path, and a missing one is
 * reported as closed or leaves its keys out.
 */
#include "game/scene/menus/MenusDump.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/headless/DumpRegistry.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/GameInstance.h"
#include "game/screens/MainMenuSlider.h"
#include "game/screens/QuitGameScreen.h"
#include "game/screens/QuitScreen.h"
#include "game/screens/Setting_UI.h"
#include "game/services/SoundManager.h"

namespace {

// Takes the first component found, so it suits types with a single instance in the world; null
// when there is none.
template <class T>
T* One(engine::World& world) {
  const auto found = world.FindComponents<T>();
  return found.empty() ? nullptr : found.front();
}

// Also false when the object itself is switched on but one of its parents is hidden.
bool Shown(engine::World& world, const char* path) {
  const engine::GameObject* object = world.Find(path);
  return object != nullptr && object->activeInHierarchy();
}

nlohmann::json MenusJson(engine::World& world) {
  nlohmann::json out;
  if (const MainMenuSlider* menu = One<MainMenuSlider>(world)) {
    out["page"] = menu->m_LastPageIndex;
    out["offset"] = menu->m_LerpPosX;
  }
  out["canDrag"] = GameInstance::S().m_CanDragMainMenuSlider;
  nlohmann::json tabs = nlohmann::json::array();
  // A tab that isn't found still adds an empty string, so position i in the array stays tab i. A
  // Label that is found must hold a Text.
  for (int i = 0; i < 6; ++i) {
    const std::string path = "MenuCanvas/MainMenu/BottomBar/Buttons/Tab" + std::to_string(i) + "/IconGroup/LabelBox/Label";
    const engine::GameObject* label = world.Find(path);
    tabs.push_back(label != nullptr ? label->GetComponent<engine::Text>()->text() : "");
  }
  out["tabLabels"] = std::move(tabs);
  const Setting_UI* settings = One<Setting_UI>(world);
  out["settingsOpen"] = settings != nullptr && settings->IsOpen();
  const QuitGameScreen* quitGame = One<QuitGameScreen>(world);
  out["quitGameOpen"] = quitGame != nullptr && quitGame->m_IsScreenOpen;
  out["quitOpen"] = Shown(world, "PopupCanvas/QuitScreen");
  out["rateOpen"] = Shown(world, "PopupCanvas/RateScreen");
  out["mailingListOpen"] = Shown(world, "PopupCanvas/MailingListScreen");
  out["language"] = engine::Localization::Of(world).CurrentLanguageCode();
  if (const SoundManager* sound = One<SoundManager>(world)) {
    out["musicVolume"] = {sound->MusicChannel(0).volume(), sound->MusicChannel(1).volume()};
    out["musicPlaying"] = sound->MusicChannel(0).isPlaying() || sound->MusicChannel(1).isPlaying();
    out["sfxVolume"] = SoundManager::S().m_SFXVolume;
  }
  return out;
}

}  // namespace

void RegisterMenusDump(engine::World& world) {
  // The lambda keeps a pointer to the world, so the world must outlive the registration.
  engine::World* at = &world;
  engine::DumpRegistry::Of(world).Register("menus", [at] { return MenusJson(*at); });
}
