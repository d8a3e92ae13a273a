/*
 * Builds the list of sound recipes and synthesises the effects and counter loops from a few notes
 * and noise bursts. A recipe holds a function, so AllClips itself computes no audio; the work
 * happens when a caller invokes render. Each renderer here sizes a SampleBuffer in seconds, mixes
 * voices into it with Play and converts the result with ToPcm. Because ToPcm rescales the whole
 * mix to the peak it is given, the gain values only set the balance between voices, while that
 * argument sets the loudness of the clip. The renderers share no mutable state, so they can run at
 * the same time.
 */
#include "tools/soundgen/lib/CueBook.h"

#include <array>

#include "tools/soundgen/lib/MusicLoop.h"

namespace soundgen {

namespace {

PcmSound ButtonLightTap() {
  // A one-shot must be at least as long as its latest start + length + release, because samples
  // past the end are dropped. Here the note needs 0.05 + 0.03 = 0.08 s of the 0.09 s.
  SampleBuffer b(0.09f, false);
  b.Play(Note{.start = 0, .length = 0.05f, .freq = 1800, .freqEnd = 1300, .wave = Wave::Sine, .gain = 0.6f, .attack = 0.001f, .decay = 0.018f, .release = 0.03f});
  b.Play(Hiss{.start = 0, .length = 0.008f, .cutoff = 7000, .gain = 0.25f, .attack = 0.0005f, .release = 0.006f, .seed = 3});
  return b.ToPcm(0.6f);
}

PcmSound MenuClose() {
  SampleBuffer b(0.22f, false);
  b.Play(Note{.start = 0, .length = 0.07f, .freq = Midi(81), .wave = Wave::Soft, .gain = 0.5f, .decay = 0.08f, .release = 0.04f});
  // Starts as the first note enters its release, so the two overlap for 0.04 s and the falling
  // step has no gap.
  b.Play(Note{.start = 0.07f, .length = 0.09f, .freq = Midi(76), .freqEnd = Midi(74), .wave = Wave::Soft, .gain = 0.5f, .decay = 0.08f, .release = 0.05f});
  return b.ToPcm(0.6f);
}

PcmSound Popup() {
  SampleBuffer b(0.18f, false);
  b.Play(Note{.start = 0, .length = 0.1f, .freq = 380, .freqEnd = 1150, .wave = Wave::Sine, .gain = 0.6f, .attack = 0.003f, .decay = 0.07f, .release = 0.06f});
  // Doubles the first glide one octave up (760 is 2 * 380, 2300 is 2 * 1150), quieter and 12 ms
  // later, which brightens the sweep without adding a second pitch.
  b.Play(Note{.start = 0.012f, .length = 0.08f, .freq = 760, .freqEnd = 2300, .wave = Wave::Sine, .gain = 0.15f, .attack = 0.003f, .decay = 0.05f, .release = 0.05f});
  return b.ToPcm(0.65f);
}

PcmSound Purchase() {
  SampleBuffer b(0.7f, false);
  const std::array<float, 3> notes{84, 88, 91};  // C6 E6 G6
  // Starts are 0, 0.07 and 0.14 s while each note rings for 0.5 s, so the three pile up into a
  // chord. The last ends at 0.64 s, inside the 0.7 s buffer.
  for (size_t i = 0; i < notes.size(); ++i)
    b.Play(Note{.start = 0.07f * static_cast<float>(i), .length = 0.35f, .freq = Midi(notes[i]), .wave = Wave::Bell, .gain = 0.4f, .decay = 0.22f, .release = 0.15f});
  b.Play(Hiss{.start = 0, .length = 0.12f, .cutoff = 9000, .cutoffEnd = 3000, .gain = 0.15f, .attack = 0.001f, .release = 0.1f, .crackle = 0.5f, .seed = 7});
  return b.ToPcm(0.7f);
}

PcmSound CustomerBuy() {
  SampleBuffer b(0.32f, false);
  b.Play(Note{.start = 0, .length = 0.12f, .freq = 2093, .wave = Wave::Bell, .gain = 0.45f, .attack = 0.001f, .decay = 0.07f, .release = 0.08f});
  // Ends at 0.06 + 0.16 + 0.1 = 0.32 s, exactly the buffer length; a later start or longer release
  // needs a longer buffer.
  b.Play(Note{.start = 0.06f, .length = 0.16f, .freq = 2637, .wave = Wave::Bell, .gain = 0.4f, .attack = 0.001f, .decay = 0.09f, .release = 0.1f});
  return b.ToPcm(0.6f);
}

PcmSound LevelUp() {
  SampleBuffer b(1.0f, false);
  const std::array<float, 4> notes{72, 76, 79, 84};  // C5 E5 G5 C6
  for (size_t i = 0; i < notes.size(); ++i)
    b.Play(Note{.start = 0.09f * static_cast<float>(i), .length = 0.12f, .freq = Midi(notes[i]), .wave = Wave::Soft, .gain = 0.45f, .decay = 0.2f, .release = 0.06f});
  // The run uses starts 0 to 0.27 s in steps of 0.09, so 0.36 s is the next step: the held chord
  // lands in rhythm. Changing the step means moving this start and the bell's below too.
  for (float n : {72.0f, 76.0f, 79.0f, 84.0f})
    b.Play(Note{.start = 0.36f, .length = 0.4f, .freq = Midi(n), .wave = Wave::Triangle, .gain = 0.18f, .attack = 0.02f, .decay = 0.5f, .release = 0.2f, .vibrato = 0.12f});
  b.Play(Note{.start = 0.36f, .length = 0.3f, .freq = Midi(96), .wave = Wave::Bell, .gain = 0.2f, .decay = 0.2f, .release = 0.2f});
  return b.ToPcm(0.7f);
}

PcmSound CoinSpawn() {
  SampleBuffer b(0.65f, false);
  const std::array<float, 6> notes{88, 91, 93, 96, 91, 98};
  // Six starts 65 ms apart put the last note at 0.325 s, and it fades out by 0.545 s.
  for (size_t i = 0; i < notes.size(); ++i)
    b.Play(Note{.start = 0.065f * static_cast<float>(i), .length = 0.1f, .freq = Midi(notes[i]), .wave = Wave::Bell, .gain = 0.4f, .attack = 0.001f, .decay = 0.08f, .release = 0.12f});
  return b.ToPcm(0.65f);
}

// Card reveals climb a pentatonic scale: each step of a reveal sounds higher than the one before.
PcmSound CardReveal(int step) {
  // One note per step, so step must be 0 to 4; the lookup below has no range check. AllClips keeps
  // to that range, and a sixth step would need a sixth note here.
  static constexpr std::array<float, 5> notes{72, 74, 76, 79, 81};
  SampleBuffer b(0.42f, false);
  // Adding the step to the seed gives each reveal its own noise, yet the same noise on every run.
  b.Play(Hiss{.start = 0, .length = 0.12f, .cutoff = 600, .cutoffEnd = 5000, .gain = 0.25f, .attack = 0.04f, .release = 0.08f, .seed = 11u + static_cast<uint32_t>(step)});
  float n = notes[static_cast<size_t>(step)];
  b.Play(Note{.start = 0.08f, .length = 0.2f, .freq = Midi(n), .wave = Wave::Bell, .gain = 0.45f, .decay = 0.18f, .release = 0.12f});
  // The octave above grows with the step, from gain 0.12 at step 0 to 0.24 at step 4, so later
  // reveals sound brighter as well as higher.
  b.Play(Note{.start = 0.08f, .length = 0.2f, .freq = Midi(n + 12), .wave = Wave::Sine, .gain = 0.12f + 0.03f * static_cast<float>(step), .decay = 0.12f, .release = 0.1f});
  // Only the last step gets this extra bell, an octave and a fifth above its note: 81 + 19 = 100.
  if (step == 4) b.Play(Note{.start = 0.14f, .length = 0.16f, .freq = Midi(n + 19), .wave = Wave::Bell, .gain = 0.2f, .decay = 0.1f, .release = 0.1f});
  return b.ToPcm(0.7f);
}

PcmSound PackOpening() {
  SampleBuffer b(0.62f, false);
  b.Play(Hiss{.start = 0, .length = 0.32f, .cutoff = 1500, .cutoffEnd = 7000, .gain = 0.5f, .attack = 0.02f, .release = 0.08f, .crackle = 0.55f, .seed = 21});
  // The low thump comes in at 0.34 s, while the tearing noise is in its release (0.32 to 0.40 s),
  // so the two join without a silence.
  b.Play(Note{.start = 0.34f, .length = 0.08f, .freq = 180, .freqEnd = 70, .wave = Wave::Sine, .gain = 0.5f, .attack = 0.002f, .decay = 0.08f, .release = 0.1f});
  b.Play(Note{.start = 0.36f, .length = 0.16f, .freq = Midi(84), .wave = Wave::Bell, .gain = 0.2f, .decay = 0.12f, .release = 0.1f});
  return b.ToPcm(0.7f);
}

PcmSound NewCard() {
  SampleBuffer b(0.55f, false);
  const std::array<float, 3> notes{91, 96, 100};  // G6 C7 E7
  for (size_t i = 0; i < notes.size(); ++i)
    b.Play(Note{.start = 0.06f * static_cast<float>(i), .length = 0.16f, .freq = Midi(notes[i]), .wave = Wave::Bell, .gain = 0.4f, .attack = 0.001f, .decay = 0.12f, .release = 0.15f});
  // A faint noise layer under the bells; its slow attack and low gain keep it from being heard as
  // a separate hit.
  b.Play(Hiss{.start = 0.1f, .length = 0.2f, .cutoff = 10000, .gain = 0.05f, .attack = 0.05f, .release = 0.15f, .crackle = 0.3f, .seed = 29});
  return b.ToPcm(0.65f);
}

PcmSound Gift() {
  SampleBuffer b(0.8f, false);
  b.Play(Note{.start = 0, .length = 0.18f, .freq = Midi(79), .wave = Wave::Bell, .gain = 0.45f, .decay = 0.2f, .release = 0.1f});
  b.Play(Note{.start = 0.14f, .length = 0.4f, .freq = Midi(84), .wave = Wave::Bell, .gain = 0.5f, .decay = 0.3f, .release = 0.2f});
  // The chord starts together with the second bell at 0.14 s, but its 0.04 s attack lets the
  // bell's strike come through first.
  for (float n : {72.0f, 76.0f, 79.0f})
    b.Play(Note{.start = 0.14f, .length = 0.35f, .freq = Midi(n), .wave = Wave::Triangle, .gain = 0.1f, .attack = 0.04f, .decay = 0.4f, .release = 0.2f});
  return b.ToPcm(0.65f);
}

PcmSound FinalizeCard() {
  SampleBuffer b(0.4f, false);
  // A falling low sine gives the impact; the bell follows 30 ms later so that it does not mask it.
  b.Play(Note{.start = 0, .length = 0.07f, .freq = 150, .freqEnd = 60, .wave = Wave::Sine, .gain = 0.6f, .attack = 0.002f, .decay = 0.06f, .release = 0.06f});
  b.Play(Note{.start = 0.03f, .length = 0.2f, .freq = Midi(88), .wave = Wave::Bell, .gain = 0.3f, .decay = 0.15f, .release = 0.12f});
  return b.ToPcm(0.65f);
}

PcmSound MonsterMove() {
  // Played at three times the pitch, so it is written low.
  SampleBuffer b(0.24f, false);
  b.Play(Hiss{.start = 0, .length = 0.14f, .cutoff = 300, .cutoffEnd = 900, .gain = 0.4f, .attack = 0.04f, .release = 0.08f, .seed = 31});
  b.Play(Note{.start = 0, .length = 0.12f, .freq = 190, .freqEnd = 150, .wave = Wave::Sine, .gain = 0.3f, .attack = 0.02f, .decay = 0.1f, .release = 0.08f});
  return b.ToPcm(0.6f);
}

// Counter loops: ticks at whole divisions of the loop, so the loop repeats without a seam.
PcmSound TickLoop(float seconds, int ticks, float note, float spread, Wave wave, float decay) {
  SampleBuffer b(seconds, true);
  for (int i = 0; i < ticks; ++i) {
    // Pitch cycles through three values. With note 84 and spread 2, six ticks play 84, 86, 88, 84,
    // 86, 88.
    float n = note + spread * static_cast<float>(i % 3);
    // Multiplying before dividing spaces the ticks evenly, for example 0.5 s / 6 = 83 ms. A tick
    // lasts 0.09 s with its release, so the last of those six runs about 7 ms past the end and is
    // wrapped onto the first.
    b.Play(Note{.start = seconds * static_cast<float>(i) / static_cast<float>(ticks), .length = 0.04f, .freq = Midi(n), .wave = wave, .gain = 0.4f, .attack = 0.001f, .decay = decay, .release = 0.05f});
  }
  return b.ToPcm(0.5f);
}

PcmSound LevelUpExpLoop() {
  SampleBuffer b(1.0f, true);
  for (float n : {72.0f, 76.0f, 79.0f}) {
    // Two notes per second per voice keep a gentle pulse that wraps cleanly.
    for (int k = 0; k < 2; ++k)
      b.Play(Note{.start = 0.5f * static_cast<float>(k), .length = 0.45f, .freq = Midi(n + 12 * static_cast<float>(k)), .wave = Wave::Triangle, .gain = 0.2f, .attack = 0.05f, .decay = 0.6f, .release = 0.1f});
  }
  return b.ToPcm(0.45f);
}

}  // namespace

// Names must be unique, since each one becomes a file name and a repeat would overwrite the
// earlier clip. The loop flag only describes the clip to the reader of the list; wrapping is
// decided by the renderer's own SampleBuffer, so the two have to agree.
std::vector<ClipRecipe> AllClips() {
  std::vector<ClipRecipe> clips{
      {"SFX_ButtonLightTap", false, ButtonLightTap},
      {"SFX_MenuClose", false, MenuClose},
      {"SFX_Popup", false, Popup},
      {"SFX_Purchase", false, Purchase},
      {"SFX_CustomerBuy", false, CustomerBuy},
      {"SFX_LevelUp", false, LevelUp},
      {"SFX_CoinSpawn", false, CoinSpawn},
  };
  for (int step = 0; step < 5; ++step)
    clips.push_back({"SFX_CardReveal" + std::to_string(step), false, [step] { return CardReveal(step); }});
  clips.push_back({"SFX_PackOpening2", false, PackOpening});
  clips.push_back({"SFX_New", false, NewCard});
  clips.push_back({"SFX_Gift", false, Gift});
  clips.push_back({"SFX_FinalizeCard", false, FinalizeCard});
  clips.push_back({"SFX_MonsterMove", false, MonsterMove});
  // The arguments are loop seconds, tick count, lowest note, spread in semitones, waveform and
  // decay. A higher tick count in the same time makes a faster rattle.
  clips.push_back({"Loop_ExpIncrease", true, [] { return TickLoop(0.5f, 6, 84, 2, Wave::Sine, 0.02f); }});
  clips.push_back({"Loop_CoinIncrease", true, [] { return TickLoop(0.5f, 8, 93, 3, Wave::Bell, 0.03f); }});
  clips.push_back({"Loop_GemIncrease", true, [] { return TickLoop(0.6f, 6, 98, 4, Wave::Bell, 0.05f); }});
  clips.push_back({"Loop_FameIncrease", true, [] { return TickLoop(0.5f, 5, 86, 5, Wave::Soft, 0.03f); }});
  clips.push_back({"Loop_LevelUpExp", true, LevelUpExpLoop});
  clips.push_back({"Music_Shop", true, RenderShopMusic});
  return clips;
}

}  // namespace soundgen
