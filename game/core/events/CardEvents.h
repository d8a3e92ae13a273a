/*
 * Declares the messages that the card, menu and advert screens exchange over the event bus. Events
 * without data say everything by their type; the others copy their arguments into const members
 * when built, so a listener can read but not alter what the sender set.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "game/core/CEvent.h"
#include "game/core/events/FlowEvents.h"

// These carry no data, so a listener has to read any detail it needs from elsewhere.
LUMEN_SIMPLE_EVENT(CEventPlayer_OnSelectCardPack);
LUMEN_SIMPLE_EVENT(CEventPlayer_OnBuyCardPack);
LUMEN_SIMPLE_EVENT(CEventPlayer_ShowFinalizeCardOpened);
LUMEN_SIMPLE_EVENT(CEventPlayer_OnFinishGetNewCard);
LUMEN_SIMPLE_EVENT(CEventPlayer_OnGoTradeScreen);
LUMEN_SIMPLE_EVENT(CEventPlayer_OnSelectTradeCard);
LUMEN_SIMPLE_EVENT(CEventPlayer_OnCloseOfflineReportScreen);
LUMEN_SIMPLE_EVENT(CEventPlayer_OnCloseRenameShopScreen);

class CEventPlayer_CustomCallAddCardPack final : public CEvent {
 public:
  CEventPlayer_CustomCallAddCardPack(int packTypeIndex, bool multiPackOpen, int openAmount, bool isAllDestinyCard,
                                     int codeIndex)
      : m_PackTypeIndex(packTypeIndex),
        m_MultiPackOpen(multiPackOpen),
        m_OpenAmount(openAmount),
        m_IsAllDestinyCard(isAllDestinyCard),
        m_CodeIndex(codeIndex) {}
  const int m_PackTypeIndex;
  const bool m_MultiPackOpen;
  const int m_OpenAmount;
  const bool m_IsAllDestinyCard;
  const int m_CodeIndex;
};

class CEventPlayer_SetCanvasGroupVisibility final : public CEvent {
 public:
  explicit CEventPlayer_SetCanvasGroupVisibility(bool isVisible) : m_IsVisible(isVisible) {}
  const bool m_IsVisible;
};

class CEventPlayer_UpdateBottomGroupUI final : public CEvent {
 public:
  CEventPlayer_UpdateBottomGroupUI(int screenIndex, bool isOpenUI) : m_ScreenIndex(screenIndex), m_IsOpenUI(isOpenUI) {}
  const int m_ScreenIndex;
  const bool m_IsOpenUI;
};

class CEventPlayer_MainMenuSliderUpdated final : public CEvent {
 public:
  CEventPlayer_MainMenuSliderUpdated(engine::GameObject* currentScreen, int screenIndex)
      : m_CurrentScreen(currentScreen), m_ScreenIndex(screenIndex) {}
  // Not owned. The pointer is const but the object behind it is not, and that object has to
  // outlive the delivery of the event.
  engine::GameObject* const m_CurrentScreen;  // the page now in focus
  const int m_ScreenIndex;
};

class CEventPlayer_OnPressBackButton final : public CEvent {
 public:
  explicit CEventPlayer_OnPressBackButton(bool isAtMainMenu) : m_IsAtMainMenu(isAtMainMenu) {}
  const bool m_IsAtMainMenu;
};

class CEventPlayer_CloseWatchAdScreen final : public CEvent {
 public:
  explicit CEventPlayer_CloseWatchAdScreen(int adIndex) : m_AdIndex(adIndex) {}
  const int m_AdIndex;
};

// AdManager::ShowAd queues this with the caller's index unchanged, and only when it grants; a
// refused request sends nothing, so the caller has to look at the returned bool.
class CEventPlayer_FinishedRewardAd final : public CEvent {
 public:
  explicit CEventPlayer_FinishedRewardAd(int adIndex) : m_AdIndex(adIndex) {}
  const int m_AdIndex;  // which reward was asked for
};
