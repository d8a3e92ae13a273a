/*
 * Builds the loading overlay on the shared online canvas: backdrop, logo, progress bar, player id
 * line, and two panels for maintenance and for a newer version. The LoadingScreen component sits
 * on the root and gets pointers to the parts it updates, all of them inside one group. That group
 * carries both the CanvasGroup and the fade clips, so the whole overlay fades as one. It is left
 * active here, and only the two panels start hidden.
 */
#include "engine/core/World.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Localize.h"
#include "game/online/BackendConnection.h"
#include "game/scene/online/OnlineScreens.h"
#include "game/scene/online/OnlineWidgets.h"
#include "game/screens/LoadingScreen.h"

using namespace OnlineWidgets;

// Whether there is a backend is read once, while building, so the world's BackendConnection has to
// be set up before this call.
void BuildLoadingScreen(engine::World& world) {
  engine::GameObject& root = Group(world, OnlineOverlayCanvas(world), "LoadingScreen");
  auto& screen = root.AddComponent<LoadingScreen>();
  // A world with no backend (a tool, a test of another screen) has nothing to load.
  screen.m_SkipLoading = !BackendConnection::Of(world).HasBackend();
  engine::GameObject& group = Group(world, root, "Group");
  screen.m_CanvasGroup = &group.AddComponent<engine::CanvasGroup>();
  screen.m_ScreenGrp = &group;

  Tint(world, group, "Backdrop", Rgb(0x1b1030));
  Picture(world, group, "Background", "online_loading_bg", {0.0f, 0.0f}, {1080.0f, 1920.0f});
  Picture(world, group, "Logo", "online_logo", {0.0f, 420.0f}, {760.0f, 380.0f});
  Label(world, group, "Tagline", Localize("Opening the shop"), {0.0f, 170.0f}, {900.0f, 80.0f}, 44.0f,
        Rgb(0xf3e6ff));
  Picture(world, group, "BarFrame", "online_bar_frame", {0.0f, -560.0f}, {820.0f, 96.0f});
  // The fill is 780 by 60 inside a frame of 820 by 96, which leaves a rim of 20 at the sides and
  // 18 above and below. Progress is the fill amount from 0 to 1, so 0.25 shows 195 of the 780.
  engine::Image& fill = Picture(world, group, "BarFill", "online_bar_fill", {0.0f, -560.0f}, {780.0f, 60.0f});
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetFillAmount(0.0f);
  screen.m_LoadingBar = &fill;
  screen.m_PercentText = &Label(world, group, "Percent", "0%", {0.0f, -560.0f}, {300.0f, 60.0f}, 40.0f, Rgb(0xffffff));
  screen.m_PlayerIdText = &Label(world, group, "PlayerId", "", {0.0f, -860.0f}, {900.0f, 50.0f}, 30.0f,
                                 Rgb(0xbfa8e0));

  // The "backend" dump finds this panel and "LatestVersionPanel" by their full paths, so renaming
  // either object, or a parent, makes the dump report it as not shown. The text stays empty until
  // the screen sets it.
  engine::GameObject& maintenance = Group(world, group, "MaintenancePanel");
  Panel(maintenance, "Panel", {0.0f, -300.0f}, {860.0f, 190.0f});
  screen.m_MaintenanceText = &Label(world, maintenance, "Text", "", {0.0f, -300.0f}, {780.0f, 120.0f}, 38.0f,
                                    Rgb(0x4a2a10));
  maintenance.SetActive(false);
  screen.m_MaintenancePanel = &maintenance;

  engine::GameObject& version = Group(world, group, "LatestVersionPanel");
  Tint(world, version, "Dim", Rgb(0x000000, 0.6f));
  Panel(version, "Panel", {0.0f, 0.0f}, {900.0f, 820.0f}, "Update available");
  Label(world, version, "Body", Localize("A newer version of the game is out. Update to keep playing."),
        {0.0f, 160.0f}, {760.0f, 140.0f}, 36.0f, Rgb(0x5a3a20));
  // The two version numbers stand side by side, from -360 to -20 and from 20 to 360, with a gap of
  // 40 between them.
  screen.m_CurrentVersionText = &Label(world, version, "CurrentVersion", "", {-190.0f, 20.0f}, {340.0f, 60.0f},
                                       40.0f, Rgb(0x8a5a30));
  screen.m_LatestVersionText = &Label(world, version, "LatestVersion", "", {190.0f, 20.0f}, {340.0f, 60.0f}, 40.0f,
                                      Rgb(0x2e9c3a));
  engine::GameObject& store = TextButton(world, version, "StoreButton", "button_primary", "Update", {0.0f, -150.0f},
                                         {560.0f, 130.0f});
  store.GetComponent<engine::Button>()->onClick.AddListener([&screen] { screen.OnPressGoStorePage(); });
  engine::GameObject& forum = TextButton(world, version, "ForumButton", "button_secondary", "Community",
                                         {0.0f, -310.0f}, {560.0f, 120.0f});
  forum.GetComponent<engine::Button>()->onClick.AddListener([&screen] { screen.OnPressGoDiscord(); });
  version.SetActive(false);
  screen.m_LatestVersionPanel = &version;

  // The empty track path means the object that holds the Animation, so it must be the same one
  // that holds the CanvasGroup whose alpha the clips change.
  auto& anim = group.AddComponent<engine::Animation>();
  // In both clips the last key falls on the clip's length, 1 second here and 0.5 below, so a fade
  // reaches its final alpha just as the clip ends.
  engine::AnimationClip fadeOut("Loading_FadeOut", 1.0f);
  fadeOut.Track("", engine::AnimatedProperty::Alpha, engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.0f}}));
  anim.AddClip(std::move(fadeOut));
  engine::AnimationClip fadeIn("Loading_FadeIn", 0.5f);
  fadeIn.Track("", engine::AnimatedProperty::Alpha, engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}}));
  anim.AddClip(std::move(fadeIn));
  screen.m_Anim = &anim;
}
