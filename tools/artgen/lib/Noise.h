#pragma once

#include <cstdint>

namespace artgen {

// Integer hash of a lattice point: the same inputs give the same value on every run.
uint32_t Hash(int x, int y, uint32_t seed);
// Uniform in 0..1 from the hash.
float HashUnit(int x, int y, uint32_t seed);
// Smooth value noise in 0..1. With period > 0 the lattice wraps every period cells, so the noise tiles.
float ValueNoise(float x, float y, uint32_t seed, int period = 0);
// Four octaves of value noise in 0..1; period (in cells of the first octave) as above.
float Fractal(float x, float y, uint32_t seed, int period = 0);

}  // namespace artgen
