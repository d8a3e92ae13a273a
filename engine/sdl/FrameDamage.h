#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/sdl/PixelRect.h"

namespace engine::sdl {

// Which parts of the output a frame must paint again, from what changed since the frame before: a thing whose
// digest changed, that came or went, repaints where it was and where it is now; everything else keeps its
// pixels. Things are keyed by who draws them; a digest takes in the key of the thing drawn just before, so a
// change of order repaints too.
class FrameDamage {
 public:
  struct Thing {
    uint64_t key = 0;
    uint64_t signature = 0;
    PixelRect footprint;  // where it is expected to land (its rectangle)
    PixelRect drawn;      // where it landed, when it was drawn
    bool changed = false;
    bool hidden = false;  // wholly under a later opaque picture: coming or going while so shows nothing
  };

  // This frame's things in drawing order. The regions to paint: the whole output when `full` (the first
  // frame, a new size, pixels lost), else where changed things were and are expected to be; none when
  // nothing changed.
  std::vector<PixelRect> Plan(std::vector<Thing>& now, const PixelRect& output, bool full);
  // After painting `painted`: where changed things landed outside it (a text wider than its rectangle).
  [[nodiscard]] std::vector<PixelRect> Uncovered(const std::vector<Thing>& now, const std::vector<PixelRect>& painted) const;
  // `now` becomes the frame the next one is compared with.
  void Commit(std::vector<Thing>& now);

  // Rectangles kept apart at most; more merge where that adds the least area.
  static constexpr size_t kMaxRegions = 6;
  // Past this share of the output one region covers it all.
  static constexpr double kWholeShare = 0.6;

  [[nodiscard]] static std::vector<PixelRect> Merged(std::vector<PixelRect> rects, const PixelRect& output);

 private:
  std::vector<Thing> previous_;
  std::unordered_map<uint64_t, size_t> index_;  // key -> position in previous_
  std::vector<bool> matched_;
  PixelRect output_;
  bool any_ = false;
};

}  // namespace engine::sdl
