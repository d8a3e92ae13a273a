#pragma once

#include <cstdint>
#include <vector>

#include "tools/soundgen/lib/WavFile.h"

namespace soundgen {

inline constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Soft, Bell };

// One note: a waveform gliding from freq to freqEnd, a short attack and an exponential decay.
struct Note {
  float start = 0;      // seconds
  float length = 0.2f;  // seconds until the release begins
  float freq = 440;
  float freqEnd = 0;    // 0 keeps freq
  Wave wave = Wave::Sine;
  float gain = 0.5f;
  float attack = 0.005f;
  float decay = 0.15f;    // time constant of the fall while held, seconds (0 holds steady)
  float release = 0.05f;  // fade after length
  float vibrato = 0;      // depth in semitones at 5.5 Hz
};

// Filtered noise: a one-pole low-pass whose cut-off glides, with the same envelope idea as a note.
struct Hiss {
  float start = 0, length = 0.2f;
  float cutoff = 4000, cutoffEnd = 0;  // Hz; 0 keeps cutoff
  float gain = 0.3f;
  float attack = 0.005f, release = 0.05f;
  float crackle = 0;  // 0..1: random gating that makes a tearing sound
  uint32_t seed = 1;
};

// A mono mix in floating point. A looping buffer wraps whatever runs past its end to its start, so the
// loop's end flows into its beginning without a seam.
class SampleBuffer {
 public:
  SampleBuffer(float seconds, bool loop);

  void Play(const Note& note);
  void Play(const Hiss& hiss);

  size_t Size() const { return samples_.size(); }
  float Peak() const;
  // Scales to the given peak (0..1) and converts to 16-bit; one-shots get a few milliseconds of fade at both ends.
  PcmSound ToPcm(float peak) const;

 private:
  void Add(long index, float value);

  std::vector<float> samples_;
  bool loop_;
};

float Midi(float note);

}  // namespace soundgen
