#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

// 16-bit PCM sound, interleaved when there is more than one channel.
struct PcmSound {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;
  double Seconds() const {
    return channels > 0 && sampleRate > 0 ? double(samples.size()) / double(channels) / double(sampleRate) : 0.0;
  }
};

// Writes a canonical 44-byte-header WAV file (written beside the target, then renamed into place).
bool WriteWav(const std::filesystem::path& path, const PcmSound& sound, std::string* error);
// Reads a 16-bit PCM WAV file; other formats, truncated files and absurd sizes are refused with an error.
bool ReadWav(const std::filesystem::path& path, PcmSound* sound, std::string* error);

}  // namespace soundgen
