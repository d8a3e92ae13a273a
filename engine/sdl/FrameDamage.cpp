/*
 * Works out which rectangles of the output to repaint by comparing this frame's things with the
 * last committed ones. A frame runs Plan, then the painting, which records where things landed,
 * then Uncovered for what spilled outside the painted regions, and finally Commit. Plan also
 * stores the output size that Uncovered clips to. Both pass their rectangles through Merged to
 * keep the list short.
 */
#include "engine/sdl/FrameDamage.h"

namespace engine::sdl {

std::vector<PixelRect> FrameDamage::Plan(std::vector<Thing>& now, const PixelRect& output, bool full) {
  uint64_t before = 0;
  // Rewrites the signatures in place, so Plan may run only once on a freshly built list. If A, B
  // becomes B, A, both follow a different key and both digests change.
  for (Thing& t : now) {
    // What is hidden shows nothing, wherever it lies in the order.
    if (!t.hidden) t.signature = (t.signature ^ (before * 0xC2B2AE3D27D4EB4Full)) * 0x165667B19E3779F9ull;
    before = t.key;
  }
  const bool resized = !(output == output_);
  output_ = output;
  if (full || !any_ || resized) {
    for (Thing& t : now) t.changed = true;
    return {output};
  }
  std::vector<PixelRect> damage;
  matched_.assign(previous_.size(), false);
  for (Thing& t : now) {
    const auto it = index_.find(t.key);
    // Each old entry pairs once. A second thing with the same key counts as new, and an old
    // duplicate left out of the index stays unmatched and is repainted below.
    if (it != index_.end() && !matched_[it->second]) {
      matched_[it->second] = true;
      const Thing& was = previous_[it->second];
      if (was.signature == t.signature) {
        // It is not drawn again, so its old landing place is carried over for the next comparison.
        t.drawn = was.drawn;
        t.changed = false;
        continue;
      }
      damage.push_back(was.drawn);
    } else if (t.hidden) {
      t.changed = false;
      continue;
    }
    t.changed = true;
    if (!t.hidden) damage.push_back(t.footprint);  // what is hidden now shows nothing where it is
  }
  for (size_t i = 0; i < previous_.size(); ++i) {
    if (!matched_[i] && !previous_[i].hidden) damage.push_back(previous_[i].drawn);
  }
  return Merged(std::move(damage), output);
}

std::vector<PixelRect> FrameDamage::Uncovered(const std::vector<Thing>& now, const std::vector<PixelRect>& painted) const {
  std::vector<PixelRect> extra;
  for (const Thing& t : now) {
    const PixelRect shown = t.drawn.Intersected(output_);
    if (!t.changed || t.hidden || shown.empty()) continue;
    bool inside = false;
    // One region must hold the whole shown part; a part split across two regions is painted again
    // rather than missed.
    for (const PixelRect& p : painted) inside = inside || p.Contains(shown);
    if (!inside) extra.push_back(shown);
  }
  return Merged(std::move(extra), output_);
}

void FrameDamage::Commit(std::vector<Thing>& now) {
  // The swap leaves the caller holding the previous frame's list, which has to be refilled before
  // the next Plan.
  previous_.swap(now);
  index_.clear();
  index_.reserve(previous_.size());
  for (size_t i = 0; i < previous_.size(); ++i) index_.emplace(previous_[i].key, i);
  any_ = true;
}

std::vector<PixelRect> FrameDamage::Merged(std::vector<PixelRect> rects, const PixelRect& output) {
  std::vector<PixelRect> out;
  long long total = 0;
  for (const PixelRect& r : rects) {
    const PixelRect in = output.empty() ? r : r.Intersected(output);
    if (in.empty()) continue;
    bool absorbed = false;
    for (PixelRect& o : out) {
      if (o.Contains(in)) {
        absorbed = true;
        break;
      }
    }
    if (!absorbed) out.push_back(in);
  }
  // Rectangles that overlap about as much as they add merge first: one paints no more pixels than two.
  for (bool merged = true; merged;) {
    // A merge erases an entry and enlarges another, so the scan starts over: the larger one may
    // now take in rectangles already passed.
    merged = false;
    for (size_t a = 0; a < out.size() && !merged; ++a)
      for (size_t b = a + 1; b < out.size() && !merged; ++b) {
        const PixelRect u = out[a].United(out[b]);
        // Two areas of 100 merge when their union is 200 or less, and stay apart when it is 250.
        if (u.area() <= out[a].area() + out[b].area()) {
          out[a] = u;
          out.erase(out.begin() + static_cast<std::ptrdiff_t>(b));
          merged = true;
        }
      }
  }
  while (out.size() > kMaxRegions) {
    size_t bestA = 0, bestB = 1;
    long long bestGrowth = -1;
    for (size_t a = 0; a < out.size(); ++a)
      for (size_t b = a + 1; b < out.size(); ++b) {
        const long long growth = out[a].United(out[b]).area() - out[a].area() - out[b].area();
        if (bestGrowth < 0 || growth < bestGrowth) bestGrowth = growth, bestA = a, bestB = b;
      }
    out[bestA] = out[bestA].United(out[bestB]);
    // bestB is always above bestA, so erasing it does not shift the merged entry.
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(bestB));
  }
  for (const PixelRect& r : out) total += r.area();
  // With an output of 1,000,000 pixels, regions adding up to 650,000 pass the 600,000 limit and
  // become one. Overlaps count twice in this sum.
  if (!output.empty() && static_cast<double>(total) > kWholeShare * static_cast<double>(output.area())) return {output};
  return out;
}

}  // namespace engine::sdl
