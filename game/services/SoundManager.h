#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AudioChannel.h"
#include "game/core/CSingleton.h"
#include "game/core/events/MenuEvents.h"

// The game's one audio service: short effects by cue name on a fixed pool of channels (a sound that finds no
// free channel is dropped), five looping counter sounds, and two music channels that blend. Every call is
// static and fire-and-forget; volumes follow the player's two "decrease" settings.
class SoundManager final : public CSingleton<SoundManager> {
 public:
  static constexpr int kEffectChannelCount = 16;

  // Class-wide volume state.
  struct Statics {
    float m_MusicVolume = 1.0f;  // 1 - the player's music decrease
    float m_SFXVolume = 1.0f;    // 1 - the player's effects decrease
    bool m_IsMute = false;
  };
  static Statics& S();

  // ---- effects; volume and pitch are the caller's
  static void PlayAudio(const std::string& audioName, float volume = 1.0f, float pitch = 1.0f);
  // On a given effect channel; nothing when that channel already holds the same clip.
  static void PlayAudioForceChannel(const std::string& audioName, float volume, float pitch, int channel);
  // The standard interface sounds.
  static void GenericConfirm(float volume = 1.0f, float pitch = 1.0f);
  static void GenericCancel(float volume = 1.0f, float pitch = 1.0f);
  static void GenericMenuOpen(float volume = 1.0f, float pitch = 1.0f);
  static void GenericMenuClose(float volume = 1.0f, float pitch = 1.0f);
  static void GenericPurchase(float volume = 1.0f, float pitch = 1.0f);

  // ---- the counters' loops; a request for the state a loop is in does nothing
  static void SetEnableSound_ExpIncrease(bool isEnable);
  static void SetEnableSound_CoinIncrease(bool isEnable);
  static void SetEnableSound_GemIncrease(bool isEnable);
  static void SetEnableSound_TamerPointIncrease(bool isEnable);  // fame
  static void SetEnableSound_LevelupExpLoop(bool isEnable);

  // Recomputes every channel's volume from the player data (the settings screen calls it after a change).
  void EvaluateSoundVolume();
  static void MuteAllSound();
  static void UnMuteAllSound();

  // ---- music: channel 1 plays at weight 1, channel 2 is silent at weight 0 until a blend
  static void SetAndPlayMusic(const std::string& audioName, int index);
  static void PlayMusic();
  static void PauseMusic();
  static void StopMusic();
  static void BlendToMusic(const std::string& audioName, float blendSpeed, bool isLinearBlend);
  // `audioName` starts on the other channel exactly when `startAudioName` (started now) ends.
  static void QueueMusic(const std::string& startAudioName, const std::string& audioName, float blendSpeed);
  static void StopQueueMusic();

  // ---- scene data
  float m_SFXVolumeMultiplier = 2.0f;
  float m_MusicVolumeMultiplier = 0.5f;
  float m_MusicVolume01 = 1.0f;
  float m_MusicVolume02 = 0.0f;
  float m_MusicBlendSpeed = 1.0f;
  float m_MusicLerpClipLower = 0.05f;
  bool m_IsMusic02 = false;
  bool m_IsBlendingMusic = false;
  bool m_IsLinearBlend = false;
  float m_LinearBlendAmount = 0.0f;
  std::shared_ptr<const engine::AudioClip> m_QueuedMusic;
  int m_CurrentFrame = 0;
  int m_FrameLoopLimit = 0;
  int m_CheckFrameIndex = 0;
  std::string m_SceneMusicName;  // the music the scene starts with; empty for none

  // The channels, for tests and the scene dump.
  [[nodiscard]] const std::vector<std::unique_ptr<engine::AudioChannel>>& EffectChannels() const { return m_AudioSrcList; }
  [[nodiscard]] engine::AudioChannel& MusicChannel(int index) const { return index == 0 ? *m_MusicSrc01 : *m_MusicSrc02; }
  enum class Loop { ExpIncrease, CoinIncrease, GemIncrease, TPIncrease, LevelUpExpLoop, kCount };
  [[nodiscard]] engine::AudioChannel& LoopChannel(Loop loop) const { return *m_Loops[static_cast<int>(loop)].channel; }
  [[nodiscard]] bool IsLoopOn(Loop loop) const { return m_Loops[static_cast<int>(loop)].isOn; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct LoopState {
    std::unique_ptr<engine::AudioChannel> channel;
    bool isOn = false;
  };

  std::shared_ptr<const engine::AudioClip> Clip(const std::string& audioName);
  std::shared_ptr<const engine::AudioClip> MusicClip(const std::string& audioName);
  void Play(engine::AudioChannel& channel, const std::string& audioName, float volume, float pitch);
  void SetLoop(Loop loop, bool isEnable);
  void FreeFinishedChannel();
  void StepBlend(float dt);
  void ApplyMusicVolumes();
  engine::AudioChannel& CurrentMusic() const { return m_IsMusic02 ? *m_MusicSrc02 : *m_MusicSrc01; }
  engine::AudioChannel& OtherMusic() const { return m_IsMusic02 ? *m_MusicSrc01 : *m_MusicSrc02; }
  void OnVolumeChanged(const CEventPlayer_VolumeChanged& evt);

  bool m_IsInstance = false;
  std::vector<std::unique_ptr<engine::AudioChannel>> m_AudioSrcList;
  std::unique_ptr<engine::AudioChannel> m_MusicSrc01;
  std::unique_ptr<engine::AudioChannel> m_MusicSrc02;
  LoopState m_Loops[static_cast<int>(Loop::kCount)];
  std::map<std::string, std::shared_ptr<const engine::AudioClip>> m_LoadedAudioClip;  // misses included
  double m_QueuedStartTime = 0.0;
};
