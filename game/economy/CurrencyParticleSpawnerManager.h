#pragma once

#include <array>
#include <vector>

#include "game/core/CSingleton.h"
#include "game/economy/ECurrencyType.h"

class CurrencyManager;
class CurrencyParticleSpawner;

// Starts the bursts of currency icons that fly to the top-bar counters. Every reward shows its gain this way;
// while the icons fly the counters hold their text for a second.
class CurrencyParticleSpawnerManager final : public CSingleton<CurrencyParticleSpawnerManager> {
 public:
  static constexpr float kFreezeSeconds = 1.0f;

  // A burst of spawnCount icons of that currency (nothing for 0 or less). Without a callback the counters'
  // text is frozen for a second. Unless spawnInstantly, bursts queue and start m_QueueWaitTime apart.
  static void StartSpawn(ECurrencyType currencyType, int spawnCount, bool useCallBack, bool spawnInstantly);
  // An icon arrived at its counter.
  static void ReachedDestination(ECurrencyType currencyType);

  // Scene data: one spawner per currency, in enum order.
  std::array<CurrencyParticleSpawner*, 3> m_CurrencySpawnerList{};
  CurrencyManager* m_CurrencyManager = nullptr;
  float m_QueueWaitTime = 2.0f;

  std::array<bool, 3> m_UseCallback{true, true, true};
  std::vector<ECurrencyType> m_QueueCurrencyType;
  std::vector<int> m_QueueAmount;
  // Bursts asked for since the start, for the dump: currency and count.
  int m_BurstCount = 0;
  int m_LastBurstAmount = 0;
  ECurrencyType m_LastBurstType = ECurrencyType::Gold;

 private:
  void Spawn(ECurrencyType currencyType, int spawnCount, bool useCallBack, bool spawnInstantly);
  void StartBurstNow(ECurrencyType currencyType, int spawnCount);
};
