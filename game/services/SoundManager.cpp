/*
 * Plays effects, counter loops and music through channels made once in Awake and kept across scene
 * loads. A static call finds the instance, fetches the clip from a cache and hands it to a
 * channel; an effect channel counts as free while its clip is null, and Update gives finished ones
 * back. Music uses two channels with a weight each: m_IsMusic02 says which is current, and blends
 * and queued hand-overs move the weights. Volumes start at zero and take the player's settings
 * shortly after Start, and a mute flag in the shared statics overrides them.
 */
#include "game/services/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/AudioDevice.h"
#include "game/core/CEventManager.h"
#include "game/player/CPlayerData.h"
#include "game/services/SoundCues.h"

namespace {

// Indexed by the Loop enum, so the order must match it: entry 3, the fame clip, belongs to
// Loop::TPIncrease.
constexpr const char* kLoopClips[] = {"Loop_ExpIncrease", "Loop_CoinIncrease", "Loop_GemIncrease", "Loop_FameIncrease",
                                      "Loop_LevelUpExp"};

}  // namespace

SoundManager::Statics& SoundManager::S() { return engine::WorldStatic<Statics>(); }

// ---- lifecycle

void SoundManager::Awake() {
  if (Instance() != this) {
    gameObject().Destroy();  // the one kept across loads stays
    return;
  }
  // Set only on the surviving manager. The other callbacks and the static calls test it, because a
  // duplicate on its way out has no channels to touch.
  m_IsInstance = true;
  world().DontDestroyOnLoad(gameObject());
  for (int i = 0; i < kEffectChannelCount; ++i)
    m_AudioSrcList.push_back(std::make_unique<engine::AudioChannel>("SFX" + std::to_string(i), &world()));
  m_MusicSrc01 = std::make_unique<engine::AudioChannel>("Music01", &world());
  m_MusicSrc02 = std::make_unique<engine::AudioChannel>("Music02", &world());
  m_MusicSrc01->SetLoop(true);
  m_MusicSrc02->SetLoop(true);
  for (int i = 0; i < static_cast<int>(Loop::kCount); ++i) {
    m_Loops[i].channel = std::make_unique<engine::AudioChannel>(kLoopClips[i], &world());
    m_Loops[i].channel->SetLoop(true);
  }
}

void SoundManager::OnEnable() {
  // Awake must have run before this, since it decides m_IsInstance; OnDisable applies the same
  // test, so adding and removing stay paired.
  if (m_IsInstance) CEventManager::AddListener(this, &SoundManager::OnVolumeChanged);
}

void SoundManager::OnDisable() {
  if (m_IsInstance) CEventManager::RemoveListener(this, &SoundManager::OnVolumeChanged);
}

void SoundManager::OnVolumeChanged(const CEventPlayer_VolumeChanged& /*evt*/) {}

void SoundManager::Start() {
  if (!m_IsInstance) return;
  // The modulus for the round-robin in FreeFinishedChannel, 16 with the current pool.
  m_FrameLoopLimit = static_cast<int>(m_AudioSrcList.size());
  m_MusicVolume01 = 1.0f;
  m_MusicVolume02 = 0.0f;
  // Silent until the save has been applied, so nothing is heard at a volume the player turned down.
  S().m_MusicVolume = 0.0f;
  S().m_SFXVolume = 0.0f;
  for (auto& channel : m_AudioSrcList) channel->SetVolume(0.0f);
  ApplyMusicVolumes();
  // Index 0 is the channel that has just been given weight 1. The track starts silent and becomes
  // audible when the delayed EvaluateSoundVolume below reads the player's settings.
  if (!m_SceneMusicName.empty()) SetAndPlayMusic(m_SceneMusicName, 0);
  After(0.1f, [this] { EvaluateSoundVolume(); });
}

void SoundManager::Update() {
  if (!m_IsInstance) return;
  FreeFinishedChannel();
  // Compared on the audio device's clock, the same one QueueMusic used to compute the start time,
  // not on game time.
  if (m_QueuedMusic != nullptr && engine::AudioDevice::Of(world()).Time() >= m_QueuedStartTime) {
    // The queued music has taken over: its channel is the current one from now on.
    m_IsMusic02 = !m_IsMusic02;
    m_QueuedMusic = nullptr;
    if (m_IsMusic02) {
      m_MusicVolume02 = 1.0f;
      m_MusicVolume01 = 0.0f;
    } else {
      m_MusicVolume01 = 1.0f;
      m_MusicVolume02 = 0.0f;
    }
    // m_IsMusic02 has been flipped above, so the other channel is now the one whose intro has
    // ended. Clearing it before the flip would cut off the new track.
    OtherMusic().SetClip(nullptr);
    ApplyMusicVolumes();
  }
  if (m_IsBlendingMusic) StepBlend(world().DeltaTime());
}

// Looks at one channel per call, so a finished effect may hold its channel for up to 16 frames
// before PlayAudio can use it again.
void SoundManager::FreeFinishedChannel() {
  if (m_AudioSrcList.empty()) return;
  // Keeps the index valid if the scene data or a changed limit put it outside the pool.
  m_CheckFrameIndex = std::clamp(m_CheckFrameIndex, 0, static_cast<int>(m_AudioSrcList.size()) - 1);
  engine::AudioChannel& channel = *m_AudioSrcList[static_cast<size_t>(m_CheckFrameIndex)];
  if (channel.clip() != nullptr && !channel.isPlaying()) channel.SetClip(nullptr);
  ++m_CurrentFrame;
  m_CheckFrameIndex = m_CurrentFrame % std::max(1, m_FrameLoopLimit);
}

// ---- clips

std::shared_ptr<const engine::AudioClip> SoundManager::Clip(const std::string& audioName) {
  // Clips are shared through this map, so asking twice for a name returns the same pointer.
  // PlayAudioForceChannel and BlendToMusic rely on that when they compare clips.
  const auto found = m_LoadedAudioClip.find(audioName);
  if (found != m_LoadedAudioClip.end()) return found->second;
  auto clip = engine::AudioDevice::Of(world()).LoadClip("SFX/" + audioName);
  m_LoadedAudioClip.emplace(audioName, clip);  // a miss is remembered too
  return clip;
}

std::shared_ptr<const engine::AudioClip> SoundManager::MusicClip(const std::string& audioName) {
  return Clip(audioName);
}

void SoundManager::Play(engine::AudioChannel& channel, const std::string& audioName, float volume, float pitch) {
  // A name without a clip leaves the channel's clip null, so the channel stays free for the next
  // sound.
  channel.SetClip(Clip(audioName));
  channel.SetPitch(pitch);
  const float sfx = S().m_SFXVolume;
  // The effects setting is squared, which makes low settings quieter than a straight scale would.
  // With the multiplier at 2 and a volume of 1, a setting of 1 gives 2.0 and a setting of 0.5
  // gives 2 * 0.25 = 0.5.
  channel.SetVolume(m_SFXVolumeMultiplier * sfx * sfx * volume);
  if (channel.clip() != nullptr) channel.Play();
}

// ---- effects

void SoundManager::PlayAudio(const std::string& audioName, float volume, float pitch) {
  SoundManager* self = Instance();
  if (self == nullptr || !self->m_IsInstance) return;
  for (auto& channel : self->m_AudioSrcList) {
    // A clip that has finished but has not been released yet still counts as busy here.
    if (channel->clip() != nullptr) continue;
    self->Play(*channel, audioName, volume, pitch);
    return;
  }
  // No free channel: the sound is dropped.
}

void SoundManager::PlayAudioForceChannel(const std::string& audioName, float volume, float pitch, int channel) {
  SoundManager* self = Instance();
  if (self == nullptr || !self->m_IsInstance) return;
  if (channel < 0 || channel >= static_cast<int>(self->m_AudioSrcList.size())) return;
  engine::AudioChannel& target = *self->m_AudioSrcList[static_cast<size_t>(channel)];
  const auto clip = self->Clip(audioName);
  // A repeated request does not restart the sound. A different clip replaces whatever the channel
  // was playing, and a name without a clip empties it.
  if (clip != nullptr && target.clip() == clip) return;
  self->Play(target, audioName, volume, pitch);
}

void SoundManager::GenericConfirm(float volume, float pitch) { PlayAudio(std::string(SoundCues::kButtonLightTap), volume, pitch); }
// Shares the menu-close cue and its lowered pitch with GenericMenuClose: a caller's pitch of 1
// plays at 0.7.
void SoundManager::GenericCancel(float volume, float pitch) { PlayAudio(std::string(SoundCues::kMenuClose), volume, pitch * 0.7f); }
void SoundManager::GenericMenuOpen(float volume, float pitch) { PlayAudio(std::string(SoundCues::kPopup), volume, pitch); }
void SoundManager::GenericMenuClose(float volume, float pitch) { PlayAudio(std::string(SoundCues::kMenuClose), volume, pitch * 0.7f); }
void SoundManager::GenericPurchase(float volume, float pitch) { PlayAudio(std::string(SoundCues::kPurchase), volume, pitch); }

// ---- loops

void SoundManager::SetLoop(Loop loop, bool isEnable) {
  LoopState& state = m_Loops[static_cast<int>(loop)];
  // With effects silent, any request, on or off, ends with the loop stopped and marked off. A
  // later request to turn it on is then seen as a change and starts it.
  if (S().m_SFXVolume <= 0.0f) {
    state.channel->Stop();
    state.isOn = false;  // so the loop starts again once the effects are audible
    return;
  }
  // Lets callers repeat the same request every frame without restarting the clip.
  if (state.isOn == isEnable) return;
  state.isOn = isEnable;
  if (isEnable) {
    // The clip is fetched on the first start and stays on the channel, so later starts skip the
    // lookup.
    if (state.channel->clip() == nullptr) state.channel->SetClip(Clip(kLoopClips[static_cast<int>(loop)]));
    state.channel->SetVolume(S().m_SFXVolume);
    state.channel->Play();
  } else {
    state.channel->Stop();
  }
}

void SoundManager::SetEnableSound_ExpIncrease(bool isEnable) {
  if (SoundManager* self = Instance(); self != nullptr && self->m_IsInstance) self->SetLoop(Loop::ExpIncrease, isEnable);
}
void SoundManager::SetEnableSound_CoinIncrease(bool isEnable) {
  if (SoundManager* self = Instance(); self != nullptr && self->m_IsInstance) self->SetLoop(Loop::CoinIncrease, isEnable);
}
void SoundManager::SetEnableSound_GemIncrease(bool isEnable) {
  if (SoundManager* self = Instance(); self != nullptr && self->m_IsInstance) self->SetLoop(Loop::GemIncrease, isEnable);
}
void SoundManager::SetEnableSound_TamerPointIncrease(bool isEnable) {
  if (SoundManager* self = Instance(); self != nullptr && self->m_IsInstance) self->SetLoop(Loop::TPIncrease, isEnable);
}
void SoundManager::SetEnableSound_LevelupExpLoop(bool isEnable) {
  if (SoundManager* self = Instance(); self != nullptr && self->m_IsInstance) self->SetLoop(Loop::LevelUpExpLoop, isEnable);
}

// ---- volumes

void SoundManager::EvaluateSoundVolume() {
  Statics& s = S();
  const auto& player = CPlayerData::S();
  // The save stores how much to take away: a decrease of 0.3 gives 0.7, and values outside 0 to 1
  // are clamped.
  s.m_MusicVolume = std::clamp(1.0f - player.m_MusicVolumeDecrease, 0.0f, 1.0f);
  s.m_SFXVolume = std::clamp(1.0f - player.m_SoundVolumeDecrease, 0.0f, 1.0f);
  // Comes after the settings are read so that mute wins, and before the channels are set so that
  // they receive the zeros. Unmuting recomputes from the player data, so no earlier volume has to
  // be remembered.
  if (s.m_IsMute) s.m_MusicVolume = s.m_SFXVolume = 0.0f;
  for (auto& channel : m_AudioSrcList) channel->SetVolume(s.m_SFXVolume);
  for (LoopState& loop : m_Loops) loop.channel->SetVolume(s.m_SFXVolume);
  ApplyMusicVolumes();
}

// Turns the two weights into real volumes and must follow any change to a weight or to the music
// setting. A multiplier of 0.5, a weight of 1 and a setting of 0.8 give 0.4.
void SoundManager::ApplyMusicVolumes() {
  const float music = S().m_MusicVolume;
  m_MusicSrc01->SetVolume(m_MusicVolumeMultiplier * m_MusicVolume01 * music);
  m_MusicSrc02->SetVolume(m_MusicVolumeMultiplier * music * m_MusicVolume02);
}

void SoundManager::MuteAllSound() {
  // The flag is stored even without an instance; a manager that starts later picks it up in its
  // first EvaluateSoundVolume.
  S().m_IsMute = true;
  if (SoundManager* self = Instance(); self != nullptr && self->m_IsInstance) self->EvaluateSoundVolume();
}

void SoundManager::UnMuteAllSound() {
  S().m_IsMute = false;
  if (SoundManager* self = Instance(); self != nullptr && self->m_IsInstance) self->EvaluateSoundVolume();
}

// ---- music

void SoundManager::SetAndPlayMusic(const std::string& audioName, int index) {
  SoundManager* self = Instance();
  if (self == nullptr || !self->m_IsInstance) return;
  // Any index other than 0 means the second channel. Neither the weights nor m_IsMusic02 change,
  // so a track put on a channel of weight 0 plays unheard.
  engine::AudioChannel& channel = index == 0 ? *self->m_MusicSrc01 : *self->m_MusicSrc02;
  channel.SetClip(self->MusicClip(audioName));
  if (channel.clip() != nullptr) channel.Play();
}

void SoundManager::PlayMusic() {
  if (SoundManager* self = Instance(); self != nullptr && self->m_IsInstance) {
    engine::AudioChannel& current = self->CurrentMusic();
    if (current.clip() != nullptr) current.Play();
  }
}

void SoundManager::PauseMusic() {
  if (SoundManager* self = Instance(); self != nullptr && self->m_IsInstance) {
    self->m_MusicSrc01->Pause();
    self->m_MusicSrc02->Pause();
  }
}

void SoundManager::StopMusic() {
  if (SoundManager* self = Instance(); self != nullptr && self->m_IsInstance) {
    self->m_MusicSrc01->Stop();
    self->m_MusicSrc02->Stop();
  }
}

void SoundManager::BlendToMusic(const std::string& audioName, float blendSpeed, bool isLinearBlend) {
  SoundManager* self = Instance();
  if (self == nullptr || !self->m_IsInstance) return;
  const auto clip = self->MusicClip(audioName);
  if (clip != nullptr && self->CurrentMusic().clip() == clip) return;
  // Drops a pending hand-over, which would otherwise flip the current channel in the middle of the
  // blend.
  self->m_QueuedMusic = nullptr;
  self->m_MusicBlendSpeed = blendSpeed;
  self->m_IsLinearBlend = isLinearBlend;
  self->m_LinearBlendAmount = 0.0f;
  engine::AudioChannel* target = nullptr;
  // Takes the second channel if it is empty, otherwise the first. A finished blend clears the
  // channel it left, so successive blends alternate: the first goes from 1 to 2, the next from 2
  // to 1. The flag flips now, so the incoming track counts as current during the fade.
  if (self->m_MusicSrc02->clip() == nullptr) {
    target = self->m_MusicSrc02.get();
    self->m_IsMusic02 = true;
  } else {
    target = self->m_MusicSrc01.get();
    self->m_IsMusic02 = false;
  }
  target->SetClip(clip);
  // Without a clip the blend still runs, so the old track fades out to silence.
  if (clip != nullptr) target->Play();
  self->m_IsBlendingMusic = true;
}

void SoundManager::StepBlend(float dt) {
  float& target = m_IsMusic02 ? m_MusicVolume02 : m_MusicVolume01;
  float& fading = m_IsMusic02 ? m_MusicVolume01 : m_MusicVolume02;
  if (m_IsLinearBlend) {
    // Linear blending adds up time times speed, and the weights always sum to 1. At speed 0.5 the
    // fading side passes below the default 0.05 limit after about 1.9 seconds.
    m_LinearBlendAmount += dt * m_MusicBlendSpeed;
    target = std::clamp(m_LinearBlendAmount, 0.0f, 1.0f);
    fading = 1.0f - target;
  } else {
    // Otherwise each frame covers a share of the remaining distance: with a step of 0.04 the
    // fading weight goes 1, 0.96, 0.9216. The clamp keeps a long frame from overshooting.
    const float step = std::clamp(dt * m_MusicBlendSpeed, 0.0f, 1.0f);
    target += (1.0f - target) * step;
    fading += (0.0f - fading) * step;
  }
  // The proportional fade only approaches zero, so below this limit the weights snap to their end
  // values and the blend stops.
  if (fading < m_MusicLerpClipLower) {
    m_IsBlendingMusic = false;
    target = 1.0f;
    fading = 0.0f;
    if (m_QueuedMusic == nullptr) OtherMusic().SetClip(nullptr);  // changing the clip stops it
  }
  // A hand-over needs both channels at full weight, so it overrides what the blend has just
  // computed.
  if (m_QueuedMusic != nullptr) m_MusicVolume01 = m_MusicVolume02 = 1.0f;
  ApplyMusicVolumes();
}

void SoundManager::QueueMusic(const std::string& startAudioName, const std::string& audioName, float blendSpeed) {
  SoundManager* self = Instance();
  if (self == nullptr || !self->m_IsInstance) return;
  const auto start = self->MusicClip(startAudioName);
  const auto next = self->MusicClip(audioName);
  // Both clips must exist before anything is changed; a miss leaves the current music as it was.
  if (start == nullptr || next == nullptr) return;
  self->m_MusicBlendSpeed = blendSpeed;
  engine::AudioChannel& current = self->CurrentMusic();
  engine::AudioChannel& other = self->OtherMusic();
  current.SetClip(start);
  current.Play();
  // The intro's end on the device clock, with one frame added: at time 10, a frame of 0.02 and a
  // 4-second intro give 14.02. The same value starts one channel and ends the other, so the two
  // meet without waiting for Update.
  const double at = engine::AudioDevice::Of(self->world()).Time() + self->world().DeltaTime() + start->length();
  other.SetClip(next);
  // The other channel may still be at the volume of weight 0, and ApplyMusicVolumes is not called
  // here, so it copies the current channel's volume.
  other.SetVolume(current.volume());
  other.PlayScheduled(at);
  current.SetScheduledEndTime(at);
  self->m_QueuedMusic = next;
  self->m_QueuedStartTime = at;
  self->m_MusicVolume01 = self->m_MusicVolume02 = 1.0f;  // both audible while the hand-over is pending
}

void SoundManager::StopQueueMusic() {
  SoundManager* self = Instance();
  if (self == nullptr || !self->m_IsInstance) return;
  // Clearing this keeps Update from making the emptied channel the current one when the planned
  // time arrives.
  self->m_QueuedMusic = nullptr;
  engine::AudioChannel& other = self->OtherMusic();
  other.Stop();
  other.SetClip(nullptr);
  if (self->m_IsMusic02) self->m_MusicVolume01 = 0.0f;
  else self->m_MusicVolume02 = 0.0f;
  self->ApplyMusicVolumes();
}
