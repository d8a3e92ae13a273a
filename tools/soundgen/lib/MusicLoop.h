#pragma once

#include "tools/soundgen/lib/WavFile.h"

namespace soundgen {

// The shop's music: eight bars at 120 beats per minute, written so its end runs straight into its start.
PcmSound RenderShopMusic();

}  // namespace soundgen
