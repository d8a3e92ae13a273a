/*
 * Builds a dimmed overlay with a panel, a turning spinner and a short text on the online overlay
 * canvas. The component sits on the root while the visible parts hang under one child group, so
 * that group can be hidden without switching off the object that carries the component.
 */
#include "engine/core/World.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Localize.h"
#include "game/scene/online/OnlineScreens.h"
#include "game/scene/online/OnlineWidgets.h"
#include "game/screens/UpdatingServerScreen.h"

using namespace OnlineWidgets;

void BuildUpdatingServerScreen(engine::World& world) {
  engine::GameObject& root = Group(world, OnlineOverlayCanvas(world), "UpdatingServerScreen");
  auto& screen = root.AddComponent<UpdatingServerScreen>();
  engine::GameObject& group = Group(world, root, "Group");
  Tint(world, group, "Dim", Rgb(0x0c0618, 0.55f));
  Panel(group, "Panel", {0.0f, 0.0f}, {620.0f, 420.0f});
  engine::Image& spinner = Picture(world, group, "Spinner", "online_spinner", {0.0f, 50.0f}, {170.0f, 170.0f});
  Label(world, group, "Text", Localize("Talking to the server..."), {0.0f, -120.0f}, {560.0f, 70.0f}, 36.0f,
        Rgb(0x4a2a10));
  auto& anim = spinner.gameObject().AddComponent<engine::Animation>();
  engine::AnimationClip spin("Spin", 1.0f, engine::WrapMode::Loop);
  // One clockwise-signed turn per one-second loop: -360 is the same angle as 0, so the wrap shows
  // no jump.
  spin.Track("", engine::AnimatedProperty::RotationZ, engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, -360.0f}}));
  anim.AddClip(std::move(spin));
  anim.SetDefaultClip("Spin", true);
  group.SetActive(false);
  screen.m_ScreenGrp = &group;
}
