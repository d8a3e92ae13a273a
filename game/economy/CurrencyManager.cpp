/*
 * Keeps the coin, gem and fame counters on screen in step with the currency events. Awake copies
 * the starting amounts from the player data; after that, events move a final value and a current
 * value follows. For gems and fame an addition sets a step, which Update applies once a frame
 * until the remaining gap is no larger than the step. A no-lerp change skips the counting and
 * starts a short sound burst that Update ends. The shared flag m_StopCoinGemTextLerp holds the
 * counting and turns all three sounds off.
 */
#include "game/economy/CurrencyManager.h"

#include <cstdlib>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/economy/EconomyLinks.h"
#include "game/player/CPlayerData.h"

namespace {

void Pulse(engine::Animation* bar) {
  // A missing bar or clip costs only the effect, so these scene fields may stay unset.
  if (bar == nullptr || !bar->HasClip(CurrencyManager::kPulseClip)) return;
  bar->Rewind(CurrencyManager::kPulseClip);
  bar->Play(CurrencyManager::kPulseClip);
}

}  // namespace

void CurrencyManager::Awake() {
  const auto& player = CPlayerData::S();
  // Current and final start out equal and the steps are zero, so nothing counts up when the scene
  // opens.
  m_CurrentCoin = m_FinalCoin = player.m_CoinValue;
  m_CurrentGem = m_FinalGem = player.m_GemAmount;
  m_CurrentFame = m_FinalFame = player.m_FamePoint;
  ShowCoin();
  ShowGem();
  ShowFame();
}

void CurrencyManager::OnEnable() {
  CEventManager::AddListener<CEventPlayer_AddCoin>(this, &CurrencyManager::CPlayer_OnAddCoin);
  CEventManager::AddListener<CEventPlayer_ReduceCoin>(this, &CurrencyManager::CPlayer_OnReduceCoin);
  CEventManager::AddListener<CEventPlayer_SetCoin>(this, &CurrencyManager::CPlayer_OnSetCoin);
  CEventManager::AddListener<CEventPlayer_AddGem>(this, &CurrencyManager::CPlayer_OnAddGem);
  CEventManager::AddListener<CEventPlayer_SetGem>(this, &CurrencyManager::CPlayer_OnSetGem);
  CEventManager::AddListener<CEventPlayer_AddFame>(this, &CurrencyManager::CPlayer_OnAddFame);
  CEventManager::AddListener<CEventPlayer_SetFame>(this, &CurrencyManager::CPlayer_OnSetFame);
}

// Mirrors OnEnable entry for entry. A listener added there needs its removal here, or the event
// manager keeps a registration for a disabled component.
void CurrencyManager::OnDisable() {
  CEventManager::RemoveListener<CEventPlayer_AddCoin>(this, &CurrencyManager::CPlayer_OnAddCoin);
  CEventManager::RemoveListener<CEventPlayer_ReduceCoin>(this, &CurrencyManager::CPlayer_OnReduceCoin);
  CEventManager::RemoveListener<CEventPlayer_SetCoin>(this, &CurrencyManager::CPlayer_OnSetCoin);
  CEventManager::RemoveListener<CEventPlayer_AddGem>(this, &CurrencyManager::CPlayer_OnAddGem);
  CEventManager::RemoveListener<CEventPlayer_SetGem>(this, &CurrencyManager::CPlayer_OnSetGem);
  CEventManager::RemoveListener<CEventPlayer_AddFame>(this, &CurrencyManager::CPlayer_OnAddFame);
  CEventManager::RemoveListener<CEventPlayer_SetFame>(this, &CurrencyManager::CPlayer_OnSetFame);
}

// Draws the final value, where gems and fame draw the current one; this is why coins jump.
void CurrencyManager::ShowCoin() {
  if (m_CoinText != nullptr) m_CoinText->SetText(GameInstance::GetBigNumberValueString(m_FinalCoin, true, "", "$"));
}
void CurrencyManager::ShowGem() {
  if (m_GemText != nullptr) m_GemText->SetText(std::to_string(m_CurrentGem));
}
void CurrencyManager::ShowFame() {
  if (m_FameText != nullptr) m_FameText->SetText(std::to_string(m_CurrentFame));
}

void CurrencyManager::PlayAddCoinAnimation() { Pulse(m_CoinBarScaler); }
void CurrencyManager::PlayAddGemAnimation() { Pulse(m_GemBarScaler); }
void CurrencyManager::PlayAddFameAnimation() { Pulse(m_FameBarScaler); }

void CurrencyManager::AddCoin(const BigNumberValue& coinValue, bool noLerp) {
  m_FinalCoin.AddValue(coinValue);
  if (noLerp) {
    m_CurrentCoin = m_FinalCoin;
    ShowCoin();
    PlayAddCoinAnimation();
    EconomyLinks::SetEnableSound_CoinIncrease(true);
    m_IsPlayingAddCoinSFX = true;
    // Restarting the timer lets payments in quick succession prolong one burst instead of having
    // it cut short by the first one's end.
    m_PlayAddCoinSFXTimer = 0.0f;
  }
  // While the stop flag is set, an addition without noLerp moves the total but not the text;
  // Update draws it once the flag clears.
  if (!GameInstance::S().m_StopCoinGemTextLerp) ShowCoin();
}

void CurrencyManager::ReduceCoin(const BigNumberValue& coinValue, bool noLerp) {
  m_FinalCoin.ReduceValue(coinValue);
  if (noLerp) {
    m_CurrentCoin = m_FinalCoin;
    PlayAddCoinAnimation();
    EconomyLinks::SetEnableSound_CoinIncrease(true);
    m_IsPlayingAddCoinSFX = true;
    m_PlayAddCoinSFXTimer = 0.0f;
  }
  // Drawn even under the stop flag, so spending shows at once, unlike an addition.
  ShowCoin();
}

// Integer division drops the fraction, so the extra one keeps small changes moving. With 150
// frames, a gap of 300 gives 300 / 150 + 1 = 3 and a gap of 10 gives 0 + 1 = 1. A frame count of
// zero or less is replaced by 1, which avoids a division by zero.
int CurrencyManager::StepFor(int final, int current, int added) const {
  const int step = (final - current) / (m_MaxLerpTime > 0 ? m_MaxLerpTime : 1);
  return step + (added > 0 ? 1 : -1);
}

void CurrencyManager::AddGem(int gemValue, bool noLerp) {
  m_FinalGem += gemValue;
  m_GemLerpAmount = StepFor(m_FinalGem, m_CurrentGem, gemValue);
  if (noLerp) {
    // A zero step makes Update leave the counter alone; the step computed above would cause one
    // more pass and another pulse of the bar.
    m_GemLerpAmount = 0;
    m_CurrentGem = m_FinalGem;
    ShowGem();
    PlayAddGemAnimation();
    EconomyLinks::SetEnableSound_GemIncrease(true);
    m_IsPlayingAddGemSFX = true;
    m_PlayAddGemSFXTimer = 0.0f;
  }
}

void CurrencyManager::AddFame(int fameValue, bool noLerp) {
  m_FinalFame += fameValue;
  m_FameLerpAmount = StepFor(m_FinalFame, m_CurrentFame, fameValue);
  if (noLerp) {
    m_FameLerpAmount = 0;
    m_CurrentFame = m_FinalFame;
    ShowFame();
    PlayAddFameAnimation();
    EconomyLinks::SetEnableSound_TamerPointIncrease(true);
    m_IsPlayingAddFameSFX = true;
    m_PlayAddFameSFXTimer = 0.0f;
  }
}

void CurrencyManager::CPlayer_OnAddCoin(const CEventPlayer_AddCoin& evt) { AddCoin(evt.m_CoinValue, evt.m_NoLerp); }
void CurrencyManager::CPlayer_OnReduceCoin(const CEventPlayer_ReduceCoin& evt) {
  ReduceCoin(evt.m_CoinValue, evt.m_NoLerp);
}
void CurrencyManager::CPlayer_OnSetCoin(const CEventPlayer_SetCoin& evt) {
  m_CurrentCoin = m_FinalCoin = evt.m_CoinValue;
  ShowCoin();
}
void CurrencyManager::CPlayer_OnAddGem(const CEventPlayer_AddGem& evt) { AddGem(evt.m_GemValue, evt.m_NoLerp); }
void CurrencyManager::CPlayer_OnSetGem(const CEventPlayer_SetGem& evt) {
  m_CurrentGem = m_FinalGem = evt.m_GemValue;
  // The old step was worked out for another target, so a running count is cancelled.
  m_GemLerpAmount = 0;
  ShowGem();
}
void CurrencyManager::CPlayer_OnAddFame(const CEventPlayer_AddFame& evt) { AddFame(evt.m_FameValue, evt.m_NoLerp); }
void CurrencyManager::CPlayer_OnSetFame(const CEventPlayer_SetFame& evt) {
  m_CurrentFame = m_FinalFame = evt.m_FameValue;
  m_FameLerpAmount = 0;
  ShowFame();
}

void CurrencyManager::Update() {
  const float dt = world().DeltaTime();
  // Turns a sound off once its burst has lasted longer than kSoundBurstSeconds. With frames of
  // 0.02 s the timer reads 0.02, 0.04 and 0.06, so the third update ends it.
  auto endBurst = [dt](bool& playing, float& timer, void (*enable)(bool)) {
    if (!playing) return;
    timer += dt;
    if (timer > kSoundBurstSeconds) {
      enable(false);
      playing = false;
    }
  };
  endBurst(m_IsPlayingAddCoinSFX, m_PlayAddCoinSFXTimer, &EconomyLinks::SetEnableSound_CoinIncrease);
  endBurst(m_IsPlayingAddGemSFX, m_PlayAddGemSFXTimer, &EconomyLinks::SetEnableSound_GemIncrease);
  endBurst(m_IsPlayingAddFameSFX, m_PlayAddFameSFXTimer, &EconomyLinks::SetEnableSound_TamerPointIncrease);
  // Comes after the bursts so that their timers still run out under the flag. The steps are kept,
  // so counting resumes where it stopped.
  if (GameInstance::S().m_StopCoinGemTextLerp) {
    EconomyLinks::SetEnableSound_CoinIncrease(false);
    EconomyLinks::SetEnableSound_GemIncrease(false);
    EconomyLinks::SetEnableSound_TamerPointIncrease(false);
    return;
  }
  ShowCoin();
  // Moves a counter by one step and answers whether its text needs redrawing. From 0 to 10 with a
  // step of 1, the ninth frame reaches 9; the gap of 1 is then no larger than the step, so the
  // value snaps to 10 and the count ends.
  auto count = [](int& current, int final, int& step, void (*enable)(bool)) {
    if (step == 0) return false;
    current += step;
    // Only counting up switches the sound on; spending counts down silently.
    if (step > 0) enable(true);
    if (std::abs(step) >= std::abs(final - current)) {
      current = final;
      step = 0;
      enable(false);
    }
    return true;
  };
  // Checked before the count, which clears the step on its last frame; the other order would lose
  // that frame's pulse.
  if (m_GemLerpAmount != 0) PlayAddGemAnimation();
  if (count(m_CurrentGem, m_FinalGem, m_GemLerpAmount, &EconomyLinks::SetEnableSound_GemIncrease)) ShowGem();
  if (m_FameLerpAmount != 0) PlayAddFameAnimation();
  if (count(m_CurrentFame, m_FinalFame, m_FameLerpAmount, &EconomyLinks::SetEnableSound_TamerPointIncrease))
    ShowFame();
}
