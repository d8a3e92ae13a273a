#pragma once

#include <functional>
#include <string>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"
#include "engine/ui/TextAnchor.h"
#include "game/scene/kit/KitButton.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The drawing helpers of the economy's screens: every piece is placed by its centre relative to its parent's
// centre (canvas units, y up), so a builder reads like the layout it draws.
class EconomyWidgets {
 public:
  static constexpr engine::Color kInk{0.16f, 0.10f, 0.05f, 1.0f};
  static constexpr engine::Color kCream{1.0f, 0.97f, 0.88f, 1.0f};
  static constexpr engine::Color kGold{1.0f, 0.84f, 0.30f, 1.0f};
  static constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

  static engine::GameObject& Node(engine::GameObject& parent, const std::string& name, engine::Vector2 centre,
                                  engine::Vector2 size);
  // Fills the parent's rectangle.
  static engine::GameObject& Layer(engine::GameObject& parent, const std::string& name);
  static engine::Image& Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                engine::Vector2 centre, engine::Vector2 size);
  static engine::Image& Tint(engine::GameObject& parent, const std::string& name, engine::Color color,
                             engine::Vector2 centre, engine::Vector2 size);
  static engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                             float fontSize, engine::Color color, engine::Vector2 centre, engine::Vector2 size,
                             engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = true);
  // A pressable picture with an optional caption; the caption is returned through `caption` when asked.
  static engine::Button& PushButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                    const std::string& text, engine::Vector2 centre, engine::Vector2 size,
                                    std::function<void()> onClick, engine::Text** caption = nullptr);
  // The interface kit's pill button with a label term, placed by its centre.
  static engine::Button& KitButton(engine::GameObject& parent, const std::string& name, const std::string& term,
                                   kit::ButtonStyle style, engine::Vector2 centre, engine::Vector2 size,
                                   std::function<void()> onClick);
  // A modal panel of the kit: the dimmed backdrop that swallows taps (returned: the screen's root group), and
  // in it a panel of `size` with a title bar; the title bar's close button runs `onClose` when given.
  struct Modal {
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;
  };
  static Modal KitModal(engine::GameObject& parent, const std::string& name, const std::string& titleTerm,
                        engine::Vector2 centre, engine::Vector2 size, std::function<void()> onClose);
  // A full-screen layer that swallows taps (modal panels).
  static engine::GameObject& Blocker(engine::GameObject& parent, const std::string& name, float alpha);
};
