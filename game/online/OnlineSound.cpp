/*
 * Counts cues by name in a map held by WorldStatic, ignoring volume and pitch.
 */
#include "game/online/OnlineSound.h"

#include <map>

#include "engine/core/World.h"

namespace {

struct Played {
  std::map<std::string, int> counts;
};

}  // namespace

namespace OnlineSound {

void Play(const std::string& cueName, float /*volume*/, float /*pitch*/) {
  ++engine::WorldStatic<Played>().counts[cueName];
}

int PlayedCount(const std::string& cueName) {
  const auto& counts = engine::WorldStatic<Played>().counts;
  // Looked up with find, since [] would add an entry for a cue never played.
  const auto it = counts.find(cueName);
  return it == counts.end() ? 0 : it->second;
}

}  // namespace OnlineSound
