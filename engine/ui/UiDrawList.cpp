#include "engine/ui/UiDrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct Walk {
  std::vector<UiDrawItem>& out;
  const Canvas* canvas;

  void Visit(const GameObject& obj, float alpha, std::optional<Rect> clip) {
    if (!obj.activeSelf() || obj.destroyed()) return;
    if (const auto* g = obj.GetComponent<CanvasGroup>(); g && g->enabled())
      alpha = g->ignoreParentGroups() ? g->alpha() : alpha * g->alpha();
    const auto* rt = obj.GetComponent<RectTransform>();
    if (rt != nullptr && alpha > 0.0f)
      for (const auto& c : obj.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(c.get());
        if (graphic == nullptr || !graphic->enabled()) continue;
        Add(*graphic, *rt, alpha, clip);
      }
    // A mask clips what lies below it, not its own picture.
    if (const auto* mask = obj.GetComponent<RectMask>(); mask && mask->enabled() && rt != nullptr)
      clip = clip ? Rect::Intersect(*clip, mask->CanvasClipRect()) : mask->CanvasClipRect();
    for (const GameObject* child : obj.children()) Visit(*child, alpha, clip);
  }

  void Add(const Graphic& graphic, const RectTransform& rt, float alpha, const std::optional<Rect>& clip) {
    const Color colour = graphic.color().WithAlpha(graphic.color().a * alpha);
    if (colour.a <= 0.0f) return;
    UiDrawItem item;
    item.object = &graphic.gameObject();
    item.localRect = rt.rect();
    item.toCanvas = rt.LocalToCanvas();
    item.corners = rt.CanvasCorners();
    item.color = colour;
    item.clip = clip;
    item.canvas = canvas;
    item.worldSpace = canvas->renderMode() == CanvasRenderMode::WorldSpace;
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
      item.kind = UiDrawItem::Kind::Image;
      item.sprite = image->sprite();
      item.imageType = image->type();
      item.fillMethod = image->fillMethod();
      item.fillAmount = image->fillAmount();
      item.fillOrigin = image->fillOrigin();
      item.fillClockwise = image->fillClockwise();
      item.preserveAspect = image->preserveAspect();
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
      item.kind = UiDrawItem::Kind::Text;
      item.font = text->font();
      item.lines = UiDrawList::PlaceLines(*text, item.localRect);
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
  const auto lines = text.Lines();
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
  std::vector<const Canvas*> canvases;
  for (const Canvas* c : world.FindComponents<Canvas>())
    if (c->enabled() && c->isRootCanvas()) canvases.push_back(c);
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    const bool aWorld = a->renderMode() == CanvasRenderMode::WorldSpace;
    const bool bWorld = b->renderMode() == CanvasRenderMode::WorldSpace;
    if (aWorld != bWorld) return aWorld;
    return a->sortingOrder() < b->sortingOrder();
  });
  std::vector<UiDrawItem> items;
  for (const Canvas* c : canvases) {
    const GameObject* parent = c->gameObject().parent();
    Walk walk{items, c};
    walk.Visit(c->gameObject(), parent ? CanvasGroup::EffectiveAlpha(*parent) : 1.0f, std::nullopt);
  }
  return items;
}

}  // namespace engine
