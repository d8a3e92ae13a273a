#include "game/scene/StartScene.h"

#include "engine/core/World.h"
#include "game/core/CEventManager.h"
#include "game/core/CGameManager.h"
#include "game/core/GameInstance.h"
#include "game/core/GameSeams.h"
#include "game/player/CPlayerData.h"

namespace {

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
    GameSeams::Current().backend->StartSignIn();
  }
}

}  // namespace

void RegisterGameScenes(engine::World& world) { world.RegisterScene("Start", BuildStartScene); }
