/*
 * Scales one RGBA picture into a rectangle of another with bilinear filtering and blends it over
 * what is there, leaving pixels outside the target untouched.
 */
#include "tools/pngio/Compose.h"

#include <algorithm>
#include <cmath>

namespace pngio {

void DrawOver(RgbaImage& dst, const RgbaImage& src, int x, int y, int w, int h) {
  if (src.Empty() || w <= 0 || h <= 0) return;
  // Only the loop range is clipped; dy - y still counts from the rectangle's own top, so a part
  // hanging over the edge is cut off, not squeezed.
  for (int dy = std::max(0, y); dy < std::min(dst.height, y + h); ++dy) {
    // Maps pixel centres to pixel centres. Scaling height 2 to 4, row 0 gives -0.25, which the
    // clamps below turn into the plain first row.
    float sy = (static_cast<float>(dy - y) + 0.5f) * static_cast<float>(src.height) / static_cast<float>(h) - 0.5f;
    int y0 = std::clamp(static_cast<int>(std::floor(sy)), 0, src.height - 1), y1 = std::min(y0 + 1, src.height - 1);
    float ty = std::clamp(sy - static_cast<float>(y0), 0.0f, 1.0f);
    for (int dx = std::max(0, x); dx < std::min(dst.width, x + w); ++dx) {
      float sx = (static_cast<float>(dx - x) + 0.5f) * static_cast<float>(src.width) / static_cast<float>(w) - 0.5f;
      int x0 = std::clamp(static_cast<int>(std::floor(sx)), 0, src.width - 1), x1 = std::min(x0 + 1, src.width - 1);
      float tx = std::clamp(sx - static_cast<float>(x0), 0.0f, 1.0f);
      // Filter in premultiplied space so transparent neighbours do not darken the edge.
      float acc[4] = {0, 0, 0, 0};
      const uint8_t* p[4] = {src.At(x0, y0), src.At(x1, y0), src.At(x0, y1), src.At(x1, y1)};
      float wt[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
      for (int k = 0; k < 4; ++k) {
        float a = static_cast<float>(p[k][3]) / 255.0f * wt[k];
        acc[0] += static_cast<float>(p[k][0]) * a;
        acc[1] += static_cast<float>(p[k][1]) * a;
        acc[2] += static_cast<float>(p[k][2]) * a;
        acc[3] += a;
      }
      // Skipping fully transparent samples also keeps outA above zero for the division.
      if (acc[3] <= 0) continue;
      uint8_t* d = dst.At(dx, dy);
      float da = static_cast<float>(d[3]) / 255.0f;
      float outA = acc[3] + da * (1 - acc[3]);
      for (int c = 0; c < 3; ++c) {
        // Dividing by outA turns the premultiplied sum back into the straight colour that the
        // image stores.
        float v = (acc[c] + static_cast<float>(d[c]) * da * (1 - acc[3])) / outA;
        d[c] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
      }
      d[3] = static_cast<uint8_t>(std::lround(outA * 255.0f));
    }
  }
}

}  // namespace pngio
