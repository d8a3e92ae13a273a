/*
 * Lists the achievements the game can report and declares the lookups for their names and targets.
 */
#pragma once

#include <string>

// The values run from 0 without gaps and index the name table, so inserting, removing or moving an
// enumerator needs the same change at the same position there.
enum class EAchievementID {
  achievementCollector1 = 0,
  achievementCollector2,
  achievementCollector3,
  achievementCollector4,
  achievementCollector5,
  achievementUnlockRoom1,
  achievementUnlockRoom2,
  achievementUnlockRoom3,
  achievementUnlockCommonCardBox,
  achievementUnlockRareCardPack,
  achievementUnlockRareCardBox,
  achievementUnlockEpicCardPack,
  achievementUnlockEpicCardBox,
  achievementUnlockLegendaryCardPack,
  achievementUnlockLegendaryCardBox,
  achievementOpenFoilCommon,
  achievementOpenFoilRare,
  achievementOpenFoilEpic,
  achievementOpenFoilLegendary,
  achievementCollectAncientArtifact,
  achievementDF1,
  achievementDF5,
  achievementDF20,
};

// The platform's identifier of an achievement: its enumerator name.
std::string AchievementName(EAchievementID id);
// The amount that completes it.
int AchievementTarget(EAchievementID id);
