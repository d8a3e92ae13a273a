/*
 * Finds or creates the canvases of the online screens and builds each screen on its canvas. The
 * sorting order decides what covers what: the ranking at 30, the pop-ups at 40, and the shared
 * overlay canvas at 100.
 */
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/scene/online/OnlineScreens.h"

#include <string>

namespace {

constexpr int kOverlaySortingOrder = 100;  // above every screen of the game
constexpr int kSlideInOrder = 30;          // where the slide-in list screens sit
constexpr int kPopupOrder = 40;            // the modal popups

// Reuses a canvas of that name if the world has one. The order is applied only to a new canvas, so
// an existing one keeps its own.
engine::GameObject& OwnCanvas(engine::World& world, const std::string& name, int order) {
  if (engine::GameObject* found = world.Find(name); found != nullptr) return *found;
  engine::Canvas& canvas = engine::Canvas::Create(world, name);
  canvas.SetSortingOrder(order);
  return canvas.gameObject();
}

}  // namespace

engine::GameObject& OnlineOverlayCanvas(engine::World& world) {
  if (engine::GameObject* found = world.Find("OnlineCanvas"); found != nullptr) return *found;
  engine::Canvas& canvas = engine::Canvas::Create(world, "OnlineCanvas");
  canvas.SetSortingOrder(kOverlaySortingOrder);
  return canvas.gameObject();
}

// The last three share one canvas and so one sorting order. Their build order stacks them, with
// the loading screen last and on top.
void BuildOnlineOverlays(engine::World& world) {
  BuildLeaderboardScreen(world, OwnCanvas(world, "LeaderboardCanvas", kSlideInOrder));
  BuildMonthlyRewardScreen(world, OwnCanvas(world, "SeasonRewardCanvas", kPopupOrder));
  BuildAccountLinkingPrompt(world, OwnCanvas(world, "AccountLinkCanvas", kPopupOrder));
  BuildUpdatingServerScreen(world);
  BuildNoConnectionScreen(world);
  BuildLoadingScreen(world);
}
