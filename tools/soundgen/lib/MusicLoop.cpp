#include "tools/soundgen/lib/MusicLoop.h"

#include <array>

#include "tools/soundgen/lib/SampleBuffer.h"

namespace soundgen {

namespace {

constexpr float kBeat = 0.5f;  // 120 BPM: a beat is a whole number of samples
constexpr int kBars = 8;

struct Chord {
  float root;                 // bass note
  std::array<float, 3> tones;  // pad and arpeggio notes
};

// C - Am - F - G, twice.
constexpr std::array<Chord, 4> kChords{{{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}}};

struct MelodyNote {
  float beat, note, beats;
};

// A light pentatonic tune; the second half answers the first.
constexpr std::array<MelodyNote, 22> kMelody{{
    {0, 76, 1},     {1, 79, 0.5f},  {1.5f, 81, 0.5f}, {2, 79, 1.5f},  {4, 76, 1},     {5, 74, 1},
    {6, 72, 2},     {8, 77, 1},     {9, 76, 0.5f},    {9.5f, 74, 0.5f}, {10, 72, 2},  {12, 74, 1.5f},
    {13.5f, 76, 0.5f}, {14, 79, 2}, {16, 84, 1},      {17, 81, 1},    {18, 79, 2},    {20, 81, 1},
    {21, 79, 1},    {22, 76, 2},    {28, 74, 1.5f},   {29.5f, 72, 2.5f},
}};

}  // namespace

PcmSound RenderShopMusic() {
  const float seconds = kBeat * 4 * kBars;
  SampleBuffer b(seconds, true);
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[static_cast<size_t>(bar % 4)];
    const float barStart = static_cast<float>(bar) * 4 * kBeat;
    // Pad: soft held chord; its release spills into the next bar, and the last bar's wraps to the first.
    for (float tone : chord.tones)
      b.Play(Note{.start = barStart, .length = 4 * kBeat, .freq = Midi(tone), .wave = Wave::Triangle, .gain = 0.07f, .attack = 0.25f, .decay = 0, .release = 0.4f});
    // Bass on beats one and three.
    for (int beat : {0, 2})
      b.Play(Note{.start = barStart + static_cast<float>(beat) * kBeat, .length = 0.6f, .freq = Midi(chord.root), .wave = Wave::Soft, .gain = 0.22f, .attack = 0.01f, .decay = 0.35f, .release = 0.15f});
    // Arpeggio in eighths.
    for (int step = 0; step < 8; ++step) {
      float tone = chord.tones[static_cast<size_t>(step % 3)] + (step >= 6 ? 12.0f : 0.0f);
      b.Play(Note{.start = barStart + static_cast<float>(step) * kBeat / 2, .length = 0.12f, .freq = Midi(tone + 12), .wave = Wave::Bell, .gain = 0.05f, .attack = 0.002f, .decay = 0.1f, .release = 0.1f});
    }
    // Soft kick on one and three, hat on the off-beats.
    for (int beat : {0, 2})
      b.Play(Note{.start = barStart + static_cast<float>(beat) * kBeat, .length = 0.08f, .freq = 120, .freqEnd = 50, .wave = Wave::Sine, .gain = 0.25f, .attack = 0.002f, .decay = 0.06f, .release = 0.05f});
    for (int beat = 0; beat < 4; ++beat)
      b.Play(Hiss{.start = barStart + (static_cast<float>(beat) + 0.5f) * kBeat, .length = 0.02f, .cutoff = 9000, .gain = 0.05f, .attack = 0.001f, .release = 0.04f, .seed = static_cast<uint32_t>(bar * 4 + beat + 100)});
  }
  for (const MelodyNote& m : kMelody)
    b.Play(Note{.start = m.beat * kBeat, .length = m.beats * kBeat * 0.9f, .freq = Midi(m.note), .wave = Wave::Soft, .gain = 0.16f, .attack = 0.015f, .decay = 1.2f, .release = 0.12f, .vibrato = 0.08f});
  return b.ToPcm(0.7f);
}

}  // namespace soundgen
