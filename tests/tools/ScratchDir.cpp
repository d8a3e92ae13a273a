/*
 * Compares two files by reading both whole into memory as raw bytes, so a difference in length or
 * in a single byte makes them unequal.
 */
#include "tests/tools/ScratchDir.h"

#include <fstream>
#include <iterator>

namespace toolstest {

bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
  if (!fa || !fb) return false;
  std::string ba((std::istreambuf_iterator<char>(fa)), std::istreambuf_iterator<char>());
  std::string bb((std::istreambuf_iterator<char>(fb)), std::istreambuf_iterator<char>());
  return ba == bb;
}

}  // namespace toolstest
