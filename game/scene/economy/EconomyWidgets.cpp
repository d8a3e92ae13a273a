/*
 * Small factories that the economy builders call to create interface objects. Node and Layer make
 * the bare rectangles, and the pictures, labels and simple buttons add their components on top of
 * those. KitButton and KitModal wrap the shared interface kit and only add placement and
 * callbacks. The created objects belong to the parent's world, so callers receive references and
 * pointers, not ownership.
 */
#include "game/scene/economy/EconomyWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scene/kit/KitPanel.h"

// Anchors and pivot all sit in the middle, which makes the anchored position the offset between
// the two centres and the size delta the plain size. A node at zero is centred in its parent,
// whatever the parent's size.
engine::GameObject& EconomyWidgets::Node(engine::GameObject& parent, const std::string& name, engine::Vector2 centre,
                                         engine::Vector2 size) {
  engine::GameObject& object = parent.world().CreateObject(name, &parent);
  auto& rt = object.AddComponent<engine::RectTransform>();
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetPivot({0.5f, 0.5f});
  rt.SetAnchoredPosition(centre);
  rt.SetSizeDelta(size);
  return object;
}

engine::GameObject& EconomyWidgets::Layer(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& object = parent.world().CreateObject(name, &parent);
  object.AddComponent<engine::RectTransform>().Stretch();
  return object;
}

engine::Image& EconomyWidgets::Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                       engine::Vector2 centre, engine::Vector2 size) {
  auto& image = Node(parent, name, centre, size).AddComponent<engine::Image>();
  image.SetSprite(sprite);
  // Pictures and labels let taps through, so an icon or caption laid over a button does not block
  // its press.
  image.SetRaycastTarget(false);
  return image;
}

engine::Image& EconomyWidgets::Tint(engine::GameObject& parent, const std::string& name, engine::Color color,
                                    engine::Vector2 centre, engine::Vector2 size) {
  engine::Image& image = Picture(parent, name, "", centre, size);
  image.SetColor(color);
  return image;
}

engine::Text& EconomyWidgets::Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                                    float fontSize, engine::Color color, engine::Vector2 centre, engine::Vector2 size,
                                    engine::TextAnchor alignment, bool bold) {
  auto& label = Node(parent, name, centre, size).AddComponent<engine::Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.SetAlignment(alignment);
  label.SetRaycastTarget(false);
  if (bold) label.SetFont("Bold");
  return label;
}

engine::Button& EconomyWidgets::PushButton(engine::GameObject& parent, const std::string& name,
                                           const std::string& sprite, const std::string& text, engine::Vector2 centre,
                                           engine::Vector2 size, std::function<void()> onClick,
                                           engine::Text** caption) {
  engine::GameObject& object = Node(parent, name, centre, size);
  // Built from Node instead of Picture, because Picture turns the raycast target off and a button
  // has to receive taps.
  auto& image = object.AddComponent<engine::Image>();
  image.SetSprite(sprite);
  auto& button = object.AddComponent<engine::Button>();
  // An empty callback is skipped, since calling an empty std::function throws.
  if (onClick) button.onClick.AddListener(std::move(onClick));
  // A caller that asks for the caption gets a label even when the text is empty, so it can be
  // filled in later.
  if (!text.empty() || caption != nullptr) {
    // The label scales with the button: for a size of 70 by 70 the font is 25.2, the offset 2.8
    // upwards and the text box 46 by 49.
    engine::Text& label = Label(object, "Label", text, size.y * 0.36f, kWhite, {0.0f, size.y * 0.04f},
                                {size.x - 24.0f, size.y * 0.7f});
    // Written only when a label was made; a caller's pointer is never set to null here.
    if (caption != nullptr) *caption = &label;
  }
  return button;
}

engine::GameObject& EconomyWidgets::Blocker(engine::GameObject& parent, const std::string& name, float alpha) {
  engine::GameObject& layer = Layer(parent, name);
  auto& shade = layer.AddComponent<engine::Image>();
  shade.SetColor({0.02f, 0.01f, 0.05f, alpha});
  shade.SetRaycastTarget(true);  // taps stop here
  return layer;
}

engine::Button& EconomyWidgets::KitButton(engine::GameObject& parent, const std::string& name, const std::string& term,
                                          kit::ButtonStyle style, engine::Vector2 centre, engine::Vector2 size,
                                          std::function<void()> onClick) {
  engine::Button& button = kit::Button(parent, name, term, style, size);
  // The kit takes a size but no position, so the place is set afterwards.
  if (auto* rt = button.gameObject().GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition(centre);
  if (onClick) button.onClick.AddListener(std::move(onClick));
  return button;
}

EconomyWidgets::Modal EconomyWidgets::KitModal(engine::GameObject& parent, const std::string& name,
                                               const std::string& titleTerm, engine::Vector2 centre,
                                               engine::Vector2 size, std::function<void()> onClose) {
  engine::GameObject& root = kit::Backdrop(parent, name);
  kit::PanelParts panel = kit::Panel(root, "Panel", size);
  panel.root->GetComponent<engine::RectTransform>()->SetAnchoredPosition(centre);
  // Whether there is a close button depends on the callback, so this test has to come before the
  // callback is moved away below.
  kit::TitleBarParts bar = kit::TitleBar(*panel.root, titleTerm, static_cast<bool>(onClose));
  if (bar.close != nullptr && onClose) bar.close->onClick.AddListener(std::move(onClose));
  // The root is for showing and hiding the whole modal, the panel for adding content to it.
  return {&root, panel.root};
}
