#pragma once

#include <string>

#include "engine/ui/Color.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class CardUI;

// Builds a card widget's object tree on the generated card art (512×716 card pixels, origin top left, as the
// sprite guide lays it out) and wires its CardUI. Drawing order, bottom to top: background, frame, the normal
// layout (picture in the window, texts on the banner and the panel) or the champion layout (the large picture
// with its name), the foil sheen, the sold overlay; the card's back covers it all when the card is locked.
class GalleryCardBuilder {
 public:
  static constexpr float kCardWidth = 512.0f;
  static constexpr float kCardHeight = 716.0f;

  static CardUI& Build(engine::GameObject& parent, const std::string& name);

  // A child placed by a rectangle in its parent's card pixels.
  static engine::RectTransform& Place(engine::GameObject& object, float x, float y, float w, float h);
  static engine::GameObject& Child(engine::GameObject& parent, const std::string& name, float x, float y, float w,
                                   float h);
  static engine::Image& AddImage(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                 float x, float y, float w, float h);
  static engine::Text& AddText(engine::GameObject& parent, const std::string& name, float size, engine::Color color,
                               engine::TextAnchor alignment, float x, float y, float w, float h);
};
