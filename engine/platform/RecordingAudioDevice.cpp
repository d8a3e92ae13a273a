/*
 * Turns channel changes into time-stamped records and answers clip requests with a name, a length
 * and a rate, without loading samples. LoadClip tries the hand-added clips first and then the
 * disk; what it reads from disk is not stored in the map, so a repeated request opens the file
 * again. The device holds a plain pointer to its world, which must outlive it.
 */
#include "engine/platform/RecordingAudioDevice.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AudioChannel.h"

namespace engine {

namespace {

// A long run must not keep every click of every frame.
constexpr size_t kMaxRecords = 10000;

// WAV numbers are little-endian, and building them by shifts works on a host of either byte order.
// The inner cast stops bytes from 0x80 up from being sign-extended: 44 AC 00 00 gives 0xAC44,
// which is 44100.
uint32_t ReadLe32(const std::array<char, 4>& b) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[0])) | static_cast<uint32_t>(static_cast<uint8_t>(b[1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[2])) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(b[3])) << 24;
}

// The length of a PCM WAV file from its chunk headers; nullopt for anything else.
std::shared_ptr<const AudioClip> ReadWavHeader(const std::filesystem::path& path, const std::string& name) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::array<char, 4> id{};
  std::array<char, 4> size{};
  std::array<char, 4> wave{};
  if (!in.read(id.data(), 4) || !in.read(size.data(), 4) || !in.read(wave.data(), 4)) return nullptr;
  if (std::string(id.data(), 4) != "RIFF" || std::string(wave.data(), 4) != "WAVE") return nullptr;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  // The bound ends the walk through a file made of a great many tiny chunks.
  for (int chunk = 0; chunk < 64; ++chunk) {
    if (!in.read(id.data(), 4) || !in.read(size.data(), 4)) return nullptr;
    const uint32_t length = ReadLe32(size);
    const std::string tag(id.data(), 4);
    if (tag == "fmt ") {
      std::array<char, 16> fmt{};
      if (length < 16 || !in.read(fmt.data(), 16)) return nullptr;
      channels = static_cast<uint8_t>(fmt[2]) | static_cast<uint8_t>(fmt[3]) << 8;
      rate = static_cast<int>(ReadLe32({fmt[4], fmt[5], fmt[6], fmt[7]}));
      bits = static_cast<uint8_t>(fmt[14]) | static_cast<uint8_t>(fmt[15]) << 8;
      // Skips what is left of the chunk, plus the pad byte that follows an odd length: 18 leaves 2
      // to skip, 19 leaves 3 + 1.
      in.seekg(length - 16 + (length & 1), std::ios::cur);
    } else if (tag == "data") {
      const int frameBytes = channels * bits / 8;
      // A data chunk that comes before the format chunk finds zeros here and is refused, which
      // also keeps the division below from dividing by zero.
      if (frameBytes <= 0 || rate <= 0) return nullptr;
      auto clip = std::make_shared<AudioClip>();
      clip->name = name;
      // Counts frames, not single values: 16-bit stereo has 4 bytes a frame, so 176400 bytes are
      // 44100 frames, one second at 44100 Hz.
      clip->samples = length / frameBytes;
      clip->frequency = rate;
      return clip;
    } else {
      in.seekg(length + (length & 1), std::ios::cur);
    }
    if (!in) return nullptr;
  }
  return nullptr;
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

RecordingAudioDevice::RecordingAudioDevice(World& world) : world_(&world) {}

double RecordingAudioDevice::Time() const { return world_->TimeSinceStart(); }

std::shared_ptr<const AudioClip> RecordingAudioDevice::LoadClip(const std::string& resourcePath) {
  // Added clips come before the path check and the folder setting, so they need neither a file nor
  // a configured folder.
  if (const auto it = clips_.find(resourcePath); it != clips_.end()) return it->second;
  if (!IsSafeResourcePath(resourcePath)) {
    Log().warn("Refused to load sound '{}': not a resource path", resourcePath);
    return nullptr;
  }
  const std::string folder = world_->App().Config("audio_dir");
  if (folder.empty()) return nullptr;
  // The generated sounds lie flat in the folder, as the mixer reads them: "SFX/SFX_Popup" is SFX_Popup.wav.
  if (auto clip = ReadWavHeader(std::filesystem::path(folder) / (resourcePath + ".wav"), BaseName(resourcePath))) return clip;
  return ReadWavHeader(std::filesystem::path(folder) / (BaseName(resourcePath) + ".wav"), BaseName(resourcePath));
}

void RecordingAudioDevice::AddClip(const std::string& resourcePath, double seconds, int frequency) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = BaseName(resourcePath);
  clip->frequency = frequency;
  // Rounding keeps a product that falls just under a whole number from losing a sample; 0.5
  // seconds at 44100 gives 22050.
  clip->samples = std::llround(seconds * frequency);
  clips_[resourcePath] = std::move(clip);
}

void RecordingAudioDevice::OnChannelChange(const AudioChannel& channel, Change change) {
  if (change == Change::Volume || change == Change::Pitch) return;  // only what starts and stops sound is kept
  // Drops the oldest 5000 in one go, so the remaining records are moved once in 5000 additions and
  // not on each one.
  if (records_.size() >= kMaxRecords) records_.erase(records_.begin(), records_.begin() + kMaxRecords / 2);
  records_.push_back({Time(), channel.name(), channel.clip() ? channel.clip()->name : std::string(), change,
                      channel.volume(), channel.pitch(), channel.loop()});
}

std::vector<RecordingAudioDevice::Record> RecordingAudioDevice::Played() const {
  std::vector<Record> played;
  // Sees only the records still kept, so starts that were trimmed or cleared are absent.
  for (const auto& r : records_)
    if (r.change == Change::Play || r.change == Change::Schedule) played.push_back(r);
  return played;
}

}  // namespace engine
