#include "engine/sdl/MixerAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AudioChannel.h"

namespace engine::sdl {

namespace {

constexpr int kBufferFrames = 1024;
constexpr size_t kMaxPitchesPerClip = 64;

int Volume128(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The clip played faster or slower: resampled with linear interpolation, as a pitch shift on a phone sounds.
Mix_Chunk* Resample(const Mix_Chunk& source, float pitch, int channels) {
  const auto* in = reinterpret_cast<const int16_t*>(source.abuf);
  const size_t inFrames = source.alen / (sizeof(int16_t) * static_cast<size_t>(channels));
  if (inFrames < 2 || pitch <= 0.0f) return nullptr;
  const auto outFrames = static_cast<size_t>(static_cast<double>(inFrames) / pitch);
  if (outFrames == 0) return nullptr;
  const size_t bytes = outFrames * sizeof(int16_t) * static_cast<size_t>(channels);
  auto* out = static_cast<int16_t*>(SDL_malloc(bytes));
  if (out == nullptr) return nullptr;
  for (size_t i = 0; i < outFrames; ++i) {
    const double at = static_cast<double>(i) * pitch;
    const auto i0 = std::min(static_cast<size_t>(at), inFrames - 1);
    const size_t i1 = std::min(i0 + 1, inFrames - 1);
    const double f = at - static_cast<double>(i0);
    for (int c = 0; c < channels; ++c) {
      const double a = in[i0 * static_cast<size_t>(channels) + static_cast<size_t>(c)];
      const double b = in[i1 * static_cast<size_t>(channels) + static_cast<size_t>(c)];
      out[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] = static_cast<int16_t>(std::lround(a + (b - a) * f));
    }
  }
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(out), static_cast<Uint32>(bytes));
  if (chunk == nullptr) {
    SDL_free(out);
    return nullptr;
  }
  chunk->allocated = 1;  // Mix_FreeChunk frees the samples too
  return chunk;
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(World& world, std::filesystem::path soundsFolder,
                                                         std::string& error) {
  std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice(world, std::move(soundsFolder)));
  // The counter is in place before the device starts, so the clock counts every sample it ever mixed: a
  // mixer thread that ran ahead before the game got here would otherwise put the clock behind what is heard.
  Mix_SetPostMix(&MixerAudioDevice::CountMixed, device.get());
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    error = std::string("the audio device did not open: ") + Mix_GetError();
    Mix_SetPostMix(nullptr, nullptr);
    return nullptr;
  }
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&device->frequency_, &format, &channels) == 0 || format != AUDIO_S16SYS || channels != 2) {
    error = "the audio device did not give 16-bit stereo samples";
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    return nullptr;
  }
  Mix_AllocateChannels(kVoices);
  Log().info("Sound: {} Hz, {} channels, driver {}", device->frequency_, device->channels_,
             SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
  return device;
}

MixerAudioDevice::MixerAudioDevice(World& world, std::filesystem::path soundsFolder)
    : world_(&world), folder_(std::move(soundsFolder)) {}

MixerAudioDevice::~MixerAudioDevice() {
  Mix_HaltChannel(-1);
  Mix_SetPostMix(nullptr, nullptr);
  for (auto& [name, clip] : clips_) {
    for (auto& [pitch, chunk] : clip.pitched) Mix_FreeChunk(chunk);
    if (clip.chunk != nullptr) Mix_FreeChunk(clip.chunk);
  }
  Mix_CloseAudio();
}

void MixerAudioDevice::CountMixed(void* self, unsigned char* /*stream*/, int length) {
  auto* device = static_cast<MixerAudioDevice*>(self);
  const int frameBytes = static_cast<int>(sizeof(int16_t)) * device->channels_;
  device->framesMixed_.fetch_add(length / frameBytes);
  device->lastMixCounter_.store(SDL_GetPerformanceCounter());
}

// Samples mixed so far, plus the time since the last buffer (at most one buffer), so the clock moves smoothly
// between the mixer's steps and never runs ahead of what was mixed by more than a buffer.
double MixerAudioDevice::Time() const {
  const double mixed = static_cast<double>(framesMixed_.load()) / frequency_;
  const unsigned long long last = lastMixCounter_.load();
  if (last == 0) return mixed;
  const double since = static_cast<double>(SDL_GetPerformanceCounter() - last) / static_cast<double>(SDL_GetPerformanceFrequency());
  return mixed + std::clamp(since, 0.0, static_cast<double>(kBufferFrames) / frequency_);
}

std::shared_ptr<const AudioClip> MixerAudioDevice::LoadClip(const std::string& resourcePath) {
  if (!IsSafeResourcePath(resourcePath)) {
    Log().warn("Refused to load sound '{}': not a resource path", resourcePath);
    return nullptr;
  }
  const std::string name = BaseName(resourcePath);
  if (const auto it = clips_.find(name); it != clips_.end()) return it->second.info;
  Clip clip;
  const std::filesystem::path file = folder_ / (name + ".wav");
  clip.chunk = Mix_LoadWAV(file.string().c_str());
  if (clip.chunk == nullptr) {
    Log().warn("Sound '{}' is missing ({}); it stays silent", name, file.string());
  } else {
    clip.info = std::make_shared<AudioClip>();
    clip.info->name = name;
    clip.info->frequency = frequency_;
    clip.info->samples = static_cast<long long>(clip.chunk->alen / (sizeof(int16_t) * static_cast<size_t>(channels_)));
  }
  Clip& stored = clips_.emplace(name, std::move(clip)).first->second;
  if (stored.info) byInfo_[stored.info.get()] = &stored;
  return stored.info;
}

int MixerAudioDevice::VoiceFor(const AudioChannel& channel) {
  if (const auto it = voices_.find(&channel); it != voices_.end()) return it->second;
  int voice = -1;
  if (voices_.size() < static_cast<size_t>(kVoices)) {
    voice = static_cast<int>(voices_.size());
  } else {
    // Every voice was handed out: take back one that is silent (its channel is gone or idle).
    for (auto it = voices_.begin(); it != voices_.end(); ++it)
      if (Mix_Playing(it->second) == 0 && !pending_.contains(it->second)) {
        voice = it->second;
        voices_.erase(it);
        break;
      }
    if (voice < 0) {
      Log().warn("No free sound voice for channel '{}'", channel.name());
      return -1;
    }
  }
  voices_[&channel] = voice;
  return voice;
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& info, float pitch) {
  if (!info) return nullptr;
  auto it = byInfo_.find(info.get());
  if (it == byInfo_.end()) {
    // A clip loaded before this device was installed (by the silent recorder): the same sound by its name.
    const auto& loaded = LoadClip(info->name);
    it = loaded ? byInfo_.find(loaded.get()) : byInfo_.end();
  }
  if (it == byInfo_.end() || it->second->chunk == nullptr) return nullptr;
  Clip& clip = *it->second;
  const int key = static_cast<int>(std::lround(pitch * 100.0f));
  if (key == 100 || key <= 0) return clip.chunk;
  if (const auto p = clip.pitched.find(key); p != clip.pitched.end()) return p->second;
  if (clip.pitched.size() >= kMaxPitchesPerClip) {
    Mix_FreeChunk(clip.pitched.begin()->second);
    clip.pitched.erase(clip.pitched.begin());
  }
  Mix_Chunk* chunk = Resample(*clip.chunk, static_cast<float>(key) / 100.0f, channels_);
  if (chunk == nullptr) return clip.chunk;
  clip.pitched[key] = chunk;
  return chunk;
}

void MixerAudioDevice::Start(int voice, const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop) {
  Mix_Chunk* chunk = ChunkFor(clip, pitch);
  if (chunk == nullptr) {
    Mix_HaltChannel(voice);
    return;
  }
  Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
}

void MixerAudioDevice::OnChannelChange(const AudioChannel& channel, Change change) {
  const int voice = VoiceFor(channel);
  if (voice < 0) return;
  switch (change) {
    case Change::Play:
      pending_.erase(voice);
      endAt_.erase(voice);
      pausedByApp_.erase(voice);
      Mix_Volume(voice, Volume128(channel.volume()));
      Start(voice, channel.clip(), channel.pitch(), channel.loop());
      break;
    case Change::Schedule:
      Mix_HaltChannel(voice);
      Mix_Volume(voice, Volume128(channel.volume()));
      endAt_.erase(voice);
      pending_[voice] = {channel.clip(), channel.pitch(), channel.loop(), channel.scheduledStart(), false};
      break;
    case Change::ScheduleEnd:
      endAt_[voice] = channel.scheduledEnd();
      break;
    case Change::Stop:
      pending_.erase(voice);
      endAt_.erase(voice);
      Mix_HaltChannel(voice);
      break;
    case Change::Pause:
      if (const auto it = pending_.find(voice); it != pending_.end()) it->second.paused = true;
      Mix_Pause(voice);
      break;
    case Change::UnPause:
      if (const auto it = pending_.find(voice); it != pending_.end()) it->second.paused = false;
      Mix_Resume(voice);
      break;
    case Change::Volume:
      Mix_Volume(voice, Volume128(channel.volume()));
      break;
    case Change::Pitch:
      // A playing clip keeps its pitch; a scheduled one starts at the new one.
      if (const auto it = pending_.find(voice); it != pending_.end()) it->second.pitch = channel.pitch();
      break;
  }
}

// Scheduled starts and ends are seen here within a frame of the device clock passing them. Only what was
// scheduled is kept, never the channel itself, so a channel that goes away cannot leave anything dangling.
void MixerAudioDevice::Update() {
  const double now = Time();
  for (auto it = pending_.begin(); it != pending_.end();) {
    const auto end = endAt_.find(it->first);
    if (end != endAt_.end() && now >= end->second) {
      endAt_.erase(end);  // it ended before it began
      it = pending_.erase(it);
    } else if (!it->second.paused && now >= it->second.start) {
      Start(it->first, it->second.clip, it->second.pitch, it->second.loop);
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = endAt_.begin(); it != endAt_.end();) {
    if (!pending_.contains(it->first) && now >= it->second) {
      Mix_HaltChannel(it->first);
      it = endAt_.erase(it);
    } else {
      ++it;
    }
  }
}

void MixerAudioDevice::SetPaused(bool paused) {
  if (paused) {
    for (int v = 0; v < kVoices; ++v)
      if (Mix_Playing(v) != 0 && Mix_Paused(v) == 0) {
        Mix_Pause(v);
        pausedByApp_.insert(v);
      }
  } else {
    for (const int v : pausedByApp_) Mix_Resume(v);
    pausedByApp_.clear();
  }
}

}  // namespace engine::sdl
