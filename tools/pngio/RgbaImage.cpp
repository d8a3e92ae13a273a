/*
 * Averages the byte-by-byte distance between two pictures, alpha included, and settles mismatched
 * sizes before any pixel is read.
 */
#include "tools/pngio/RgbaImage.h"

#include <cstdlib>

namespace pngio {

double MeanAbsoluteDifference(const RgbaImage& a, const RgbaImage& b) {
  if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) return 255.0;
  // Two empty pictures count as equal, which also avoids dividing by zero.
  if (a.pixels.empty()) return 0.0;
  uint64_t sum = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) sum += static_cast<uint64_t>(std::abs(int(a.pixels[i]) - int(b.pixels[i])));
  return static_cast<double>(sum) / static_cast<double>(a.pixels.size());
}

}  // namespace pngio
