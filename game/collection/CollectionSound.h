#pragma once

#include <string>

// The interface sounds the album, the trader, the granted-pack and the name screens play: cue names as the
// sound table lists them, and the generic confirm, cancel, open and close sounds.
namespace CollectionSound {

void Play(const std::string& cue, float volume = 1.0f, float pitch = 1.0f);
void Confirm();
void Cancel();
void MenuOpen();
void MenuClose();
// The rising tone under a counting-up value.
void SetRisingValue(bool enabled);

}  // namespace CollectionSound
