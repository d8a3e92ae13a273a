#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/scene/online/OnlineScreens.h"

namespace {
constexpr int kOverlaySortingOrder = 100;  // above every screen of the game
}

engine::GameObject& OnlineOverlayCanvas(engine::World& world) {
  if (engine::GameObject* found = world.Find("OnlineCanvas"); found != nullptr) return *found;
  engine::Canvas& canvas = engine::Canvas::Create(world, "OnlineCanvas");
  canvas.SetSortingOrder(kOverlaySortingOrder);
  return canvas.gameObject();
}

void BuildOnlineOverlays(engine::World& world) {
  if (engine::GameObject* canvas = world.Find("Canvas"); canvas != nullptr) {
    BuildLeaderboardScreen(world, *canvas);
    BuildMonthlyRewardScreen(world, *canvas);
  }
  BuildUpdatingServerScreen(world);
  BuildNoConnectionScreen(world);
  BuildLoadingScreen(world);
}
