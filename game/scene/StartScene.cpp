#include "game/scene/StartScene.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CEventManager.h"
#include "game/core/CGameManager.h"
#include "game/core/GameInstance.h"
#include "game/core/GameSeams.h"
#include "game/player/CPlayerData.h"
#include "game/scene/collection/CollectionScene.h"
#include "game/scene/economy/EconomyScene.h"
#include "game/scene/menus/KeyboardBarBuilder.h"
#include "game/scene/menus/MainMenuBuilder.h"
#include "game/scene/menus/SettingsBuilder.h"
#include "game/scene/menus/SideScreensBuilder.h"
#include "game/scene/online/OnlineManagers.h"
#include "game/scene/online/OnlineScreens.h"
#include "game/scene/tutorial/TutorialBuilder.h"
#include "game/scene/tutorial/TutorialDump.h"
#include "game/scene/tutorial/TutorialPlaces.h"

namespace {

engine::Image& AddPicture(engine::World& world, engine::GameObject& parent, const std::string& name,
                          const std::string& sprite) {
  engine::GameObject& object = world.CreateObject(name, &parent);
  object.AddComponent<engine::RectTransform>();
  auto& image = object.AddComponent<engine::Image>();
  image.SetSprite(sprite);
  image.SetRaycastTarget(false);
  return image;
}

// The shop room every screen of the game sits in: the wall and floor filling the portrait canvas, and the
// three shelves the card packs stand on, measured from the top of the canvas.
void BuildShopRoom(engine::World& world) {
  engine::Canvas& canvas = engine::Canvas::Create(world, "Canvas");
  engine::GameObject& shop = world.CreateObject("Shop", &canvas.gameObject());
  shop.AddComponent<engine::RectTransform>().Stretch();
  AddPicture(world, shop, "Background", "shop_background").gameObject().GetComponent<engine::RectTransform>()->Stretch();
  constexpr float kShelfTops[] = {430.0f, 730.0f, 1030.0f};
  for (int i = 0; i < 3; ++i) {
    auto* rt = AddPicture(world, shop, "Shelf" + std::to_string(i), "shop_shelf")
                   .gameObject()
                   .GetComponent<engine::RectTransform>();
    rt->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rt->SetPivot({0.5f, 1.0f});
    rt->SetSizeDelta({1024.0f, 192.0f});
    rt->SetAnchoredPosition({0.0f, -kShelfTops[i]});
  }
}

void BuildStartScene(engine::World& world) {
  // The managers live across reloads: the first build places them, later builds find them in place.
  if (CEventManager::Instance() == nullptr) return;  // quitting
  engine::GameObject* managers = world.Find("Managers");
  if (managers == nullptr) {
    managers = &world.CreateObject("Managers");
    world.DontDestroyOnLoad(*managers);
    world.CreateObject("GameInstance", managers).AddComponent<GameInstance>();
    world.CreateObject("PlayerData", managers).AddComponent<CPlayerData>();
    world.CreateObject("GameManager", managers).AddComponent<CGameManager>();
    BuildMenuManagers(world, *managers);
    BuildOnlineManagers(world, *managers);
    RegisterTutorialDump(world);
    GameSeams::Current().backend->StartSignIn();
  }
  BuildShopRoom(world);
  BuildEconomy(world);
  BuildMainMenu(world);
  BuildSettingsScreen(world);
  BuildSideScreens(world);
  BuildMorePage(world);
  BuildCollection(world);
  BuildMenuEntryCards(world);
  BuildOnlineOverlays(world);
  // Last: the tutorial points at what the screens above have built.
  BuildTutorial(world, FindTutorialLinks(world));
  BuildKeyboardBar(world);
}

}  // namespace

void RegisterGameScenes(engine::World& world) { world.RegisterScene("Start", BuildStartScene); }
