#include "game/economy/NotEnoughGoldGemScreen.h"

#include "engine/core/GameObject.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/ShopGameMode.h"

void NotEnoughGoldGemScreen::Awake() { HideAll(); }

void NotEnoughGoldGemScreen::OnEnable() {
  CEventManager::AddListener<CEventPlayer_NotEnoughCurrency>(this, &NotEnoughGoldGemScreen::CPlayer_OnNotEnoughCurrency);
  CEventManager::AddListener<CEventPlayer_OnPressBackButton>(this, &NotEnoughGoldGemScreen::CPlayer_OnPressBackButton);
}

void NotEnoughGoldGemScreen::OnDisable() {
  CEventManager::RemoveListener<CEventPlayer_NotEnoughCurrency>(this,
                                                                &NotEnoughGoldGemScreen::CPlayer_OnNotEnoughCurrency);
  CEventManager::RemoveListener<CEventPlayer_OnPressBackButton>(this,
                                                                &NotEnoughGoldGemScreen::CPlayer_OnPressBackButton);
}

void NotEnoughGoldGemScreen::HideAll() {
  for (engine::GameObject* panel : m_ScreenList)
    if (panel != nullptr) panel->SetActive(false);
}

void NotEnoughGoldGemScreen::CPlayer_OnNotEnoughCurrency(const CEventPlayer_NotEnoughCurrency& evt) {
  for (size_t i = 0; i < m_ScreenList.size(); ++i)
    if (m_ScreenList[i] != nullptr) m_ScreenList[i]->SetActive(static_cast<int>(i) == evt.m_ResourceIndex);
  m_CanDrag = GameInstance::S().m_CanDragMainMenuSlider;
  GameInstance::S().m_CanDragMainMenuSlider = false;
  m_IsScreenOpen = true;
  EconomyLinks::PlayGenericMenuOpen();
}

void NotEnoughGoldGemScreen::OnPressGoShop(int type) {
  if (type == 0) {
    if (ShopGameMode* shop = ShopGameMode::S().m_Live) shop->OpenShopScreenAndHighlightItem(EShopItem::Gold1, false);
  }
  OnPressCloseScreen();
}

void NotEnoughGoldGemScreen::OnPressCloseScreen() {
  EconomyLinks::PlayGenericMenuClose();
  HideAll();
  m_IsScreenOpen = false;
  GameInstance::S().m_CanDragMainMenuSlider = m_CanDrag;
}

void NotEnoughGoldGemScreen::CPlayer_OnPressBackButton(const CEventPlayer_OnPressBackButton& evt) {
  if (!evt.m_IsAtMainMenu && m_IsScreenOpen) OnPressCloseScreen();
}
