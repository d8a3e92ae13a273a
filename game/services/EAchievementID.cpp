/*
 * Translates an achievement id into its platform name and the amount that completes it. Names are
 * found by the id's numeric value, targets by a switch.
 */
#include "game/services/EAchievementID.h"

#include <array>

namespace {

// The order must match the enum: achievementUnlockRoom1 has the value 5 and so reads the sixth
// entry.
constexpr std::array<const char*, 23> kNames = {
    "achievementCollector1",          "achievementCollector2",
    "achievementCollector3",          "achievementCollector4",
    "achievementCollector5",          "achievementUnlockRoom1",
    "achievementUnlockRoom2",         "achievementUnlockRoom3",
    "achievementUnlockCommonCardBox", "achievementUnlockRareCardPack",
    "achievementUnlockRareCardBox",   "achievementUnlockEpicCardPack",
    "achievementUnlockEpicCardBox",   "achievementUnlockLegendaryCardPack",
    "achievementUnlockLegendaryCardBox", "achievementOpenFoilCommon",
    "achievementOpenFoilRare",        "achievementOpenFoilEpic",
    "achievementOpenFoilLegendary",   "achievementCollectAncientArtifact",
    "achievementDF1",                 "achievementDF5",
    "achievementDF20"};

}  // namespace

std::string AchievementName(EAchievementID id) {
  const auto index = static_cast<size_t>(id);
  // A value outside the table comes back as its number in text, so 23 gives "23" instead of a read
  // past the end.
  return index < kNames.size() ? kNames[index] : std::to_string(index);
}

int AchievementTarget(EAchievementID id) {
  switch (id) {
    case EAchievementID::achievementCollector1: return 20;
    case EAchievementID::achievementCollector2: return 100;
    case EAchievementID::achievementCollector3: return 250;
    case EAchievementID::achievementCollector4: return 500;
    case EAchievementID::achievementCollector5: return 600;
    case EAchievementID::achievementCollectAncientArtifact: return 4;
    case EAchievementID::achievementDF5: return 5;
    case EAchievementID::achievementDF20: return 20;
    // With a target of 100 the reported amount is itself the percentage: 40 gives 40.0.
    default: return 100;
  }
}
