/*
 * Shows the sort picker over the album and hands the pressed button's index back to it. OpenScreen
 * must come first, because it stores the album that OnPressButton calls. A press hides the picker
 * before the album re-sorts and plays no sound from here.
 */
#include "game/collection/CollectionSortingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/CollectionScreen.h"
#include "game/collection/CollectionSound.h"

void CollectionSortingScreen::OpenScreen(CollectionScreen* collectionScreen, ECollectionSortingType sortingType) {
  m_CollectionScreen = collectionScreen;
  m_CurrentSortIndex = static_cast<int>(sortingType);
  // An index outside 0..4 leaves the marker where it was, yet the picker still opens.
  if (m_HighlightBtn != nullptr && m_CurrentSortIndex >= 0 && m_CurrentSortIndex < 5) {
    if (const engine::RectTransform* button = m_BtnList[static_cast<size_t>(m_CurrentSortIndex)])
      m_HighlightBtn->SetAnchoredPosition(button->anchoredPosition());
  }
  CollectionSound::MenuOpen();
  if (m_ScreenGrp != nullptr) m_ScreenGrp->SetActive(true);
}

void CollectionSortingScreen::OnPressButton(int index) {
  if (m_ScreenGrp != nullptr) m_ScreenGrp->SetActive(false);
  if (m_CollectionScreen != nullptr) m_CollectionScreen->OnPressSwitchSortingMethod(index);
}

void CollectionSortingScreen::CloseScreen() {
  CollectionSound::MenuClose();
  if (m_ScreenGrp != nullptr) m_ScreenGrp->SetActive(false);
}

bool CollectionSortingScreen::IsShown() const { return m_ScreenGrp != nullptr && m_ScreenGrp->activeSelf(); }
