/*
 * Builds the overlay for a lost connection on the shared online canvas, with fixed texts and no
 * button, and hands its group to the screen component.
 */
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/Localize.h"
#include "game/scene/online/OnlineScreens.h"
#include "game/scene/online/OnlineWidgets.h"
#include "game/screens/NoInternetConnectionScreen.h"

using namespace OnlineWidgets;

void BuildNoConnectionScreen(engine::World& world) {
  engine::GameObject& root = Group(world, OnlineOverlayCanvas(world), "NoInternetConnectionScreen");
  auto& screen = root.AddComponent<NoInternetConnectionScreen>();
  engine::GameObject& group = Group(world, root, "Group");
  Tint(world, group, "Dim", Rgb(0x0c0618, 0.72f));
  Panel(group, "Panel", {0.0f, 0.0f}, {900.0f, 760.0f}, "No connection");
  Picture(world, group, "Icon", "online_no_connection", {0.0f, 110.0f}, {240.0f, 240.0f});
  Label(world, group, "Body", Localize("Reconnecting to the shop server..."), {0.0f, -130.0f}, {780.0f, 80.0f},
        38.0f, Rgb(0x5a3a20));
  Label(world, group, "Hint", Localize("Your progress is kept on this device."), {0.0f, -230.0f}, {780.0f, 70.0f},
        32.0f, Rgb(0x8a6a40));
  // Only the group is hidden; the root with the component stays active and can show it again. The
  // "backend" dump finds this group by its path.
  group.SetActive(false);
  screen.m_ScreenGrp = &group;
}
