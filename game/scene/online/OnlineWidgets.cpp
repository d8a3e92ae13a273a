/*
 * Translates the online screens' simple calls, with a sprite name, a font size, a colour, a centre
 * and a size, into the shared kit's widgets. Positions are measured from the parent's centre.
 * Sizes and colours passed to labels, and sprite names passed to buttons, act as hints that select
 * a kit style, so the result may differ from the literal value. Pictures are the exception and use
 * their sprite as given.
 */
#include "game/scene/online/OnlineWidgets.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Localize.h"
#include "game/scene/kit/KitButton.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitLayout.h"
#include "game/scene/kit/KitPanel.h"
#include "game/scene/kit/KitText.h"

namespace OnlineWidgets {

namespace {

// The kit's text style a size asks for.
kit::TextStyle StyleFor(float fontSize) {
  // Checked from the largest down, so the first match wins: 60 gives Title, 44 Heading, 38 Body
  // and 32 Caption. Label passes on only the style, so 36 and 40 come out alike.
  if (fontSize >= 58.0f) return kit::TextStyle::Title;
  if (fontSize >= 44.0f) return kit::TextStyle::Heading;
  if (fontSize >= 34.0f) return kit::TextStyle::Body;
  return kit::TextStyle::Caption;
}

// The name selects a style and is not loaded as a picture. "button_secondary" has no line of its
// own and, like an unknown name, ends at Secondary.
kit::ButtonStyle ButtonStyleFor(const std::string& sprite) {
  if (sprite == "button_primary") return kit::ButtonStyle::Primary;
  if (sprite == "button_accent") return kit::ButtonStyle::Accent;
  if (sprite == "button_gem") return kit::ButtonStyle::Gem;
  if (sprite == "button_danger" || sprite == "button_close") return kit::ButtonStyle::Danger;
  return kit::ButtonStyle::Secondary;
}

}  // namespace

engine::Color Rgb(unsigned hex, float alpha) {
  // Each pair of hex digits becomes a share of 255: 0x8a3fd6 gives 138, 63 and 214, or about 0.54,
  // 0.25 and 0.84. Alpha is passed through unchanged.
  return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
          static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

// The group stretches over its whole parent, so children placed from its centre are in effect
// placed from the parent's centre.
engine::GameObject& Group(engine::World& world, engine::GameObject& parent, const std::string& name) {
  engine::GameObject& object = world.CreateObject(name, &parent);
  object.AddComponent<engine::RectTransform>().Stretch();
  return object;
}

engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 centre, engine::Vector2 size) {
  // The object may already have a RectTransform, as a row from the leaderboard's BuildRow does;
  // that one is reused and its anchors are replaced.
  if (object.GetComponent<engine::RectTransform>() == nullptr) object.AddComponent<engine::RectTransform>();
  return kit::Place(object, kit::kCenter, centre, size);
}

engine::Image& Picture(engine::World& world, engine::GameObject& parent, const std::string& name,
                       const std::string& sprite, engine::Vector2 centre, engine::Vector2 size) {
  engine::GameObject& object = world.CreateObject(name, &parent);
  Place(object, centre, size);
  auto& image = object.AddComponent<engine::Image>();
  image.SetSprite(sprite);
  // Pictures are decoration, so they let taps through to a button that lies beneath them.
  image.SetRaycastTarget(false);
  return image;
}

engine::Image& Tint(engine::World& /*world*/, engine::GameObject& parent, const std::string& name, engine::Color color) {
  // The kit's modal backdrop: it dims and swallows the taps meant for what lies below.
  engine::GameObject& object = kit::Backdrop(parent, name);
  // The pointer is used without a check, so this relies on the kit's backdrop carrying its Image
  // on the returned object.
  auto* image = object.GetComponent<engine::Image>();
  // A see-through colour such as Rgb(0x0c0618, 0.6f) is dropped, alpha included, and the kit's own
  // dimming stays.
  if (color.a >= 1.0f) image->SetColor(color);  // an opaque fill keeps its own colour
  return *image;
}

engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, engine::Vector2 centre,
                          engine::Vector2 size, const std::string& titleTerm) {
  const kit::PanelParts panel = kit::Panel(parent, name, size);
  // kit::Panel is told only the size, so the centre is applied afterwards. The title bar is added
  // to the same root, and an empty title leaves it out.
  kit::Place(*panel.root, kit::kCenter, centre, size);
  if (!titleTerm.empty()) kit::TitleBar(*panel.root, titleTerm, false);
  return *panel.root;
}

// The text is shown as passed, so callers run Localize on it first. A changing text starts empty
// and is set later through the returned reference.
engine::Text& Label(engine::World& world, engine::GameObject& parent, const std::string& name, const std::string& text,
                    engine::Vector2 centre, engine::Vector2 size, float fontSize, engine::Color color) {
  engine::GameObject& object = world.CreateObject(name, &parent);
  Place(object, centre, size);
  auto& label = object.AddComponent<engine::Text>();
  kit::ApplyStyle(label, StyleFor(fontSize));
  // Light text stays on the dark and coloured surfaces it was asked for; the rest is the kit's ink.
  const bool light = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f > 0.6f;
  // The weighted brightness picks one of two kit colours, and the hue is lost: 0xffd36b comes to
  // about 0.83 and gets the light colour, while the purple 0x8a3fd6 comes to about 0.40 and
  // becomes ink.
  label.SetColor(light ? kit::color::kOnColor : kit::color::kInk);
  label.SetText(text);
  label.SetAlignment(engine::TextAnchor::MiddleCenter);
  return label;
}

engine::GameObject& TextButton(engine::World& /*world*/, engine::GameObject& parent, const std::string& name,
                               const std::string& sprite, const std::string& text, engine::Vector2 centre,
                               engine::Vector2 size) {
  engine::Button& button = sprite == "button_close" ? kit::CloseButton(parent, name)
                                                    : kit::Button(parent, name, text, ButtonStyleFor(sprite), size);
  // The close cross is made without a size, so this call gives it one and also puts either kind of
  // button at its centre.
  kit::Place(button.gameObject(), kit::kCenter, centre, size);
  return button.gameObject();
}

}  // namespace OnlineWidgets
