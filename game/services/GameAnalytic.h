#pragma once

#include "game/core/BigNumberValue.h"

// The game's custom analytics events: each builds one named event with its few typed parameters and hands it
// to the analytics service. Fire-and-forget; none of them changes the game.
namespace GameAnalytic {

void StartTutorial(int managerIndex, int subgroupIndex);
void EndTutorial(int managerIndex, int subgroupIndex);
void OnTutorialFinished();
// Coins added (notations None to Qa only; higher ones send nothing).
void AddGold(const BigNumberValue& amount);
// A gem or fame change; nothing for 0.
void AddGem(int amount);
void AddFame(int amount);
void RateGame(bool isRate);
void FinishWatchAdDoubleFame();
void FinishWatchAdReduceRestockTime();
void LogLoadingWaitTime(float waitTime);
void LoadingFailed(int percentage);
void NoInternetScreenShown();
void NoInternetScreenReconnectSuccess();
// The server rewarded the player's mailing-list sign-up.
void NewsletterSignUp();
// The first session's play time at quit; only once the total time passed reaches 50000 s.
void FirstSessionPlaytimeTillQuit();
// Also stored as the preference "LocalUserSegmentIndex".
void SetUserSegmentIndex(int index);
void ShowAchievement();

// The event name of a coin gain's notation ("AddGold", "AddGoldK", ...), empty for notations above Qa.
const char* GoldEventName(ENumberNotation notation);

}  // namespace GameAnalytic
