/*
 * Shows popup panels over the main menu: one per missing resource, and one for gems just received.
 * Events open them, and the close button, the shop button or the back key closes them all together
 * through OnPressCloseScreen. Opening locks the menu slider and closing restores it, so both must
 * go through MarkOpen and OnPressCloseScreen to keep the saved drag value right. The frame of a
 * back-key close is stored so that HoldsTheBackKey can still claim that key press.
 */
#include "game/economy/NotEnoughGoldGemScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/ShopGameMode.h"

void NotEnoughGoldGemScreen::Awake() { HideAll(); }

// Each listener added here has its removal in OnDisable; a new one needs both.
void NotEnoughGoldGemScreen::OnEnable() {
  CEventManager::AddListener<CEventPlayer_NotEnoughCurrency>(this, &NotEnoughGoldGemScreen::CPlayer_OnNotEnoughCurrency);
  CEventManager::AddListener<CEventPlayer_OnPressBackButton>(this, &NotEnoughGoldGemScreen::CPlayer_OnPressBackButton);
  CEventManager::AddListener<CEventPlayer_OpenGetGemScreen>(this, &NotEnoughGoldGemScreen::CPlayer_OnOpenGetGemScreen);
}

void NotEnoughGoldGemScreen::OnDisable() {
  CEventManager::RemoveListener<CEventPlayer_NotEnoughCurrency>(this,
                                                                &NotEnoughGoldGemScreen::CPlayer_OnNotEnoughCurrency);
  CEventManager::RemoveListener<CEventPlayer_OnPressBackButton>(this,
                                                                &NotEnoughGoldGemScreen::CPlayer_OnPressBackButton);
  CEventManager::RemoveListener<CEventPlayer_OpenGetGemScreen>(this,
                                                               &NotEnoughGoldGemScreen::CPlayer_OnOpenGetGemScreen);
}

// Touches only the panels, not m_IsScreenOpen or the slider, which is why Awake can use it before
// anything has been opened.
void NotEnoughGoldGemScreen::HideAll() {
  for (engine::GameObject* panel : m_ScreenList)
    if (panel != nullptr) panel->SetActive(false);
  if (m_GetGemScreen != nullptr) m_GetGemScreen->SetActive(false);
}

// The drag flag is remembered only by the first panel to open, so a second one on top gives back the value
// the main menu had, not the cleared one.
void NotEnoughGoldGemScreen::MarkOpen() {
  if (!m_IsScreenOpen) m_CanDrag = GameInstance::S().m_CanDragMainMenuSlider;
  GameInstance::S().m_CanDragMainMenuSlider = false;
  m_IsScreenOpen = true;
  EconomyLinks::PlayGenericMenuOpen();
}

void NotEnoughGoldGemScreen::CPlayer_OnNotEnoughCurrency(const CEventPlayer_NotEnoughCurrency& evt) {
  // The lower bound is tested before the cast to size_t, which would turn -1 into a huge index. A
  // null entry counts as unknown too.
  const bool known = evt.m_ResourceIndex >= 0 && evt.m_ResourceIndex < static_cast<int>(m_ScreenList.size()) &&
                     m_ScreenList[static_cast<size_t>(evt.m_ResourceIndex)] != nullptr;
  if (!known) return;  // no panel to show: nothing may block the menu unseen
  // Switches the other panels off in the same pass, so at most one resource panel shows. With
  // index 1 of three panels, 0 and 2 are hidden.
  for (size_t i = 0; i < m_ScreenList.size(); ++i)
    if (m_ScreenList[i] != nullptr) m_ScreenList[i]->SetActive(static_cast<int>(i) == evt.m_ResourceIndex);
  // Comes last, after the checks, so the slider is locked only when a panel is really showing. The
  // gem panel follows the same order.
  MarkOpen();
}

void NotEnoughGoldGemScreen::CPlayer_OnOpenGetGemScreen(const CEventPlayer_OpenGetGemScreen& evt) {
  // A value of 0 or less opens nothing, so the text below always has a positive number after the
  // plus sign, such as "+50".
  if (m_GetGemScreen == nullptr || evt.m_GemValue <= 0) return;
  if (m_GetGemText != nullptr) m_GetGemText->SetText("+" + std::to_string(evt.m_GemValue));
  if (m_NewsletterText != nullptr) m_NewsletterText->SetActive(evt.m_IsNewsletterReward);
  m_GetGemScreen->SetActive(true);
  MarkOpen();
}

void NotEnoughGoldGemScreen::OnPressGoShop(int type) {
  // Only type 0 leads to the shop, with the first gold item highlighted. Any other type just
  // closes the panel.
  if (type == 0) {
    if (ShopGameMode* shop = ShopGameMode::S().m_Live) shop->OpenShopScreenAndHighlightItem(EShopItem::Gold1, false);
  }
  OnPressCloseScreen();
}

// Closes everything at once, even when one panel was opened on top of another, and gives back the
// slider value saved by the first.
void NotEnoughGoldGemScreen::OnPressCloseScreen() {
  EconomyLinks::PlayGenericMenuClose();
  HideAll();
  m_IsScreenOpen = false;
  GameInstance::S().m_CanDragMainMenuSlider = m_CanDrag;
}

void NotEnoughGoldGemScreen::CPlayer_OnPressBackButton(const CEventPlayer_OnPressBackButton& evt) {
  // A back press at the main menu, or with no panel open, is left alone: no sound plays and no
  // frame is recorded.
  if (evt.m_IsAtMainMenu || !m_IsScreenOpen) return;
  OnPressCloseScreen();
  // Recorded only for a close by the back key, not for one by button.
  m_BackClosedFrame = world().FrameCount();
}

// Stays true for the rest of the frame in which the back key closed a panel, so code that asks
// later in that frame does not act on the same press. Closed in frame 500, it is true in 500 and
// false in 501 unless a panel is open again. A stored 0 means no such close yet.
bool NotEnoughGoldGemScreen::HoldsTheBackKey() const {
  return m_IsScreenOpen || (m_BackClosedFrame != 0 && m_BackClosedFrame == world().FrameCount());
}
