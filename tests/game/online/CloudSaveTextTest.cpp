/*
 * Checks that player data written as text for the cloud reads back unchanged, that incomplete data
 * leaves the local values alone, and that card commands from the server are applied only within
 * range. The groups are built from the player data singleton and ApplyCloudData writes into that
 * same object, so a test has to change the local values in between to see what was really read.
 */
#include <gtest/gtest.h>

#include "game/online/BackendLogin.h"
#include "game/player/CloudSaveData.h"
#include "tests/game/support/GameWorld.h"

namespace {

TEST(CloudSaveText, WhatIsWrittenReadsBackToTheSameValues) {
  GameWorld game;
  auto& p = CPlayerData::S();
  p.m_FamePoint = 1234;
  p.m_CoinValue = BigNumberValue(ENumberNotation::M, 12.345f);
  p.m_OfflineTimeGathered = 3601.5;
  p.m_CardCollectedList.assign(2600, 0);
  p.m_CardCollectedList[7] = 2;
  p.m_CardCollectedList[2499] = 9;
  p.m_ChampionCardCollectedList = {3, 0, 1};
  std::map<std::string, std::string> cloud;
  for (const auto& group : {CloudSaveData::ImportantGroup(), CloudSaveData::CardGroup(), CloudSaveData::FinalGroup()})
    cloud.insert(group.begin(), group.end());
  EXPECT_EQ(cloud["m_ChampionCardCollectedList"], "3_0_1_");
  // Resets the local data, so that the values found afterwards can only come from the text.
  CPlayerData::CreateDefaultData(false);
  CloudSaveData::ApplyCloudData(cloud);
  EXPECT_EQ(p.m_FamePoint, 1234);
  EXPECT_EQ(p.m_CoinValue, BigNumberValue(ENumberNotation::M, 12.345f));
  EXPECT_EQ(p.m_OfflineTimeGathered, 3601.5);
  ASSERT_EQ(p.m_CardCollectedList.size(), 2500u);  // the cloud keeps the first 2500 slots
  EXPECT_EQ(p.m_CardCollectedList[7], 2);
  EXPECT_EQ(p.m_CardCollectedList[2499], 9);
  EXPECT_EQ(p.m_ChampionCardCollectedList, (std::vector<int>{3, 0, 1}));
}

TEST(CloudSaveText, FourCardKeysLeaveTheLocalListAndMissingCoinsLeaveTheCoins) {
  GameWorld game;
  auto& p = CPlayerData::S();
  p.m_CardCollectedList.assign(2600, 1);
  p.m_CoinValue = BigNumberValue(ENumberNotation::None, 50.0f);
  auto cards = CloudSaveData::CardGroup();
  cards["m_CardCollectedList5"] = "";
  // A notation without its number is not enough to set the coins, so the 50 must stay.
  cards["m_CoinValueNotation"] = "3";
  // The group was built from a list of ones. With zeros here, a piece applied in spite of the
  // blank fifth one would show up as a 1.
  p.m_CardCollectedList.assign(2600, 0);
  CloudSaveData::ApplyCloudData(cards);
  EXPECT_EQ(p.m_CardCollectedList.size(), 2600u);
  EXPECT_EQ(p.m_CardCollectedList[0], 0);
  EXPECT_EQ(p.m_CoinValue, BigNumberValue(ENumberNotation::None, 50.0f));
}

TEST(CloudSaveText, AnUpdateBeforeTheCloudLoadSendsNothing) {
  GameWorld game;
  BackendLogin::S().m_FinishedAllDataLoading = true;
  CloudSaveData::SaveCloudData();  // no cloud load yet, not signed in: nothing is asked of a backend
  EXPECT_FALSE(CloudSaveData::S().m_CloudLoadDataComplete);
}

TEST(ServerCommands, OutOfRangeCardCommandsAreRefusedAndInRangeOnesApplied) {
  GameWorld game;
  CPlayerData::CreateDefaultData(false);
  struct Case {
    const char* command;
    int slot;  // the card slot that must hold the amount, -1 when nothing may change
    int amount;
  };
  // The fields are amount, monster, border and two more: "2_5_1" adds 2 to slot 5 * 12 + 1 = 61.
  // The refused ones have border 6, monster 190 and a negative amount.
  for (const Case c : {Case{"AddCard_2_5_1_0_0", 5 * 12 + 1, 2}, Case{"AddCard_1_5_6_0_0", -1, 0},
                       Case{"AddCard_1_190_0_0_0", -1, 0}, Case{"AddCard_-3_5_1_0_0", -1, 0}}) {
    // A copy of the whole list, so that a refused command is shown to change no slot at all.
    const auto before = CPlayerData::S().m_CardCollectedList;
    BackendLogin::RunCustomCall(c.command);
    if (c.slot >= 0) {
      EXPECT_EQ(CPlayerData::S().m_CardCollectedList[c.slot], before[c.slot] + c.amount) << c.command;
    } else {
      EXPECT_EQ(CPlayerData::S().m_CardCollectedList, before) << c.command;
    }
  }
}

}  // namespace
