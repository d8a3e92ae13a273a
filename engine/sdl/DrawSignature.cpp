/*
 * Folds the fields that decide a thing's pixels into one 64-bit value, so that two frames can be
 * compared by comparing two numbers. Both overloads feed a Digest field by field and return its
 * final state, so the order of the calls is part of the result. The clip, the camera corners and
 * each text list go in behind a flag or a count, which keeps the fields after them from being
 * taken for theirs.
 */
#include "engine/sdl/DrawSignature.h"

#include <bit>
#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdl/WorldRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Transform.h"

namespace engine::sdl {

namespace {

class Digest {
 public:
  // The multiplier is odd and the shift-and-xor can be undone, so from the same state two
  // different words never give the same result; collisions can only build up over several words.
  Digest& Word(uint64_t v) {
    h_ = (h_ ^ v) * 0x9E3779B97F4A7C15ull;
    h_ ^= h_ >> 29;
    return *this;
  }
  // Takes the bits, not the value: 0.0 and -0.0 differ, which can cost a needless repaint but
  // never hides a change.
  Digest& Float(float v) { return Word(std::bit_cast<uint32_t>(v)); }
  Digest& Text(std::string_view s) { return Word(std::hash<std::string_view>{}(s)).Word(s.size()); }
  Digest& Pointer(const void* p) { return Word(reinterpret_cast<uintptr_t>(p)); }
  Digest& Point(Vector2 p) { return Float(p.x).Float(p.y); }
  Digest& Rectangle(const Rect& r) { return Float(r.x).Float(r.y).Float(r.width).Float(r.height); }
  Digest& Colour(const Color& c) { return Float(c.r).Float(c.g).Float(c.b).Float(c.a); }
  [[nodiscard]] uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 0x243F6A8885A308D3ull;
};

}  // namespace

uint64_t DrawSignature::Of(const UiDrawItem& item) {
  Digest d;
  d.Word(static_cast<uint64_t>(item.kind)).Pointer(item.canvas).Word(item.worldSpace ? 1 : 0);
  d.Rectangle(item.localRect).Colour(item.color);
  const Affine2& m = item.toCanvas;
  d.Float(m.a).Float(m.b).Float(m.c).Float(m.d).Float(m.tx).Float(m.ty);
  d.Word(item.clip ? 1 : 0);
  if (item.clip) d.Rectangle(*item.clip);
  if (item.canvas != nullptr) {
    d.Point(item.canvas->referenceSize());
    if (item.worldSpace) {
      // Where the camera shows the canvas: its corners on screen move when either moves.
      const auto* placed = item.canvas->gameObject().GetComponent<Transform>();
      const Camera* camera = item.camera;
      d.Word(placed != nullptr && camera != nullptr ? 1 : 0);
      if (placed != nullptr && camera != nullptr) {
        for (const Vector2 c : item.corners) {
          const Vector3 v = camera->WorldToViewportPoint(placed->TransformPoint({c.x, c.y, 0.0f}));
          d.Float(v.x).Float(v.y).Float(v.z);
        }
      }
    }
  }
  // Only the fields of the item's own kind go in, so text data left on an image changes nothing.
  if (item.kind == UiDrawItem::Kind::Image) {
    d.Text(item.sprite).Word(static_cast<uint64_t>(item.imageType)).Word(static_cast<uint64_t>(item.fillMethod));
    d.Float(item.fillAmount).Word(static_cast<uint64_t>(item.fillOrigin)).Word(item.fillClockwise ? 1 : 0);
    d.Word(item.preserveAspect ? 1 : 0);
  } else {
    d.Text(item.font).Word(static_cast<uint64_t>(item.alignment)).Word(item.lines.size());
    for (const PlacedTextLine& placed : item.lines) {
      d.Point(placed.topLeft).Float(placed.line.width).Float(placed.line.height).Word(placed.line.runs.size());
      for (const TextRun& run : placed.line.runs) d.Text(run.text).Float(run.size).Colour(run.color);
    }
  }
  return d.value();
}

uint64_t DrawSignature::Of(const WorldQuad& q) {
  Digest d;
  for (const Vector2 p : q.quad) d.Point(p);
  d.Text(q.sprite).Point(q.uvMin).Point(q.uvMax).Colour(q.color);
  return d.value();
}

}  // namespace engine::sdl
