/*
 * Flattens the canvases of a world into a list of draw items in painting order. Build takes the
 * canvases from Canvas::DrawOrder and starts one Walk per canvas; Visit recurses through its
 * objects, handing frame, alpha and clip down, and Add turns a graphic into a finished item. Text
 * goes through PlaceLines, which stacks its lines inside the rectangle. Items hold raw pointers to
 * objects, canvases and the camera, so a list is good only while those still exist.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"

namespace engine {

namespace {

struct Walk {
  std::vector<UiDrawItem>& out;
  const Canvas* canvas;
  const Camera* camera;

  // Alpha and clip are copies, so what a group or mask changes here reaches this object's subtree
  // but not its siblings. An inactive or destroyed object ends the walk for everything below it.
  void Visit(const GameObject& obj, const UiFrame& frame, float alpha, std::optional<Rect> clip) {
    if (!obj.activeSelf() || obj.destroyed()) return;
    if (const auto* g = obj.GetComponent<CanvasGroup>(); g && g->enabled())
      alpha = g->ignoreParentGroups() ? g->alpha() : alpha * g->alpha();
    // Children are visited even at alpha 0, because a group below with ignoreParentGroups starts
    // again from its own alpha.
    if (frame.hasRect && alpha > 0.0f)
      for (const auto& c : obj.components()) {
        const auto* graphic = ComponentCast<Graphic>(c.get());
        if (graphic == nullptr || !graphic->enabled()) continue;
        Add(*graphic, frame, alpha, clip);
      }
    // A mask clips what lies below it, not its own picture.
    if (const auto* mask = obj.GetComponent<RectMask>(); mask && mask->enabled() && frame.hasRect)
      clip = clip ? Rect::Intersect(*clip, frame.CanvasBounds()) : frame.CanvasBounds();
    for (const GameObject* child : obj.children()) Visit(*child, UiFrame::Child(*child, frame), alpha, clip);
  }

  void Add(const Graphic& graphic, const UiFrame& frame, float alpha, const std::optional<Rect>& clip) {
    // A colour alpha of 0.8 under a group alpha of 0.5 gives 0.4.
    const Color colour = graphic.color().WithAlpha(graphic.color().a * alpha);
    if (colour.a <= 0.0f) return;
    UiDrawItem item;
    item.object = &graphic.gameObject();
    item.localRect = frame.rect;
    item.toCanvas = frame.toCanvas;
    const Rect& r = frame.rect;
    item.corners = {frame.toCanvas.Apply({r.xMin(), r.yMin()}), frame.toCanvas.Apply({r.xMin(), r.yMax()}),
                    frame.toCanvas.Apply({r.xMax(), r.yMax()}), frame.toCanvas.Apply({r.xMax(), r.yMin()})};
    item.color = colour;
    item.clip = clip;
    item.canvas = canvas;
    item.worldSpace = canvas->renderMode() == CanvasRenderMode::WorldSpace;
    if (item.worldSpace) item.camera = camera;
    if (const auto* image = ComponentCast<Image>(&graphic)) {
      item.kind = UiDrawItem::Kind::Image;
      item.sprite = image->sprite();
      item.imageType = image->type();
      item.fillMethod = image->fillMethod();
      item.fillAmount = image->fillAmount();
      item.fillOrigin = image->fillOrigin();
      item.fillClockwise = image->fillClockwise();
      item.preserveAspect = image->preserveAspect();
    } else if (const auto* text = ComponentCast<Text>(&graphic)) {
      item.kind = UiDrawItem::Kind::Text;
      item.font = text->font();
      item.alignment = text->alignment();
      item.lines = UiDrawList::PlaceLines(*text, item.localRect);
      // Runs carry their own colours, so the group alpha has to be multiplied into these copies as
      // well.
      for (PlacedTextLine& l : item.lines)
        for (TextRun& run : l.line.runs) run.color.a *= alpha;
    } else {
      return;  // a graphic kind the window does not know
    }
    out.push_back(std::move(item));
  }
};

}  // namespace

std::vector<PlacedTextLine> UiDrawList::PlaceLines(const Text& text, const Rect& localRect) {
  std::vector<PlacedTextLine> placed;
  const auto lines = text.LinesIn(localRect);
  float total = 0.0f;
  for (const TextLine& l : lines) total += l.height;
  float y = localRect.yMax() - (localRect.height - total) * VerticalFraction(text.alignment());
  for (const TextLine& l : lines) {
    const float x = localRect.x + (localRect.width - l.width) * HorizontalFraction(text.alignment());
    placed.push_back(PlacedTextLine{{x, y}, l});
    y -= l.height;
  }
  return placed;
}

std::vector<UiDrawItem> UiDrawList::Build(World& world) {
  std::vector<UiDrawItem> items;
  Build(world, items);
  return items;
}

void UiDrawList::Build(World& world, std::vector<UiDrawItem>& out) {
  out.clear();
  const auto canvases = Canvas::DrawOrder(world);
  const Camera* camera = nullptr;
  if (std::any_of(canvases.begin(), canvases.end(),
                  [](const Canvas* c) { return c->renderMode() == CanvasRenderMode::WorldSpace; }))
    camera = Camera::Main(world);
  for (const Canvas* c : canvases) {
    const GameObject* parent = c->gameObject().parent();
    Walk walk{out, c, camera};
    // Visit applies the canvas object's own group, so the starting alpha covers the groups from
    // its parent upward; starting from the object itself would count its group twice.
    walk.Visit(c->gameObject(), UiFrame::Root(c->gameObject()), parent ? CanvasGroup::EffectiveAlpha(*parent) : 1.0f,
               std::nullopt);
  }
}

}  // namespace engine
