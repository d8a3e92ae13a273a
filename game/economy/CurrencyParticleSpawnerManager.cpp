/*
 * Turns a request for a currency burst into a call on that currency's spawner, at once or after a
 * wait in a queue. Two vectors form the queue, currency and amount at the same index, so they must
 * be pushed and erased together. Arriving icons come back through ReachedDestination, which pays
 * gems one at a time if the latest gem request asked for it.
 */
#include "game/economy/CurrencyParticleSpawnerManager.h"

#include "game/core/GameInstance.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/CurrencyParticleSpawner.h"

// Without a manager in the game the request is dropped silently.
void CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType currencyType, int spawnCount, bool useCallBack,
                                                bool spawnInstantly) {
  if (CurrencyParticleSpawnerManager* manager = Instance())
    manager->Spawn(currencyType, spawnCount, useCallBack, spawnInstantly);
}

void CurrencyParticleSpawnerManager::Spawn(ECurrencyType currencyType, int spawnCount, bool useCallBack,
                                           bool spawnInstantly) {
  if (spawnCount <= 0) return;
  ++m_BurstCount;
  m_LastBurstAmount = spawnCount;
  m_LastBurstType = currencyType;
  if (!useCallBack) {
    GameInstance::S().m_StopCoinGemTextLerp = true;
    After(kFreezeSeconds, [] { GameInstance::S().m_StopCoinGemTextLerp = false; });
  }
  m_UseCallback[static_cast<size_t>(currencyType)] = useCallBack;
  // An empty queue means nothing is waiting, so the burst starts now. Its entry is still pushed
  // below, to make later requests wait.
  if (m_QueueCurrencyType.empty() || spawnInstantly) StartBurstNow(currencyType, spawnCount);
  if (spawnInstantly) return;
  m_QueueCurrencyType.push_back(currencyType);
  m_QueueAmount.push_back(spawnCount);
  // Each queued request brings one timer that removes one entry, the front one, which has already
  // started. With a wait of 2, A asked for at 0 starts at once; B asked for at 0.5 starts at 2,
  // when A's timer removes A.
  After(m_QueueWaitTime, [this] {
    if (m_QueueCurrencyType.empty()) return;
    m_QueueCurrencyType.erase(m_QueueCurrencyType.begin());
    m_QueueAmount.erase(m_QueueAmount.begin());
    if (!m_QueueCurrencyType.empty()) StartBurstNow(m_QueueCurrencyType.front(), m_QueueAmount.front());
  });
}

void CurrencyParticleSpawnerManager::StartBurstNow(ECurrencyType currencyType, int spawnCount) {
  // The enum value is the slot in the list; an empty slot shows no burst.
  if (CurrencyParticleSpawner* spawner = m_CurrencySpawnerList[static_cast<size_t>(currencyType)])
    spawner->StartBurst(spawnCount);
}

void CurrencyParticleSpawnerManager::ReachedDestination(ECurrencyType currencyType) {
  CurrencyParticleSpawnerManager* manager = Instance();
  if (manager == nullptr || currencyType != ECurrencyType::Gem) return;
  // With the callback on, a burst of 5 gem icons adds 5 gems, one per arrival. With it off the
  // gems must be added elsewhere, as DailyRewardScreen does.
  if (manager->m_UseCallback[static_cast<size_t>(ECurrencyType::Gem)] && manager->m_CurrencyManager != nullptr)
    manager->m_CurrencyManager->AddGem(1, true);
}
