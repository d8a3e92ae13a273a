/*
 * Mixes notes and filtered noise into a buffer of floats and converts the sum to 16-bit samples.
 * Both Play overloads compute one voice sample by sample, shape it with Envelope and hand it to
 * Add, which alone decides whether a position past the end wraps or is dropped. Voices are summed
 * without limiting, so their order hardly matters and the mix may exceed 1 until ToPcm scales it.
 */
#include "tools/soundgen/lib/SampleBuffer.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

constexpr float kTau = 6.2831853f;

// The decay stops at length, and the release then fades linearly from the level reached. With
// attack 0.01, length 0.1, decay 0.1 and release 0.05, t = 0.125 gives exp(-1) * 0.5, about 0.18.
float Envelope(float t, float length, float attack, float decay, float release) {
  if (t < 0) return 0;
  float level = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
  float held = std::min(t, length);
  if (decay > 0) level *= std::exp(-held / decay);
  if (t > length) level *= std::max(0.0f, 1 - (t - length) / std::max(release, 1e-4f));
  return level;
}

float Oscillator(Wave wave, float phase, float t) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTau * phase);
    case Wave::Triangle: {
      float p = phase - std::floor(phase);
      return 4 * std::fabs(p - 0.5f) - 1;
    }
    case Wave::Soft:
      return 0.75f * std::sin(kTau * phase) + 0.2f * std::sin(2 * kTau * phase) + 0.08f * std::sin(3 * kTau * phase);
    case Wave::Bell:
      // Inharmonic partials that fade faster the higher they are: a small bell or a glass.
      return 0.6f * std::sin(kTau * phase) + 0.3f * std::exp(-t * 9) * std::sin(kTau * phase * 2.76f) +
             0.18f * std::exp(-t * 16) * std::sin(kTau * phase * 5.4f);
  }
  return 0;
}

}  // namespace

// Note 69 is 440 Hz and 12 semitones double the frequency, so 81 gives 880 Hz. Fractional notes
// work too.
float Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

SampleBuffer::SampleBuffer(float seconds, bool loop)
    : samples_(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.0f), loop_(loop) {}

void SampleBuffer::Add(long index, float value) {
  long n = static_cast<long>(samples_.size());
  if (n == 0) return;
  // The second modulo handles negative positions, as % keeps the sign: with n = 100, 230 becomes
  // 30 and -10 becomes 90.
  if (loop_) index = ((index % n) + n) % n;
  else if (index < 0 || index >= n) return;
  samples_[static_cast<size_t>(index)] += value;
}

void SampleBuffer::Play(const Note& note) {
  const long first = std::lround(note.start * kSampleRate);
  const long count = std::lround((note.length + note.release) * kSampleRate);
  const float end = note.freqEnd > 0 ? note.freqEnd : note.freq;
  double phase = 0;
  for (long i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float progress = std::min(1.0f, t / std::max(note.length, 1e-4f));
    // Glides by equal ratios, so the pitch moves evenly to the ear: halfway from 380 to 1150 Hz is
    // about 661 Hz. It needs a non-zero freq, and stays at the end pitch during the release.
    float freq = note.freq * std::pow(end / note.freq, progress);
    // The vibrato depth grows over the first quarter second, so the note starts in tune.
    if (note.vibrato > 0) freq *= std::pow(2.0f, note.vibrato / 12.0f * std::sin(kTau * 5.5f * t) * std::min(1.0f, t * 4));
    // Summing phase steps keeps the wave continuous while the frequency changes.
    phase += static_cast<double>(freq) / kSampleRate;
    float env = Envelope(t, note.length, note.attack, note.decay, note.release);
    Add(first + i, note.gain * env * Oscillator(note.wave, static_cast<float>(phase - std::floor(phase)), t));
  }
}

void SampleBuffer::Play(const Hiss& hiss) {
  const long first = std::lround(hiss.start * kSampleRate);
  const long count = std::lround((hiss.length + hiss.release) * kSampleRate);
  const float end = hiss.cutoffEnd > 0 ? hiss.cutoffEnd : hiss.cutoff;
  uint32_t state = hiss.seed * 747796405u + 2891336453u;
  float low = 0, gate = 1;
  for (long i = 0; i < count; ++i) {
    // Unsigned overflow wraps by definition, so a seed gives the same noise on every run.
    state = state * 1664525u + 1013904223u;
    float white = static_cast<float>(state >> 8) / 8388607.5f - 1.0f;
    float t = static_cast<float>(i) / kSampleRate;
    float progress = std::min(1.0f, t / std::max(hiss.length, 1e-4f));
    float cutoff = hiss.cutoff * std::pow(end / hiss.cutoff, progress);
    // Low-pass coefficient for this cut-off: 4000 Hz gives about 0.43, and lower values smooth
    // more.
    float k = 1 - std::exp(-kTau * cutoff / kSampleRate);
    low += k * (white - low);
    // Redraws the gate every 220 samples, about 5 ms; a closed gate still lets 15% through.
    if (hiss.crackle > 0 && i % 220 == 0) gate = (static_cast<float>(state >> 16 & 0xff) / 255.0f) < hiss.crackle ? 1.0f : 0.15f;
    float env = Envelope(t, hiss.length, hiss.attack, 0, hiss.release);
    Add(first + i, hiss.gain * env * gate * low * 2.0f);
  }
}

float SampleBuffer::Peak() const {
  float peak = 0;
  for (float s : samples_) peak = std::max(peak, std::fabs(s));
  return peak;
}

PcmSound SampleBuffer::ToPcm(float peak) const {
  PcmSound out;
  out.sampleRate = kSampleRate;
  out.channels = 1;
  out.samples.resize(samples_.size());
  const float p = Peak();
  // A silent buffer stays silent instead of dividing by zero.
  const float scale = p > 0 ? peak / p : 0.0f;
  // At most 110 samples, about 2.5 ms, and never over a quarter of the clip. Loops get none, since
  // a fade would be heard as a dip at each repeat.
  const size_t fade = loop_ ? 0 : std::min<size_t>(samples_.size() / 4, kSampleRate / 400);
  for (size_t i = 0; i < samples_.size(); ++i) {
    float v = samples_[i] * scale;
    if (fade > 0) {
      if (i < fade) v *= static_cast<float>(i) / static_cast<float>(fade);
      size_t fromEnd = samples_.size() - 1 - i;
      if (fromEnd < fade) v *= static_cast<float>(fromEnd) / static_cast<float>(fade);
    }
    out.samples[i] = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
  }
  return out;
}

}  // namespace soundgen
