#pragma once

#include <string>

// The interface sounds the online screens ask for. The game's sound manager plays them once it is in the
// scene; until then they are only counted, so the screens' logic stays whole and testable.
namespace OnlineSound {

void Play(const std::string& cueName, float volume = 1.0f, float pitch = 1.0f);
int PlayedCount(const std::string& cueName);

}  // namespace OnlineSound
