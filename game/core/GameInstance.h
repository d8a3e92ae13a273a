#pragma once

#include <string>

#include "game/core/BigNumberValue.h"
#include "game/core/CSingleton.h"

// The flags that screens and services share, and the amount formatting helpers.
class GameInstance final : public CSingleton<GameInstance> {
 public:
  struct Statics {
    GameInstance* m_Instance = nullptr;
    bool m_CanDragMainMenuSlider = true;
    bool m_StopCoinGemTextLerp = false;
    int m_LastMainMenuSliderPageIndex = -1;
    double m_OfflineTimeToEvaluate = 0.0;
    int m_CurrentSceneIndex = 0;
    bool m_CanStartLoadingScreen = false;
    bool m_FinishedSavefileLoading = false;
    bool m_IsOnline = false;
    bool m_IsSyncingToCloud = false;
    bool m_ReopenShopScreen = false;
    int m_PlayerAge = -1;
    float m_LastLoadingBarFillAmount = 0.0f;
    int m_NoInternetResetCount = 0;
    int m_NoInternetResetCountTotal = 0;
    int m_NoInternetResetCountLimit = 2;
    bool m_IsPressedShowAchievementButton = false;
    bool m_IsCheater = false;
    bool m_IsSuspectAutoClicker = false;
    bool m_IsAnAwesomeModder = false;
    bool m_PromptNewPlayerScreen = false;  // a first run: the shop still has to be named
    bool m_NewlyFinishedTutorial = false;  // the first tutorial ended in this run (the loading screen reads it)
  };
  static Statics& S();

  static BigNumberValue FloatToBigNumberValue(float value);
  static std::string GetBigNumberValueString(const BigNumberValue& coinNumber, bool hasDecimal,
                                             const std::string& suffix = "", const std::string& prefix = "");

 protected:
  void Awake() override;
};
