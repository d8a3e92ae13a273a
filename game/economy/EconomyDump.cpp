/*
 * Collects a snapshot of the economy into one JSON object, reading the shop statics, the player
 * data and the screens without changing them itself. Parts that depend on a live object, such as
 * the shop or the burst manager, are left out when that object is missing, so a reader must allow
 * for absent keys. One entry is a check, not a copy: the earning is worked out again from the
 * collection and compared with the income the shop holds.
 */
#include "game/economy/EconomyDump.h"

#include <numeric>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/cards/CardKind.h"
#include "game/cards/CardOpeningSequence.h"
#include "game/core/GameInstance.h"
#include "game/economy/CurrencyParticleSpawnerManager.h"
#include "game/economy/DailyRewardScreen.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/FameTable.h"
#include "game/economy/OfflineMoneyScreen.h"
#include "game/economy/ShopGameMode.h"
#include "game/economy/ShopScreen.h"
#include "game/player/CPlayerData.h"

namespace {

nlohmann::json Amount(const BigNumberValue& v) {
  // A braced list of pairs that each begin with a string becomes a JSON object, so these are keys
  // and values, not nested arrays.
  return {{"value", v.value},
          {"notation", static_cast<int>(v.notation)},
          {"text", GameInstance::GetBigNumberValueString(v, true)}};
}

// The earning as the catalogue's rule gives it for the collection as it stands, slot by slot.
BigNumberValue EarningFromCollection() {
  BigNumberValue total;
  const auto& counts = CPlayerData::S().m_CardCollectedList;
  // Runs over indexes 12 to 2279 and stops sooner if the list is shorter, so an empty collection
  // adds nothing.
  for (int i = FameTable::kFirstIndex; i < FameTable::kEndIndex && i < static_cast<int>(counts.size()); ++i) {
    const int count = counts[static_cast<size_t>(i)];
    if (count < 1) continue;
    const int fame = CardKind::GetCardFameAmount(CPlayerData::MonsterOfIndex(i), CPlayerData::BorderOfIndex(i),
                                                 CPlayerData::FoilOfIndex(i), false);
    // One addition per slot, in index order, as FameTable::Walk does: 3 copies of a card with fame
    // 5 add 15 in one step. The total is rounded along the way, so another grouping or order could
    // end on a slightly different value and upset the comparison in Build.
    total.AddValue(BigNumberValue(ENumberNotation::None, static_cast<float>(count) * static_cast<float>(fame)));
  }
  // Applied once to the finished sum, not to each slot.
  total.MultiplyValue(CPlayerData::GetEarningMultiplier());
  return total;
}

}  // namespace

nlohmann::json EconomyDump::Build() {
  nlohmann::json out;
  // This part is static and can be read without a shop in the scene; the live shop is reached
  // through m_Live further down.
  const auto& shopStatics = ShopGameMode::S();
  out["earningPerMinute"] = Amount(shopStatics.m_TotalFame);
  out["foilBoost"] = {{"increase", shopStatics.m_FoilChanceIncrease},
                      {"timer", shopStatics.m_FoilChanceBoostTimer},
                      {"time", shopStatics.m_FoilChanceBoostTime}};
  const auto& player = CPlayerData::S();
  out["energy"] = {{"point", player.m_EnergyPoint},
                   {"max", player.m_EnergyPointMax},
                   {"timeGathered", player.m_EnergyTimeGathered}};
  out["offlineWaiting"] = Amount(player.m_OfflineMoneyGathered);
  // Adds up every slot, including those outside the index range that counts for the earning. The
  // starting 0 is an int, so the sum is an int too.
  out["cardCount"] = std::accumulate(player.m_CardCollectedList.begin(), player.m_CardCollectedList.end(), 0);
  // Whether the shop's income is the one the collection earns now: it is recomputed after every new card.
  out["earningMatchesCollection"] = EarningFromCollection() == shopStatics.m_TotalFame;
  const auto daily = engine::World::Require().FindComponents<DailyRewardScreen>();
  // The order of the tests matters: front() may not be called on an empty list. A missing screen
  // or button reads as false, the same as a hidden button.
  out["dailyRewardButton"] = !daily.empty() && daily.front()->m_DailyRewardBtn != nullptr &&
                             daily.front()->m_DailyRewardBtn->activeSelf();
  out["offlineTimeToEvaluate"] = GameInstance::S().m_OfflineTimeToEvaluate;
  out["coins"] = Amount(player.m_CoinValue);
  out["gems"] = player.m_GemAmount;
  if (const ShopGameMode* shop = shopStatics.m_Live) {
    nlohmann::json plan = nlohmann::json::array();
    // The three lists run in parallel, one index per payment. The time list sets the length, so
    // the notation and value lists must be at least as long.
    for (size_t i = 0; i < shop->m_EarningTimeList.size(); ++i)
      plan.push_back({{"wait", shop->m_EarningTimeList[i]},
                      {"amount", Amount(BigNumberValue(shop->m_EarningNotationList[i], shop->m_EarningValueList[i]))}});
    out["minutePlan"] = std::move(plan);
    out["minuteTimer"] = shop->m_MinuteTimer;
    out["secondTimer"] = shop->m_SecondTimer;
    out["finishLoading"] = shop->m_FinishLoading;
    out["selectedPack"] = shop->m_CurrentSelectedPackIndex;
    out["packPrice"] = Amount(shop->m_CardPackPrice);
    // Each panel is looked up separately, so a shop without one of them still reports the others.
    if (const OfflineMoneyScreen* offline = shop->m_OfflineMoneyScreen)
      out["offlinePanel"] = {{"open", offline->IsOpen()},
                             {"hasMoney", offline->m_HasOfflineMoney},
                             {"minutes", offline->m_LastEvaluatedMinutes}};
    if (const ShopScreen* gemShop = shop->m_ShopScreen)
      out["gemShop"] = {{"open", gemShop->IsScreenOpen()}, {"waiting", gemShop->IsWaitingForServer()}};
    if (const CardOpeningSequence* reveal = shop->m_CardOpeningSequence) {
      out["reveal"] = {{"active", reveal->IsScreenActive()},
                       {"state", reveal->StateIndex()},
                       {"slider", reveal->m_Slider},
                       {"currentCard", reveal->m_CurrentOpenedCardIndex},
                       {"cards", reveal->m_Roll.m_RolledMonsterTypeList.size()},
                       {"totalFame", reveal->m_Roll.m_TotalFameGet}};
    }
  }
  // Count is the number of requests accepted, including those still queued, while lastAmount is
  // the icon count of the latest one.
  if (const auto* bursts = CurrencyParticleSpawnerManager::Instance())
    out["bursts"] = {{"count", bursts->m_BurstCount},
                     {"lastAmount", bursts->m_LastBurstAmount},
                     {"lastType", static_cast<int>(bursts->m_LastBurstType)}};
  const auto& cues = EconomyLinks::PlayedCues();
  // Keeps the newest 12 cues, oldest of them first: with 30 logged it gives the 19th to the 30th,
  // with 5 it gives all 5. The size test is needed because end() - 12 on a shorter list would
  // point before its start.
  out["lastCues"] = nlohmann::json(std::vector<std::string>(cues.size() > 12 ? cues.end() - 12 : cues.begin(), cues.end()));
  return out;
}
