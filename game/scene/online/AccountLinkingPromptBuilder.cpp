// The prompt of a device already linked to another shop, and its game-account sibling.

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/online/AccountLinkingErrorPromptScreen.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitLayout.h"
#include "game/scene/kit/KitPanel.h"
#include "game/scene/kit/KitShape.h"
#include "game/scene/menus/MenuPrompt.h"
#include "game/scene/online/OnlineScreens.h"

namespace {

// Both prompts pass this size to Prompt, so the two cards match whichever one is shown.
constexpr engine::Vector2 kPromptSize{920.0f, 940.0f};
constexpr float kEmblemSize = 190.0f;

// A round emblem under the title bar with a white glyph, and the body moved below it.
void AddEmblem(const PromptParts& prompt, const std::string& icon, engine::Color color) {
  engine::GameObject& emblem = kit::Node(*prompt.content, "Emblem");
  kit::Place(emblem, kit::kTop, {0.0f, -(kit::kTitleBarHeight + 30.0f)}, {kEmblemSize, kEmblemSize});
  // The last size is half the emblem's, 95 of 190, which rounds the square box off into a full
  // circle.
  kit::RoundBox(emblem, "Disc", kEmblemSize * 0.5f, color);
  engine::GameObject& glyph = kit::Node(emblem, "Glyph");
  kit::Fill(glyph, 38.0f);
  auto& image = glyph.AddComponent<engine::Image>();
  // Only the short icon name comes in, so "link" loads the sprite "kit_icon_link".
  image.SetSprite("kit_icon_" + icon);
  // The text's parent box is moved, not the text itself. The new band starts 240 below the title
  // bar, which is the emblem's 190 plus 50 of spacing. A prompt without a body, or a body without
  // a parent, keeps its layout.
  if (engine::GameObject* body = prompt.body != nullptr ? &prompt.body->gameObject() : nullptr)
    if (engine::GameObject* box = body->parent(); box != nullptr)
      kit::Band(*box, kit::kTitleBarHeight + kEmblemSize + 50.0f, 190.0f, 30.0f);
}

}  // namespace

// The screen component is added before the prompts because the button handlers capture it by
// reference. Those buttons hang below the same root, so the handlers and the component belong to
// one object tree.
AccountLinkingErrorPromptScreen& BuildAccountLinkingPrompt(engine::World& world, engine::GameObject& canvas) {
  engine::GameObject& root = world.CreateObject("AccountLinkingErrorPromptScreen", &canvas);
  kit::Fill(root);
  auto& screen = root.AddComponent<AccountLinkingErrorPromptScreen>();

  const PromptParts device =
      Prompt(root, "DevicePrompt", "Already linked",
             "This device belongs to another shop. Move it to the shop you are playing now?", "Move here", "Cancel",
             false, kPromptSize);
  AddEmblem(device, "link", kit::color::kSecondary);
  // Cancel and the close cross share one handler, so backing out takes the same path either way.
  device.first->onClick.AddListener([&screen] { screen.OnPressForceLink(); });
  device.second->onClick.AddListener([&screen] { screen.OnPressCancel(); });
  device.close->onClick.AddListener([&screen] { screen.OnPressCancel(); });
  screen.m_DevicePromptGrp = device.root;

  // With an empty second label there is one answer, so only `first` and `close` are wired, and
  // both just close the screen.
  const PromptParts service = Prompt(root, "GameServicePrompt", "Game account in use",
                                     "This game account belongs to another shop. The game starts again to open it.",
                                     "OK", "", false, kPromptSize);
  AddEmblem(service, "user", kit::color::kAccent);
  service.first->onClick.AddListener([&screen] { screen.CloseScreen(); });
  service.close->onClick.AddListener([&screen] { screen.CloseScreen(); });
  screen.m_GameServicePromptGrp = service.root;
  return screen;
}
