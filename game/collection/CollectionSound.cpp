#include "game/collection/CollectionSound.h"

#include "engine/core/Log.h"

namespace CollectionSound {

// The sound manager plays the cues once it is part of the scene; until then the cue is only traced.
void Play(const std::string& cue, float volume, float pitch) {
  engine::Log().debug("sound {} ({}, {})", cue, volume, pitch);
}

void SetRisingValue(bool enabled) { engine::Log().debug("rising value sound {}", enabled); }

}  // namespace CollectionSound
