/*
 * Gives each monster type a fixed number that serves as an index as well as an identity. The
 * catalogue keeps its entries at these values and the name table is laid out in the same order, so
 * the numbers run from 0 to 190 without a gap. A value cannot be worked out from its name, because
 * letters and numbers skip in places: x14A is 56 and x15B is 57.
 */
#pragma once

#include <cstdint>

// Monster types by catalogue number: 1..189 are real cards, None (0) and MAX (190) bound them. The values are
// stored in saves and in the collection index, so they never change.
enum class EMonsterType : int32_t {
  None = 0, x0A = 1, x0B = 2, x0C = 3, x0D = 4, x1A = 5, x1B = 6, x1C = 7, x1D = 8, x2A = 9, x2B = 10, x2C = 11,
  x2D = 12, x3A = 13, x3B = 14, x3C = 15, x3D = 16, x4A = 17, x4B = 18, x4C = 19, x4D = 20, x5A = 21, x5B = 22,
  x5C = 23, x5D = 24, x6A = 25, x6B = 26, x7A = 27, x7B = 28, x7C = 29, x7D = 30, x8A = 31, x8B = 32, x8C = 33,
  // x10DD takes 43, between x10D (42) and x11A (44). The name table needs its entry at the same
  // place, or every later name would shift by one.
  x8D = 34, x9A = 35, x9B = 36, x9C = 37, x9D = 38, x10A = 39, x10B = 40, x10C = 41, x10D = 42, x10DD = 43,
  x11A = 44, x11B = 45, x11C = 46, x11D = 47, x12A = 48, x12B = 49, x12C = 50, x12D = 51, x13A = 52, x13B = 53,
  x13C = 54, x13D = 55, x14A = 56, x15B = 57, x16B = 58, x17C = 59, x17D = 60, x18B = 61, x19D = 62, x20D = 63,
  x21A = 64, x21B = 65, x22A = 66, x22B = 67, x23B = 68, x23C = 69, x24A = 70, x24B = 71, x25A = 72, x25B = 73,
  x25C = 74, x25D = 75, x26A = 76, x26B = 77, x26C = 78, x27A = 79, x27B = 80, x27C = 81, x28C = 82, x29C = 83,
  x30D = 84, x31B = 85, x32A = 86, x32B = 87, x32C = 88, x32D = 89, x33B = 90, x33C = 91, x33D = 92, x34A = 93,
  x34B = 94, x34C = 95, x34D = 96, x35A = 97, x35B = 98, x35C = 99, x35D = 100, x36B = 101, x36C = 102, x37A = 103,
  x37B = 104, x37C = 105, x37D = 106, x38C = 107, x39C = 108, x39D = 109, x40C = 110, x40D = 111, x41A = 112,
  x41B = 113, x41C = 114, x41D = 115, x42C = 116, x42D = 117, x43D = 118, x44A = 119, x44B = 120, x44C = 121,
  x45A = 122, x46A = 123, x47B = 124, x48C = 125, x49B = 126, x50A = 127, x50B = 128, x51B = 129, x52B = 130,
  x53A = 131, x54A = 132, x55A = 133, x56B = 134, x56C = 135, x56D = 136, x57B = 137, x57C = 138, x58B = 139,
  x58C = 140, x59A = 141, x59B = 142, x60A = 143, x60B = 144, x60C = 145, x60D = 146, x61A = 147, x61B = 148,
  x61C = 149, x61D = 150, x62A = 151, x62B = 152, x62C = 153, x67A = 154, x67B = 155, x67C = 156, x67D = 157,
  x68A = 158, x68B = 159, x68C = 160, x68D = 161, x69A = 162, x69B = 163, x69C = 164, x69D = 165, x70A = 166,
  x70B = 167, x70C = 168, x70D = 169, x71A = 170, x71B = 171, x71C = 172, x71D = 173, x72A = 174, x72B = 175,
  x72C = 176, x72D = 177, x73B = 178, x73C = 179, x74A = 180, x74B = 181, x74C = 182, x74D = 183, x75A = 184,
  x75C = 185, x76C = 186, x76D = 187, x77D = 188, x78D = 189, MAX = 190,
};

// Counts the real types only, so it is one less than MAX: 190 - 1 = 189. The catalogue reader uses
// it as the longest monster list it accepts, so it has to change together with MAX.
constexpr int32_t kMonsterTypeCount = 189;
