#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pngio {

// 8-bit RGBA pixels, rows top to bottom, straight (not premultiplied) alpha.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4

  RgbaImage() = default;
  RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0) {}

  uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4]; }
  const uint8_t* At(int x, int y) const {
    return &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
  }
  bool Empty() const { return width <= 0 || height <= 0; }
};

// Sum of absolute channel differences divided by the channel count: 0 for equal pictures, 255 at most.
// Pictures of different sizes count as completely different.
double MeanAbsoluteDifference(const RgbaImage& a, const RgbaImage& b);

}  // namespace pngio
