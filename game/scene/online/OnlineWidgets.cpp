#include "game/scene/online/OnlineWidgets.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Localize.h"

namespace OnlineWidgets {

engine::Color Rgb(unsigned hex, float alpha) {
  return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
          static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

engine::GameObject& Group(engine::World& world, engine::GameObject& parent, const std::string& name) {
  engine::GameObject& object = world.CreateObject(name, &parent);
  object.AddComponent<engine::RectTransform>().Stretch();
  return object;
}

engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 centre, engine::Vector2 size) {
  auto* rt = object.GetComponent<engine::RectTransform>();
  if (rt == nullptr) rt = &object.AddComponent<engine::RectTransform>();
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(centre);
  return *rt;
}

engine::Image& Picture(engine::World& world, engine::GameObject& parent, const std::string& name,
                       const std::string& sprite, engine::Vector2 centre, engine::Vector2 size) {
  engine::GameObject& object = world.CreateObject(name, &parent);
  Place(object, centre, size);
  auto& image = object.AddComponent<engine::Image>();
  image.SetSprite(sprite);
  image.SetRaycastTarget(false);
  return image;
}

engine::Image& Tint(engine::World& world, engine::GameObject& parent, const std::string& name, engine::Color color) {
  engine::GameObject& object = world.CreateObject(name, &parent);
  object.AddComponent<engine::RectTransform>().Stretch();
  auto& image = object.AddComponent<engine::Image>();
  image.SetColor(color);
  return image;  // catches the taps meant for what lies below
}

engine::Text& Label(engine::World& world, engine::GameObject& parent, const std::string& name, const std::string& text,
                    engine::Vector2 centre, engine::Vector2 size, float fontSize, engine::Color color) {
  engine::GameObject& object = world.CreateObject(name, &parent);
  Place(object, centre, size);
  auto& label = object.AddComponent<engine::Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.SetAlignment(engine::TextAnchor::MiddleCenter);
  label.SetRaycastTarget(false);
  return label;
}

engine::GameObject& TextButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                               const std::string& sprite, const std::string& text, engine::Vector2 centre,
                               engine::Vector2 size) {
  engine::GameObject& object = world.CreateObject(name, &parent);
  Place(object, centre, size);
  auto& image = object.AddComponent<engine::Image>();
  image.SetSprite(sprite);
  image.SetType(engine::ImageType::Sliced);
  object.AddComponent<engine::Button>();
  Label(world, object, "Text", Localize(text), {0.0f, 4.0f}, size, size.y * 0.42f, Rgb(0xffffff));
  return object;
}

}  // namespace OnlineWidgets
