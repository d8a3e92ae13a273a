/*
 * One integer hash feeds everything here: its bits become a float per lattice point, four
 * neighbouring points blend into smooth noise, and four octaves of that are averaged. No state is
 * kept, so a result depends only on the arguments.
 */
#include "tools/artgen/lib/Noise.h"

#include <cmath>

namespace artgen {

uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^ static_cast<uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// The shift leaves 24 bits, which a float holds exactly, and the largest, 16777215, maps to
// exactly 1.
float HashUnit(int x, int y, uint32_t seed) { return static_cast<float>(Hash(x, y, seed) >> 8) / 16777215.0f; }

namespace {

int Wrap(int v, int period) {
  if (period <= 0) return v;
  // The remainder keeps the sign of v: -1 with period 4 gives -1, lifted to 3.
  int m = v % period;
  return m < 0 ? m + period : m;
}

}  // namespace

float ValueNoise(float x, float y, uint32_t seed, int period) {
  float fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  int x0 = Wrap(ix, period), x1 = Wrap(ix + 1, period), y0 = Wrap(iy, period), y1 = Wrap(iy + 1, period);
  float a = HashUnit(x0, y0, seed), b = HashUnit(x1, y0, seed), c = HashUnit(x0, y1, seed), d = HashUnit(x1, y1, seed);
  float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

float Fractal(float x, float y, uint32_t seed, int period) {
  float sum = 0, amplitude = 0.5f, total = 0;
  for (int octave = 0; octave < 4; ++octave) {
    int scale = 1 << octave;
    sum += amplitude * ValueNoise(x * static_cast<float>(scale), y * static_cast<float>(scale), seed + static_cast<uint32_t>(octave),
                                  period > 0 ? period * scale : 0);
    total += amplitude;
    amplitude *= 0.5f;
  }
  return sum / total;
}

}  // namespace artgen
