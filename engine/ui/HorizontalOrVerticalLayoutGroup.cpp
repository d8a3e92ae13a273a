/*
 * One algorithm serves rows and columns by swapping which axis runs along the line and which
 * across it. Arrange settles the children's sizes, shares out leftover room, and only then places
 * them with a running cursor, because the alignment offset depends on the final total.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// These two return references so that Arrange can write one axis of a size; the "Of" pair below
// takes copies and so also reads const vectors.
float& Along(Vector2& v, bool vertical) { return vertical ? v.y : v.x; }
float& Across(Vector2& v, bool vertical) { return vertical ? v.x : v.y; }
float AlongOf(Vector2 v, bool vertical) { return vertical ? v.y : v.x; }
float AcrossOf(Vector2 v, bool vertical) { return vertical ? v.x : v.y; }

}  // namespace

Vector2 HorizontalOrVerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Vector2 area) {
  if (children.empty()) return {};
  const bool controlAlong = vertical_ ? controlHeight_ : controlWidth_;
  const bool controlAcross = vertical_ ? controlWidth_ : controlHeight_;
  const bool expandAlong = vertical_ ? expandHeight_ : expandWidth_;
  const bool expandAcross = vertical_ ? expandWidth_ : expandHeight_;
  const float roomAlong = Along(area, vertical_);
  const float roomAcross = Across(area, vertical_);

  std::vector<Vector2> sizes;
  for (const RectTransform* c : children) {
    const Vector2 current = CurrentSize(*c);
    const Vector2 preferred = PreferredSize(*c);
    Vector2 s = current;
    if (controlAlong) Along(s, vertical_) = AlongOf(preferred, vertical_);
    // Across the line each child has the whole room to itself, so expanding fills it rather than
    // taking a share. Without control of this axis the expand flag has no effect.
    if (controlAcross) Across(s, vertical_) = expandAcross ? roomAcross : AcrossOf(preferred, vertical_);
    sizes.push_back(s);
  }
  // The subtraction is unsigned and relies on the early return for an empty list.
  const float gaps = spacing_ * static_cast<float>(children.size() - 1);
  float total = gaps;
  for (Vector2& s : sizes) total += Along(s, vertical_);
  // Expanding only ever adds: room 300 with two children of 100 and spacing 20 totals 220, so each
  // grows by 40. Children that already overflow keep their sizes.
  if (controlAlong && expandAlong && total < roomAlong) {
    const float extra = (roomAlong - total) / static_cast<float>(children.size());
    for (Vector2& s : sizes) Along(s, vertical_) += extra;
    total = roomAlong;
  }

  const TextAnchor align = childAlignment();
  const float alongFraction = vertical_ ? VerticalFraction(align) : HorizontalFraction(align);
  const float acrossFraction = vertical_ ? HorizontalFraction(align) : VerticalFraction(align);
  // Negative when the children overflow and the fraction is above zero, so they then spill over
  // the starting edge too.
  float cursor = (roomAlong - total) * alongFraction;
  float widestAcross = 0.0f;
  for (size_t i = 0; i < children.size(); ++i) {
    const Vector2 s = sizes[i];
    const float offsetAcross = (roomAcross - AcrossOf(s, vertical_)) * acrossFraction;
    if (vertical_)
      Place(*children[i], offsetAcross, cursor, s);
    else
      Place(*children[i], cursor, offsetAcross, s);
    cursor += AlongOf(s, vertical_) + spacing_;
    widestAcross = std::max(widestAcross, AcrossOf(s, vertical_));
  }
  return vertical_ ? Vector2{widestAcross, total} : Vector2{total, widestAcross};
}

}  // namespace engine
