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

// Small drawing helpers of the online screens, until they move onto the shared interface kit.
namespace OnlineWidgets {

engine::GameObject& Group(engine::World& world, engine::GameObject& parent, const std::string& name);
// A child placed by its centre relative to the parent's centre.
engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 centre, engine::Vector2 size);
engine::Image& Picture(engine::World& world, engine::GameObject& parent, const std::string& name,
                       const std::string& sprite, engine::Vector2 centre, engine::Vector2 size);
engine::Image& Tint(engine::World& world, engine::GameObject& parent, const std::string& name, engine::Color color);
engine::Text& Label(engine::World& world, engine::GameObject& parent, const std::string& name, const std::string& text,
                    engine::Vector2 centre, engine::Vector2 size, float fontSize, engine::Color color);
engine::GameObject& TextButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                               const std::string& sprite, const std::string& text, engine::Vector2 centre,
                               engine::Vector2 size);

engine::Color Rgb(unsigned hex, float alpha = 1.0f);

}  // namespace OnlineWidgets
