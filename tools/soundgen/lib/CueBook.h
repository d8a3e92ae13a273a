#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/soundgen/lib/SampleBuffer.h"

namespace soundgen {

struct ClipRecipe {
  std::string name;  // the cue name the game plays; the file is <name>.wav
  bool loop = false;
  std::function<PcmSound()> render;
};

// Every effect cue the game plays, the five counter loops and the shop's music, in manifest order.
std::vector<ClipRecipe> AllClips();

}  // namespace soundgen
