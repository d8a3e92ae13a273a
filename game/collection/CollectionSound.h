#pragma once

#include <string>

// The interface sounds the album, the trader and the name screens play, by cue name. Kept in one place so the
// screens quote cue names the way the sound table lists them.
namespace CollectionSound {

void Play(const std::string& cue, float volume = 1.0f, float pitch = 1.0f);
inline void Confirm() { Play("SFX_ButtonLightTap"); }
inline void Cancel() { Play("SFX_MenuClose", 1.0f, 0.7f); }
inline void MenuOpen() { Play("SFX_Popup"); }
inline void MenuClose() { Play("SFX_MenuClose", 1.0f, 0.7f); }
// The rising tone under a counting-up value.
void SetRisingValue(bool enabled);

}  // namespace CollectionSound
