/*
 * Builds the save record that belongs to a fixture name, starting from a default CGameData and
 * setting fields on it. The three records separate cases a codec may confuse: lists and strings
 * with content, ones never set, and ones present but empty. Numbers sit at or near the ends of
 * their ranges, and dates carry differing kinds. A value changed here must change in the C#
 * fixtures too, or the comparisons with mono fail.
 */
#include "tests/game/player/save/SaveFixtures.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace savetest {

namespace {

engine::DateTime At(const char* iso, engine::DateTimeKind kind) {
  // The result is dereferenced unchecked, so the text must be a valid date. The kind is set
  // afterwards and leaves the clock time as parsed.
  engine::DateTime t = *engine::DateTime::ParseIso8601(iso);
  t.kind = kind;
  return t;
}

}  // namespace

CGameData Fixture(std::string_view name) {
  CGameData d;
  if (name == "full") {
    d.m_SaveIndex = 123456789;
    d.m_SaveCycle = 2;
    d.m_CanCloudLoad = true;
    // Seven decimals reach down to 100 nanoseconds, so rounding to milliseconds or microseconds
    // would show.
    d.m_LastLocalExitTime = At("2026-12-23T01:02:03.0004567", engine::DateTimeKind::Utc);
    auto& cards = d.m_CardCollectedList.emplace();
    // Multiples of 11 give 0 and the rest are scattered below 1000: index 0 gives 0, 1 gives 919,
    // 2 gives 838. The largest product, 2599 * 7919, still fits an int.
    for (int i = 0; i < 2600; ++i) cards.push_back((i * 37) % 11 == 0 ? 0 : (i * 7919) % 1000);
    // The repeated 5 shows that duplicates and order are kept.
    d.m_ChampionCardCollectedList = std::vector<int32_t>{5, 17, 189, 5};
    d.m_CollectionSortingMethodIndexList = std::vector<int32_t>{0, 1, 2, 3, 4, -1};
    // The literal is split because a hex escape takes in every hex digit after it: joined up, the
    // e of "es" would become part of \xa9.
    d.m_PlayerName = "Pyr\xc3\xa9n\xc3\xa9" "es \xe2\x9c\xa8 Shop";
    d.m_PlayerRank = 7;
    d.m_Level = 0;
    d.m_Coin = 999999999;
    d.m_Gem = -5;
    d.m_FamePoint = 99999999;
    d.m_EnergyPoint = 15;
    d.m_CoinValue = BigNumberValue(ENumberNotation::Qz, 999.5f);
    d.m_TotalGemAdd = std::numeric_limits<int32_t>::min();
    d.m_TotalFameAdd = std::numeric_limits<int32_t>::max();
    d.m_OfflineTimeGathered = 43200.125;
    d.m_OfflineMoneyGathered = BigNumberValue(ENumberNotation::K, 1.25f);
    d.m_EnergyTimeGathered = 1e-300;
    d.m_SteamPromoIndex = 3;
    d.m_GlobalPoint = 123456;
    d.m_GlobalPointCached = 42;
    d.m_CloudSaveCountdown = -1;
    d.m_DailyLoginCount = 30;
    d.m_LastDailyLoginCount = 29;
    d.m_AverageDailyLoginCount = 1;
    d.m_TutorialIndex = 12;
    d.m_TutorialSubgroupIndex = 4;
    d.m_HasFinishedTutorial = true;
    d.m_HasRatedGame = false;
    d.m_MusicVolumeDecrease = 0.35f;
    d.m_SoundVolumeDecrease = -1.0e-7f;
    d.m_EnableTopUIOffset = true;
    d.m_TotalWatchAdCount = 77;
    d.m_EnablePushNotification = true;
    d.m_HasPromptPushNotificationEnable = true;
    d.m_ShowBottomButtonNotification = std::vector<bool>{true, false, true, false, false, true};
    d.m_ClaimedNewsletterGemReward = true;
    d.m_SubscribedEmail = false;
    d.m_LastLoginBackendID = "A1B2C3D4E5F60789";
    d.m_PackOpenCount = 1000;
    d.m_PackFoilOpenCount = 250;
    d.m_IsDeletingAccount = true;
  } else if (name == "nulls") {
    // Negative zero differs from zero only in its sign bit. The lists and strings are left
    // untouched here.
    d.m_CoinValue = BigNumberValue(ENumberNotation::None, -0.0f);
    d.m_OfflineMoneyGathered = BigNumberValue(static_cast<ENumberNotation>(40), 3.0e38f);
    d.m_OfflineTimeGathered = -1.5;
  } else if (name == "empty") {
    d.m_LastLocalExitTime = At("2026-06-01T12:30:00.0000000", engine::DateTimeKind::Local);
    // emplace() without arguments creates a list that is present and empty, unlike one never set.
    d.m_CardCollectedList.emplace();
    d.m_ChampionCardCollectedList.emplace();
    d.m_CollectionSortingMethodIndexList.emplace();
    d.m_ShowBottomButtonNotification.emplace();
    d.m_PlayerName = "";
    d.m_LastLoginBackendID = "";
  } else {
    // Throwing makes a misspelt name fail at once instead of comparing against a default record.
    throw std::invalid_argument("unknown fixture " + std::string(name));
  }
  return d;
}

}  // namespace savetest
