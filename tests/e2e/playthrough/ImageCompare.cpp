// lumen_image_compare REFERENCE SHOT [--tolerance T] [--diff FILE]: whether a screenshot still looks like its
// reference. Pictures differ in small ways from machine to machine (text antialiasing, a counter's last digit),
// so the check is tolerant: the mean colour difference per channel must stay under T (0..255), and no more than a
// tenth of the pixels may differ strongly. Exit 0 alike, 1 different, 2 unreadable.

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/pngio/PngFile.h"
#include "tools/pngio/RgbaImage.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: lumen_image_compare REFERENCE SHOT [--tolerance T] [--diff FILE]\n";
    return 2;
  }
  double tolerance = 6.0;
  std::string diffFile;
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--tolerance") tolerance = std::atof(argv[i + 1]);
    if (flag == "--diff") diffFile = argv[i + 1];
  }
  pngio::RgbaImage reference, shot;
  std::string error;
  if (!pngio::ReadPng(argv[1], &reference, &error) || !pngio::ReadPng(argv[2], &shot, &error)) {
    std::cerr << error << '\n';
    return 2;
  }
  if (reference.width != shot.width || reference.height != shot.height) {
    std::cerr << argv[2] << " is " << shot.width << "x" << shot.height << ", the reference " << reference.width << "x"
              << reference.height << '\n';
    return 1;
  }
  pngio::RgbaImage diff(shot.width, shot.height);
  double total = 0.0;
  long strong = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const uint8_t* a = reference.At(x, y);
      const uint8_t* b = shot.At(x, y);
      int worst = 0;
      for (int c = 0; c < 3; ++c) {
        const int d = std::abs(int(a[c]) - int(b[c]));
        total += d;
        worst = std::max(worst, d);
      }
      if (worst > 64) ++strong;
      uint8_t* out = diff.At(x, y);
      out[0] = static_cast<uint8_t>(std::min(255, worst * 4));
      out[1] = out[2] = static_cast<uint8_t>(b[1] / 4);
      out[3] = 255;
    }
  }
  const double pixels = static_cast<double>(shot.width) * shot.height;
  const double mean = total / (pixels * 3.0);
  const double strongShare = static_cast<double>(strong) / pixels;
  std::cout << argv[2] << ": mean difference " << mean << ", strongly different pixels " << strongShare * 100.0
            << "%\n";
  const bool alike = mean <= tolerance && strongShare <= 0.10;
  if (!alike && !diffFile.empty()) pngio::WritePng(diffFile, diff);
  return alike ? 0 : 1;
}
