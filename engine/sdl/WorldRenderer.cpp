#include "engine/sdl/WorldRenderer.h"

#include <algorithm>
#include <array>
#include <vector>

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/QuadDrawing.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/ui/Camera.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/Transform.h"

namespace engine::sdl {

namespace {

struct Projected {
  PixelQuad quad;
  float depth;
  const MeshRenderer* renderer;
};

}  // namespace

int WorldRenderer::Draw(World& world, const Letterbox& box) {
  const Camera* camera = Camera::Main(world);
  if (camera == nullptr) return 0;
  std::vector<Projected> visible;
  for (const MeshRenderer* mesh : world.FindComponents<MeshRenderer>()) {
    if (!mesh->enabled() || !mesh->material()) continue;
    const auto* t = mesh->gameObject().GetComponent<Transform>();
    if (t == nullptr) continue;
    // Bottom-left, top-left, top-right, bottom-right of the unit quad.
    static constexpr std::array<Vector3, 4> kCorners{{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}}};
    Projected p{{}, 0.0f, mesh};
    bool inFront = true;
    for (size_t i = 0; i < 4; ++i) {
      const Vector3 v = camera->WorldToViewportPoint(t->TransformPoint(kCorners[i]));
      inFront = inFront && v.z > camera->nearClip() && v.z < camera->farClip();
      p.quad[i] = {box.x + v.x * box.width, box.y + (1.0f - v.y) * box.height};
      p.depth += v.z * 0.25f;
    }
    if (inFront) visible.push_back(p);
  }
  std::stable_sort(visible.begin(), visible.end(), [](const Projected& a, const Projected& b) { return a.depth > b.depth; });
  const SDL_Rect clip{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width), static_cast<int>(box.height)};
  SDL_RenderSetClipRect(renderer_, &clip);
  for (const Projected& p : visible) {
    const Material& m = *p.renderer->material();
    const std::string& property = m.mainTextureProperty();
    const std::string sprite = property.empty() ? std::string() : m.GetTexture(property);
    const SpriteCache::Sprite& s = sprite.empty() ? sprites_->White() : sprites_->Get(sprite);
    const Vector2 offset = property.empty() ? Vector2{} : m.GetTextureOffset(property);
    const Vector2 scale = property.empty() ? Vector2{1, 1} : m.GetTextureScale(property);
    // Texture space runs down from the top, the material's offset up from the bottom.
    const Vector2 uvMin{offset.x, 1.0f - (offset.y + scale.y)};
    const Vector2 uvMax{offset.x + scale.x, 1.0f - offset.y};
    DrawTexturedQuad(renderer_, s.texture, p.quad, uvMin, uvMax, m.color());
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  return static_cast<int>(visible.size());
}

}  // namespace engine::sdl
