#pragma once

#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/collection/ECollectionSortingType.h"

class AlbumBook;
class CardUI;
class CollectionSortingScreen;
class CEventPlayer_OnPressBackButton;

namespace engine {
class Animation;
class GameObject;
class Text;
}  // namespace engine

// The card album: a book of one page per monster in play, twelve card kinds a page in the default order,
// turned one or ten pages at a time, with the owned count under each card, a detail view of an owned card
// and five sort orders kept per album in player data.
class CollectionScreen final : public engine::Component {
 public:
  static constexpr size_t kSlots = 12;

  void OpenScreenToFirstAvailableCard();
  void OpenScreen();
  void CloseScreen();
  void OnPressNext();
  void OnPressPrevious();
  void OnPressNextTen();
  void OnPressPreviousTen();
  void OnPressViewCard(int index);
  void CloseViewCardScreen();
  void OnPressOpenSortingScreen();
  void OnPressSwitchSortingMethod(int sortingMethodIndex);
  [[nodiscard]] int GetCurrentPageIndex() const { return m_CurrentIndex; }
  void OnSortingMethodUpdated(bool backToFirstPage);
  // Draws the current page on side 0 or 1: faces, front or back, and the counts.
  void UpdateCardUI(int side);
  // Collection indices on the current page, in slot order.
  [[nodiscard]] std::vector<int> PageIndices() const;
  [[nodiscard]] nlohmann::json Dump() const;

  int m_CollectionAlbumIndex = 0;
  bool m_IsDimensionCollection = false;
  CollectionSortingScreen* m_CollectionSortingScreen = nullptr;
  std::array<CardUI*, kSlots> m_CardList1{};
  std::array<CardUI*, kSlots> m_CardList2{};
  std::array<engine::Text*, kSlots> m_CardCountTextList1{};
  std::array<engine::Text*, kSlots> m_CardCountTextList2{};
  engine::Animation* m_FlipAnim1 = nullptr;
  engine::Animation* m_FlipAnim2 = nullptr;
  engine::GameObject* m_TopLayerParent = nullptr;
  engine::GameObject* m_BtmLayerParent = nullptr;
  engine::Animation* m_BlackBGAnim = nullptr;
  engine::Animation* m_WorldUIAlbumAnim = nullptr;
  engine::GameObject* m_ScreenGroup = nullptr;
  engine::GameObject* m_WorldUIGrp = nullptr;
  engine::GameObject* m_WorldUIBlocker = nullptr;
  engine::GameObject* m_WorldUICollectionGrp = nullptr;
  CardUI* m_ViewCard = nullptr;
  engine::GameObject* m_ViewCardScreenGroup = nullptr;
  engine::GameObject* m_ViewCardDimensionGlow = nullptr;
  engine::Text* m_CardTypeText = nullptr;
  engine::Animation* m_FoilTextAnim = nullptr;
  engine::Text* m_PageText = nullptr;
  engine::Text* m_CollectedText = nullptr;

  bool m_IsScreenOpen = false;
  bool m_IsFlippingPage = false;
  int m_CurrentIndex = 1;
  int m_CurrentFlipPageIndex = 0;
  int m_MaxPage = 0;
  std::vector<int> m_SortedIndexList;
  ECollectionSortingType m_SortingType = ECollectionSortingType::Default;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void UpdateCollectionUI();
  void TurnTo(int page, bool reverse);
  void PlayFlipAnim(bool reverse);
  void Relayer();
  [[nodiscard]] AlbumBook Book() const;
  engine::Routine FlipLock();
  engine::Routine ShowAlbum();
  void OnPressBackButton(const CEventPlayer_OnPressBackButton& evt);
};
