#include "game/scene/collection/NameScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Localize.h"
#include "game/online/PlayerRenameUI.h"
#include "game/online/StartPlayerNameScreen.h"
#include "game/scene/collection/CollectionWidgets.h"
#include "game/scene/economy/EconomyWidgets.h"
#include "game/scene/kit/KitButton.h"

using W = EconomyWidgets;

StartPlayerNameScreen& BuildNameScreen(engine::GameObject& canvas, StreamingChatScreen& chat) {
  engine::GameObject& root = W::Layer(canvas, "PlayerName");
  auto& screen = root.AddComponent<StartPlayerNameScreen>();
  screen.m_StreamingChatScreen = &chat;
  engine::GameObject& group = W::Blocker(root, "Screen", 0.8f);
  screen.m_ScreenGroup = &group;
  engine::GameObject& panel = W::Node(group, "Panel", {0.0f, 80.0f}, {900.0f, 820.0f});
  W::Tint(panel, "Back", CollectionWidgets::kNight, {0.0f, 0.0f}, {900.0f, 820.0f});
  W::Tint(panel, "Header", CollectionWidgets::kViolet, {0.0f, 350.0f}, {900.0f, 120.0f});
  W::Label(panel, "Title", Localize("Name your shop"), 50, W::kWhite, {0.0f, 350.0f}, {840.0f, 80.0f});
  W::Label(panel, "Hint", Localize("It is also your channel's name and how the leaderboard shows you."), 30,
           CollectionWidgets::kMist, {0.0f, 200.0f}, {780.0f, 110.0f}, engine::TextAnchor::MiddleCenter, false);

  engine::GameObject& field = W::Node(panel, "Field", {0.0f, 40.0f}, {760.0f, 120.0f});
  auto& rename = field.AddComponent<PlayerRenameUI>();
  W::Tint(field, "Box", W::kCream, {0.0f, 0.0f}, {760.0f, 120.0f}).SetRaycastTarget(true);
  rename.m_NameText = &W::Label(field, "Name", "", 46, W::kInk, {-50.0f, 0.0f}, {620.0f, 100.0f});
  W::KitButton(field, "Edit", "Edit", kit::ButtonStyle::Secondary, {310.0f, 0.0f}, {130.0f, 96.0f},
                [&rename] { rename.OnEditNameButtonPress(); });
  // The whole box opens the keyboard too.
  field.AddComponent<engine::Button>().onClick.AddListener([&rename] { rename.OnEditNameButtonPress(); });
  rename.m_ErrorText = &W::Label(panel, "Error", "", 30, CollectionWidgets::kRed, {0.0f, -70.0f}, {800.0f, 60.0f});
  rename.m_ErrorText->gameObject().SetActive(false);
  rename.m_UpdatingText =
      &W::Label(panel, "Updating", Localize("Updating..."), 30, CollectionWidgets::kMist, {0.0f, -130.0f}, {600.0f, 50.0f})
           .gameObject();
  rename.m_UpdatingText->SetActive(false);
  rename.m_StartNameScreen = &screen;
  screen.m_RenameUI = &rename;
  W::KitButton(panel, "Confirm", "Confirm", kit::ButtonStyle::Primary, {0.0f, -280.0f}, {420.0f, 120.0f},
                [&screen] { screen.OnPressConfirmName(); });

  engine::GameObject& confirm = W::Blocker(group, "ConfirmGroup", 0.6f);
  engine::GameObject& box = W::Node(confirm, "Panel", {0.0f, 60.0f}, {820.0f, 560.0f});
  W::Tint(box, "Back", CollectionWidgets::kNight, {0.0f, 0.0f}, {820.0f, 560.0f});
  W::Label(box, "Question", Localize("Your shop will be called"), 36, CollectionWidgets::kMist, {0.0f, 180.0f},
           {760.0f, 60.0f});
  screen.m_ConfirmName = &W::Label(box, "Name", "", 50, W::kGold, {0.0f, 70.0f}, {760.0f, 80.0f});
  W::KitButton(box, "No", "No", kit::ButtonStyle::Secondary, {-190.0f, -150.0f}, {300.0f, 110.0f},
                [&screen] { screen.OnPressConfirmScreenNo(); });
  W::KitButton(box, "Yes", "Yes", kit::ButtonStyle::Primary, {190.0f, -150.0f}, {300.0f, 110.0f},
                [&screen] { screen.OnPressConfirmScreenYes(); });
  screen.m_ConfirmGroup = &confirm;
  confirm.SetActive(false);
  group.SetActive(false);
  return screen;
}
