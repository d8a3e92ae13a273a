/*
 * Builds the form that asks for the shop's name and, inside it, a second panel that asks for
 * confirmation. PlayerRenameUI holds the name field with its messages, StartPlayerNameScreen holds
 * the form and the question, and each gets a pointer to the other. Editing goes to the first,
 * while Confirm, Yes and No go to the second. Both panels start hidden.
 */
#include "game/scene/collection/NameScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Localize.h"
#include "game/online/PlayerRenameUI.h"
#include "game/online/StartPlayerNameScreen.h"
#include "game/scene/economy/EconomyWidgets.h"
#include "game/scene/kit/KitButton.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitShape.h"
#include "game/scene/kit/KitText.h"

using W = EconomyWidgets;

namespace {

// A kit text of `style` in its own box on a panel.
engine::Text& BoxedText(engine::GameObject& panel, const char* name, const char* term, kit::TextStyle style,
                        engine::Vector2 centre, engine::Vector2 size) {
  // The text is a child of the box, so whoever wants to show or hide the whole box has to go
  // through the text's parent.
  return kit::AddText(W::Node(panel, name, centre, size), "Text", term, style);
}

}  // namespace

// The kit's modal panels, without a close button: the first run needs a name before the game goes on.
StartPlayerNameScreen& BuildNameScreen(engine::GameObject& canvas, StreamingChatScreen& chat) {
  engine::GameObject& root = W::Layer(canvas, "PlayerName");
  auto& screen = root.AddComponent<StartPlayerNameScreen>();
  // Only the address is kept, so the chat screen must outlive this one.
  screen.m_StreamingChatScreen = &chat;
  W::Modal modal = W::KitModal(root, "Screen", "Name your shop", {0.0f, 80.0f}, {900.0f, 820.0f}, {});
  engine::GameObject& group = *modal.root;
  engine::GameObject& panel = *modal.panel;
  screen.m_ScreenGroup = &group;
  BoxedText(panel, "Hint", "It is also your channel's name and how the leaderboard shows you.", kit::TextStyle::Body,
            {0.0f, 185.0f}, {780.0f, 110.0f});

  engine::GameObject& field = W::Node(panel, "Field", {0.0f, 40.0f}, {760.0f, 120.0f});
  auto& rename = field.AddComponent<PlayerRenameUI>();
  kit::RoundBox(field, "Box", 28.0f, kit::color::kPanelInset, 0.0f);
  kit::MakeTapArea(field);
  rename.m_NameText = &W::Label(field, "Name", "", 46, kit::color::kInk, {-50.0f, 0.0f}, {620.0f, 100.0f});
  W::KitButton(field, "Edit", "Edit", kit::ButtonStyle::Secondary, {310.0f, 0.0f}, {130.0f, 96.0f},
               [&rename] { rename.OnEditNameButtonPress(); });
  // The whole field opens the keyboard too.
  field.AddComponent<engine::Button>().onClick.AddListener([&rename] { rename.OnEditNameButtonPress(); });
  rename.m_ErrorText = &W::Label(panel, "Error", "", 30, kit::color::kError, {0.0f, -70.0f}, {800.0f, 60.0f});
  rename.m_ErrorText->gameObject().SetActive(false);
  // Stores the box around the text, not the text's own object, so that one SetActive switches
  // both.
  rename.m_UpdatingText =
      BoxedText(panel, "Updating", "Updating...", kit::TextStyle::Caption, {0.0f, -135.0f}, {600.0f, 50.0f})
          .gameObject()
          .parent();
  rename.m_UpdatingText->SetActive(false);
  // The link runs both ways and is complete only after the next line, so neither component should
  // be used before then.
  rename.m_StartNameScreen = &screen;
  screen.m_RenameUI = &rename;
  W::KitButton(panel, "Confirm", "Confirm", kit::ButtonStyle::Primary, {0.0f, -285.0f}, {420.0f, 120.0f},
               [&screen] { screen.OnPressConfirmName(); });

  // The question is a child of the form's group: it lies over the form and disappears with it when
  // the group is switched off.
  W::Modal question = W::KitModal(group, "ConfirmGroup", "Your shop will be called", {0.0f, 60.0f}, {820.0f, 560.0f}, {});
  engine::GameObject& box = *question.panel;
  // Left empty here, since the name is not known until the player has entered one.
  screen.m_ConfirmName = &W::Label(box, "Name", "", 54, {0.72f, 0.45f, 0.02f, 1.0f}, {0.0f, 40.0f}, {740.0f, 90.0f});
  W::KitButton(box, "No", "No", kit::ButtonStyle::Secondary, {-190.0f, -150.0f}, {300.0f, 110.0f},
               [&screen] { screen.OnPressConfirmScreenNo(); });
  W::KitButton(box, "Yes", "Yes", kit::ButtonStyle::Primary, {190.0f, -150.0f}, {300.0f, 110.0f},
               [&screen] { screen.OnPressConfirmScreenYes(); });
  screen.m_ConfirmGroup = question.root;
  // Switched off separately from the group, so that showing the form does not bring up the
  // question with it.
  question.root->SetActive(false);
  group.SetActive(false);
  return screen;
}
