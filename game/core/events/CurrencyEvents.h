/*
 * Carries changes to the coin, gem and fame amounts from their causes to the displays that follow
 * them. The Add and Reduce events hold a difference, the Set events a total that replaces what is
 * shown. CurrencyManager listens to all of those, while AddMoneyListener reacts only to coin
 * additions with the no-lerp flag.
 */
#pragma once

#include "game/core/BigNumberValue.h"
#include "game/core/CEvent.h"

class CEventPlayer_AddCoin final : public CEvent {
 public:
  CEventPlayer_AddCoin(BigNumberValue coinValue, bool noLerp) : m_CoinValue(coinValue), m_NoLerp(noLerp) {}
  const BigNumberValue m_CoinValue;
  const bool m_NoLerp;  // the counter jumps instead of counting up
};

// The amount is subtracted by the listener, so a cost of 50 is sent as 50 and not as -50.
class CEventPlayer_ReduceCoin final : public CEvent {
 public:
  CEventPlayer_ReduceCoin(BigNumberValue coinValue, bool noLerp) : m_CoinValue(coinValue), m_NoLerp(noLerp) {}
  const BigNumberValue m_CoinValue;
  const bool m_NoLerp;
};

class CEventPlayer_SetCoin final : public CEvent {
 public:
  explicit CEventPlayer_SetCoin(BigNumberValue coinValue) : m_CoinValue(coinValue) {}
  const BigNumberValue m_CoinValue;
};

class CEventPlayer_AddGem final : public CEvent {
 public:
  CEventPlayer_AddGem(int gemValue, bool noLerp) : m_GemValue(gemValue), m_NoLerp(noLerp) {}
  const int m_GemValue;  // negative to spend
  const bool m_NoLerp;
};

// Replaces the shown and the target gems together and cancels a count in progress, whereas AddGem
// without the no-lerp flag moves only the target.
class CEventPlayer_SetGem final : public CEvent {
 public:
  explicit CEventPlayer_SetGem(int gemValue) : m_GemValue(gemValue) {}
  const int m_GemValue;
};

class CEventPlayer_AddFame final : public CEvent {
 public:
  CEventPlayer_AddFame(int fameValue, bool noLerp) : m_FameValue(fameValue), m_NoLerp(noLerp) {}
  const int m_FameValue;
  const bool m_NoLerp;
};

class CEventPlayer_SetFame final : public CEvent {
 public:
  explicit CEventPlayer_SetFame(int fameValue) : m_FameValue(fameValue) {}
  const int m_FameValue;
};

class CEventPlayer_NotEnoughCurrency final : public CEvent {
 public:
  explicit CEventPlayer_NotEnoughCurrency(int resourceIndex) : m_ResourceIndex(resourceIndex) {}
  const int m_ResourceIndex;  // 0: coins for a pack; 2: a multi-pack or a card trade
};

class CEventPlayer_OpenGetGemScreen final : public CEvent {
 public:
  CEventPlayer_OpenGetGemScreen(int gemValue, bool isNewsletterReward)
      : m_GemValue(gemValue), m_IsNewsletterReward(isNewsletterReward) {}
  const int m_GemValue;
  const bool m_IsNewsletterReward;
};
