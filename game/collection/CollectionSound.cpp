/*
 * Passes each interface sound straight to SoundManager's static calls and keeps no state, so
 * callers depend on this small header instead of the sound service.
 */
#include "game/collection/CollectionSound.h"

#include "game/services/SoundManager.h"

namespace CollectionSound {

void Play(const std::string& cue, float volume, float pitch) { SoundManager::PlayAudio(cue, volume, pitch); }
void Confirm() { SoundManager::GenericConfirm(); }
void Cancel() { SoundManager::GenericCancel(); }
void MenuOpen() { SoundManager::GenericMenuOpen(); }
void MenuClose() { SoundManager::GenericMenuClose(); }
void SetRisingValue(bool enabled) { SoundManager::SetEnableSound_ExpIncrease(enabled); }

}  // namespace CollectionSound
