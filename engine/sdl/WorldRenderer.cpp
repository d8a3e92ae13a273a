/*
 * Projects the world's mesh renderers to output quads and paints them back to front, so that
 * nearer ones cover farther ones. Collect builds the sorted list, one Draw paints such a list
 * inside the canvas area, and the other runs both steps. `drawn` and `only` are matched to quads
 * by index, so they belong to one collected list and lose their meaning once it is collected
 * again.
 */
#include "engine/sdl/WorldRenderer.h"

#include <algorithm>
#include <array>
#include <vector>

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/ui/Camera.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/Transform.h"

namespace engine::sdl {

void WorldRenderer::Collect(World& world, const Letterbox& box, std::vector<WorldQuad>& out) {
  out.clear();
  const Camera* camera = Camera::Main(world);
  if (camera == nullptr) return;
  for (const MeshRenderer* mesh : world.FindComponents<MeshRenderer>()) {
    if (!mesh->enabled() || !mesh->material()) continue;
    const auto* t = mesh->gameObject().GetComponent<Transform>();
    if (t == nullptr) continue;
    // Bottom-left, top-left, top-right, bottom-right of the unit quad.
    static constexpr std::array<Vector3, 4> kCorners{{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}}};
    WorldQuad q;
    q.renderer = mesh;
    bool inFront = true;
    for (size_t i = 0; i < 4; ++i) {
      const Vector3 v = camera->WorldToViewportPoint(t->TransformPoint(kCorners[i]));
      // One corner at or beyond either plane drops the whole quad: it is not cut at the plane.
      inFront = inFront && v.z > camera->nearClip() && v.z < camera->farClip();
      // Viewport y grows upwards and output y downwards. With box.y 100 and height 600, v.y 0.75
      // lands at 100 + 0.25 * 600 = 250.
      q.quad[i] = {box.x + v.x * box.width, box.y + (1.0f - v.y) * box.height};
      // Sums to the mean depth of the corners: z of 2, 2, 4 and 4 gives 3.
      q.depth += v.z * 0.25f;
    }
    if (!inFront) continue;
    const Material& m = *mesh->material();
    const std::string& property = m.mainTextureProperty();
    if (!property.empty()) q.sprite = m.GetTexture(property);
    const Vector2 offset = property.empty() ? Vector2{} : m.GetTextureOffset(property);
    const Vector2 scale = property.empty() ? Vector2{1, 1} : m.GetTextureScale(property);
    // Texture space runs down from the top, the material's offset up from the bottom.
    q.uvMin = {offset.x, 1.0f - (offset.y + scale.y)};
    // With offset.y 0.25 and scale.y 0.5, v runs from 1 - 0.75 = 0.25 at the top to 1 - 0.25 =
    // 0.75 at the bottom.
    q.uvMax = {offset.x + scale.x, 1.0f - offset.y};
    q.color = m.color();
    out.push_back(std::move(q));
  }
  // Stable, so quads of equal depth keep the order in which they were found and do not swap places
  // on the screen.
  std::stable_sort(out.begin(), out.end(), [](const WorldQuad& a, const WorldQuad& b) { return a.depth > b.depth; });
}

void WorldRenderer::Draw(const std::vector<WorldQuad>& quads, const Letterbox& box, const PixelRect* clip,
                         std::vector<DrawnBounds>* drawn, const std::vector<bool>* only) {
  const int x = static_cast<int>(box.x), y = static_cast<int>(box.y);
  PixelRect area{x, y, x + static_cast<int>(box.width), y + static_cast<int>(box.height)};
  if (clip != nullptr) area = area.Intersected(*clip);
  // Sized before the early return, so the caller finds an entry for each quad even when nothing is
  // drawn.
  if (drawn != nullptr) drawn->resize(quads.size());
  if (area.empty()) return;
  const SDL_Rect r{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
  SDL_RenderSetClipRect(renderer_, &r);
  for (size_t i = 0; i < quads.size(); ++i) {
    if (drawn != nullptr) DrawnBounds::Record(&(*drawn)[i]);
    // `only` needs at least as many entries as `quads`, as the index is not checked.
    if (only != nullptr && !(*only)[i]) continue;
    const WorldQuad& q = quads[i];
    const SpriteCache::Sprite& s = q.sprite.empty() ? sprites_->White() : sprites_->Get(q.sprite);
    DrawTexturedQuad(renderer_, s.texture, q.quad, q.uvMin, q.uvMax, q.color);
  }
  // The entries belong to the caller, so recording into them ends with this call.
  DrawnBounds::Record(nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

int WorldRenderer::Draw(World& world, const Letterbox& box) {
  std::vector<WorldQuad> quads;
  Collect(world, box, quads);
  Draw(quads, box, nullptr);
  return static_cast<int>(quads.size());
}

}  // namespace engine::sdl
