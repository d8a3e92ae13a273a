#pragma once

#include "tools/pngio/RgbaImage.h"

namespace pngio {

// Draws src over dst (alpha "over"), scaled with bilinear filtering into the rectangle x, y, w, h of dst.
// Parts outside dst are skipped. Used to check how layered sprites look together.
void DrawOver(RgbaImage& dst, const RgbaImage& src, int x, int y, int w, int h);
inline void DrawOver(RgbaImage& dst, const RgbaImage& src, int x = 0, int y = 0) {
  DrawOver(dst, src, x, y, src.width, src.height);
}

}  // namespace pngio
