#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Affine2.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace engine {

class World;
class GameObject;
class Canvas;
class Camera;

// A line of text placed in its graphic's own space: `topLeft` is where the line starts, y up, so the first
// baseline lies one line height below it.
struct PlacedTextLine {
  Vector2 topLeft{};
  TextLine line;
};

// One thing to draw, already resolved: where (its rectangle and the map to canvas space), in which colour with
// every canvas group's alpha applied, clipped to which area, and what (a sprite with its fill, or text lines).
struct UiDrawItem {
  enum class Kind { Image, Text } kind = Kind::Image;
  const GameObject* object = nullptr;
  Rect localRect{};
  Affine2 toCanvas{};
  std::array<Vector2, 4> corners{};  // canvas space: bottom-left, top-left, top-right, bottom-right
  Color color{};
  std::optional<Rect> clip;  // canvas space, from the rect masks above
  const Canvas* canvas = nullptr;
  // On a world-space canvas "canvas space" is that canvas object's own space: its Transform places it in the
  // world and the camera shows it.
  bool worldSpace = false;
  // The camera that shows a world-space canvas (the main one, found once per list), or null.
  const Camera* camera = nullptr;
  // Image
  std::string sprite;
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // Text
  std::string font;
  TextAnchor alignment = TextAnchor::UpperLeft;
  std::vector<PlacedTextLine> lines;
};

// What the window draws, in order: world-space canvases first (the world layer lies behind the screen's UI),
// then screen-space ones, each group by sorting order and then the order they were made; each canvas walked
// parent before children, siblings in order. Inactive objects, disabled graphics and what is fully transparent
// are left out.
class UiDrawList {
 public:
  [[nodiscard]] static std::vector<UiDrawItem> Build(World& world);
  // The same into a list kept from the last frame, so its room is reused.
  static void Build(World& world, std::vector<UiDrawItem>& out);
  // Text lines placed by the text's alignment in its rectangle.
  [[nodiscard]] static std::vector<PlacedTextLine> PlaceLines(const Text& text, const Rect& localRect);
};

}  // namespace engine
