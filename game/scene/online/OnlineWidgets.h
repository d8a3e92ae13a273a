#pragma once

#include <string>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace engine {
class World;
class GameObject;
class Image;
class Text;
class RectTransform;
}  // namespace engine

// Small placing helpers of the online screens over the interface kit.
namespace OnlineWidgets {

engine::GameObject& Group(engine::World& world, engine::GameObject& parent, const std::string& name);
// A child placed by its centre relative to the parent's centre.
engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 centre, engine::Vector2 size);
engine::Image& Picture(engine::World& world, engine::GameObject& parent, const std::string& name,
                       const std::string& sprite, engine::Vector2 centre, engine::Vector2 size);
engine::Image& Tint(engine::World& world, engine::GameObject& parent, const std::string& name, engine::Color color);
// A kit panel centred at `centre`, with a title bar when a title term is given; returns its root.
engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, engine::Vector2 centre,
                          engine::Vector2 size, const std::string& titleTerm = "");
// A text in the kit's style for its size: light on dark surfaces, ink on panels.
engine::Text& Label(engine::World& world, engine::GameObject& parent, const std::string& name, const std::string& text,
                    engine::Vector2 centre, engine::Vector2 size, float fontSize, engine::Color color);
engine::GameObject& TextButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                               const std::string& sprite, const std::string& text, engine::Vector2 centre,
                               engine::Vector2 size);

engine::Color Rgb(unsigned hex, float alpha = 1.0f);

}  // namespace OnlineWidgets
