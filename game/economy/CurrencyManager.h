#pragma once

#include "game/core/BigNumberValue.h"
#include "game/core/CSingleton.h"
#include "game/core/events/CurrencyEvents.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

// The top bar's coin, gem and fame counters. Display state only: they follow the currency events on their
// own, coins jumping to the new amount, gems and fame counting towards it over m_MaxLerpTime frames.
class CurrencyManager final : public engine::Component {
 public:
  static constexpr float kSoundBurstSeconds = 0.05f;
  static constexpr const char* kPulseClip = "BarPulse";

  void AddCoin(const BigNumberValue& coinValue, bool noLerp);
  void ReduceCoin(const BigNumberValue& coinValue, bool noLerp);
  void AddGem(int gemValue, bool noLerp);
  void AddFame(int fameValue, bool noLerp);
  void PlayAddCoinAnimation();
  void PlayAddGemAnimation();
  void PlayAddFameAnimation();

  // Scene data.
  int m_MaxLerpTime = 150;
  engine::Text* m_CoinText = nullptr;
  engine::Text* m_GemText = nullptr;
  engine::Text* m_FameText = nullptr;
  engine::Animation* m_CoinBarScaler = nullptr;
  engine::Animation* m_GemBarScaler = nullptr;
  engine::Animation* m_FameBarScaler = nullptr;

  BigNumberValue m_CurrentCoin{};
  BigNumberValue m_FinalCoin{};
  int m_CurrentGem = 0;
  int m_FinalGem = 0;
  int m_CurrentFame = 0;
  int m_FinalFame = 0;
  int m_GemLerpAmount = 0;
  int m_FameLerpAmount = 0;
  bool m_IsPlayingAddCoinSFX = false;
  bool m_IsPlayingAddGemSFX = false;
  bool m_IsPlayingAddFameSFX = false;
  float m_PlayAddCoinSFXTimer = 0.0f;
  float m_PlayAddGemSFXTimer = 0.0f;
  float m_PlayAddFameSFXTimer = 0.0f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void CPlayer_OnAddCoin(const CEventPlayer_AddCoin& evt);
  void CPlayer_OnReduceCoin(const CEventPlayer_ReduceCoin& evt);
  void CPlayer_OnSetCoin(const CEventPlayer_SetCoin& evt);
  void CPlayer_OnAddGem(const CEventPlayer_AddGem& evt);
  void CPlayer_OnSetGem(const CEventPlayer_SetGem& evt);
  void CPlayer_OnAddFame(const CEventPlayer_AddFame& evt);
  void CPlayer_OnSetFame(const CEventPlayer_SetFame& evt);
  void ShowCoin();
  void ShowGem();
  void ShowFame();
  // Step per frame towards the target: the distance over m_MaxLerpTime, plus one in the added direction.
  [[nodiscard]] int StepFor(int final, int current, int added) const;
};
