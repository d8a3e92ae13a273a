/*
 * Builds a hidden modal prompt from kit parts and hands back pointers to what a caller has to wire
 * or fill. Prompt itself attaches no click listeners, so callers connect the buttons and switch
 * the root on. HideAfter is a separate step that can be applied to a prompt's root.
 */
#include "game/scene/menus/MenuPrompt.h"

#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/scene/kit/KitButton.h"
#include "game/scene/kit/KitLayout.h"
#include "game/scene/kit/KitPanel.h"
#include "game/scene/kit/KitText.h"

PromptParts Prompt(engine::GameObject& parent, const std::string& name, const std::string& titleTerm,
                   const std::string& bodyTerm, const std::string& firstTerm, const std::string& secondTerm,
                   bool firstIsDanger, engine::Vector2 size) {
  PromptParts parts;
  engine::GameObject& root = kit::Backdrop(parent, name);
  parts.root = &root;
  kit::PanelParts panel = kit::Panel(root, "Panel", size);
  kit::TitleBarParts bar = kit::TitleBar(*panel.root, titleTerm, true);
  parts.close = bar.close;
  parts.content = panel.content;
  engine::GameObject& bodyBox = kit::Node(*panel.content, "BodyBox");
  kit::Band(bodyBox, kit::kTitleBarHeight, 190.0f, 20.0f);
  parts.body = &kit::AddText(bodyBox, "Body", bodyTerm, kit::TextStyle::Body);
  engine::GameObject& buttons = kit::Node(*panel.content, "Buttons");
  kit::Band(buttons, size.y - 72.0f - 180.0f, 10.0f, 0.0f);
  const kit::ButtonStyle firstStyle = firstIsDanger ? kit::ButtonStyle::Danger : kit::ButtonStyle::Primary;
  if (secondTerm.empty()) {
    parts.first = &kit::Button(buttons, "First", firstTerm, firstStyle, {460, 140});
  } else {
    // With the default width of 900 each button gets (900 - 72 - 40) * 0.5 = 394. `first` goes to
    // kRight and `second` to kLeft.
    const float width = (size.x - 72.0f - 40.0f) * 0.5f;
    parts.second = &kit::Button(buttons, "Second", secondTerm, kit::ButtonStyle::Secondary, {width, 140});
    kit::Place(parts.second->gameObject(), kit::kLeft, {0, 0}, {width, 140});
    parts.first = &kit::Button(buttons, "First", firstTerm, firstStyle, {width, 140});
    kit::Place(parts.first->gameObject(), kit::kRight, {0, 0}, {width, 140});
  }
  root.SetActive(false);
  return parts;
}

void HideAfter(engine::GameObject& object, float seconds) {
  auto& animation = object.AddComponent<engine::Animation>();
  engine::AnimationClip clip("HideAfter", seconds);
  // Constant interpolation holds the value 1 until `seconds` and then steps to 0: with 2.0f the
  // object stays active for two seconds and then goes inactive.
  clip.Track("", engine::AnimatedProperty::Active,
             engine::AnimationCurve({{0.0f, 1.0f}, {seconds, 0.0f}}, engine::AnimationCurve::Interpolation::Constant));
  // The clip is moved away here, so the default is picked by name, which must match the clip's.
  animation.AddClip(std::move(clip));
  animation.SetDefaultClip("HideAfter", true);
}
