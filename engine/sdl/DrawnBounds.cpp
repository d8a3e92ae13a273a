#include "engine/sdl/DrawnBounds.h"

#include <cmath>

namespace engine::sdl {

namespace {

thread_local DrawnBounds* tRecording = nullptr;

// Past this a coordinate is no pixel of any window; keeps the conversion to int defined.
constexpr float kFar = 1.0e6f;

int Whole(float v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); }

}  // namespace

void DrawnBounds::Record(DrawnBounds* into) {
  tRecording = into;
  if (into != nullptr) into->Reset();
}

PixelRect DrawnBounds::PixelsOf(float x0, float y0, float x1, float y1) {
  if (!(x1 >= x0) || !(y1 >= y0)) return {};
  return {Whole(std::floor(x0)) - 1, Whole(std::floor(y0)) - 1, Whole(std::ceil(x1)) + 1, Whole(std::ceil(y1)) + 1};
}

void DrawnBounds::Note(float x0, float y0, float x1, float y1) {
  if (tRecording == nullptr) return;
  tRecording->box_ = tRecording->box_.United(PixelsOf(x0, y0, x1, y1));
}

}  // namespace engine::sdl
