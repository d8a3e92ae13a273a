/*
 * Draws rounded boxes by tinting four turned copies of one corner picture and two crossing bars,
 * and adds shadow, gloss and tap areas. The corner radius is worked out once, when the box is
 * built, from the size its parent has at that moment, so size the parent first. The visible pieces
 * have taps switched off, and MakeTapArea is what switches them on for an object.
 */
#include "game/scene/kit/KitShape.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitLayout.h"

namespace kit {

namespace {

constexpr float kSeam = 1.0f;

engine::Image& Piece(engine::GameObject& box, const std::string& name, const std::string& sprite, engine::Color color) {
  engine::GameObject& object = Node(box, name);
  auto& image = object.AddComponent<engine::Image>();
  image.SetSprite(sprite);
  image.SetColor(color);
  image.SetRaycastTarget(false);
  return image;
}

// The four corners and two bars of a box of radius r.
void Pieces(engine::GameObject& box, const std::string& corner, float r, engine::Color color) {
  // The corner picture is the top-right one; the others are the same turned about their centres.
  struct Corner {
    const char* name;
    engine::Vector2 anchor;
    engine::Vector2 towardsInside;
    float turn;
  };
  const Corner corners[] = {{"TR", {1, 1}, {-1, -1}, 0.0f},
                            {"TL", {0, 1}, {1, -1}, 90.0f},
                            {"BL", {0, 0}, {1, 1}, 180.0f},
                            {"BR", {1, 0}, {-1, 1}, 270.0f}};
  if (!corner.empty()) {
    for (const Corner& c : corners) {
      engine::Image& image = Piece(box, c.name, corner, color);
      engine::RectTransform& rt = *image.gameObject().GetComponent<engine::RectTransform>();
      rt.SetAnchors(c.anchor, c.anchor);
      // The picture turns about its pivot, so a central pivot keeps each square in its own corner.
      rt.SetPivot({0.5f, 0.5f});
      // One unit larger towards the bars, so no hairline of what lies behind shows where the pieces meet.
      rt.SetSizeDelta({r + kSeam, r + kSeam});
      // With r = 30 the piece is 31 wide and its centre lies 15.5 in from both edges, so its outer
      // sides touch the box's edges and the extra unit overlaps the bars.
      rt.SetAnchoredPosition({c.towardsInside.x * (r + kSeam) * 0.5f, c.towardsInside.y * (r + kSeam) * 0.5f});
      rt.SetLocalEulerAngles({0.0f, 0.0f, c.turn});
    }
  }
  engine::Image& across = Piece(box, "H", "", color);
  Band(across.gameObject(), r, r, 0.0f);
  engine::Image& down = Piece(box, "V", "", color);
  Band(down.gameObject(), 0.0f, 0.0f, r);
}

float FitRadius(const engine::GameObject& box, float radius) {
  const auto* rt = box.GetComponent<engine::RectTransform>();
  if (rt == nullptr) return radius;
  const engine::Rect r = rt->rect();
  const float limit = std::min(r.width, r.height) * 0.5f;
  // A radius over half the shorter side would give the bars a negative size. A box with no size
  // yet sets no limit, so the radius is kept as asked.
  return limit > 0.0f ? std::min(radius, limit) : radius;
}

}  // namespace

engine::GameObject& RoundBox(engine::GameObject& parent, const std::string& name, float radius, engine::Color color,
                             float inset) {
  engine::GameObject& box = Node(parent, name);
  Fill(box, inset);
  // Fill comes first because the fit reads the inset size: a 64 unit parent inset by 5 gives 54,
  // so a radius of at most 27.
  Pieces(box, "kit_corner", FitRadius(box, radius), color);
  return box;
}

void SetBoxColor(engine::GameObject& box, engine::Color color) {
  // Replaces the alpha too, and reaches direct children only; a child without a picture is
  // skipped.
  for (engine::GameObject* piece : box.children())
    if (auto* image = piece->GetComponent<engine::Image>()) image->SetColor(color);
}

engine::GameObject& DropShadow(engine::GameObject& parent, float radius, float drop) {
  engine::GameObject& shadow = RoundBox(parent, "Shadow", radius, color::kShadow);
  shadow.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -drop});
  return shadow;
}

engine::GameObject& Gloss(engine::GameObject& parent, float side) {
  engine::GameObject& gloss = Node(parent, "Gloss");
  auto& rt = Fill(gloss);
  rt.SetAnchors({0.0f, 0.52f}, {1.0f, 1.0f});
  rt.SetSizeDelta({-2.0f * side, -10.0f});
  rt.SetAnchoredPosition({0.0f, -3.0f});
  auto& image = gloss.AddComponent<engine::Image>();
  image.SetSprite("kit_gloss");
  image.SetColor(color::kHighlight);
  image.SetRaycastTarget(false);
  return gloss;
}

void MakeTapArea(engine::GameObject& object) {
  // An image already on the object is reused and turned fully transparent, so call this on a root
  // without a picture of its own.
  auto& hit = object.GetComponent<engine::Image>() != nullptr ? *object.GetComponent<engine::Image>()
                                                              : object.AddComponent<engine::Image>();
  hit.SetColor({1, 1, 1, 0});
  hit.SetRaycastTarget(true);
}

}  // namespace kit
