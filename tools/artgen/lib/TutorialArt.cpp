#include "tools/artgen/lib/TutorialArt.h"

namespace artgen {

Canvas DrawTutorialPointer() {
  Canvas c(kTutorialPointerWidth, kTutorialPointerHeight);
  const float m = kTutorialPointerWidth * 0.5f;
  // A fat arrow pointing down at what to tap: a shaft and a head, in the shop's gold.
  const Shape arrow = Union(RoundRectShape(m - 24, 8, m + 24, 84, 14),
                            PolygonShape({{m - 54, 74}, {m + 54, 74}, {m, 142}}));
  c.Fill(Offset(arrow, 3), Hex(0x000000, 0.3f));
  c.FillOutlined(arrow, Linear(0, 0, Hex(0xffe680), 0, 150, Hex(0xff9d00)), Hex(0x6b3a00), 5);
  c.Fill(RoundRectShape(m - 14, 16, m - 4, 70, 5), Hex(0xffffff, 0.5f));
  return c;
}

}  // namespace artgen
