#pragma once

#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AlbumBook;
class CardUI;
class CEventPlayer_OnPressBackButton;

namespace engine {
class Animation;
class GameObject;
class Text;
}  // namespace engine

// The champion album: the trophy cards of won seasons in the order they were earned, twelve a page, drawn in
// the card face's champion layout. No sort orders and no counts; it always opens on its first page.
class ChampionCollectionScreen final : public engine::Component {
 public:
  static constexpr size_t kSlots = 12;

  void OpenScreen();
  void CloseScreen();
  void OnPressNext();
  void OnPressPrevious();
  void OnPressViewCard(int index);
  void CloseViewCardScreen();
  [[nodiscard]] int GetCurrentPageIndex() const { return m_CurrentIndex; }
  [[nodiscard]] nlohmann::json Dump() const;

  std::array<CardUI*, kSlots> m_CardList1{};
  std::array<CardUI*, kSlots> m_CardList2{};
  engine::Animation* m_FlipAnim1 = nullptr;
  engine::Animation* m_FlipAnim2 = nullptr;
  engine::Animation* m_BlackBGAnim = nullptr;
  engine::Animation* m_WorldUIAlbumAnim = nullptr;
  engine::GameObject* m_TopLayerParent = nullptr;
  engine::GameObject* m_BtmLayerParent = nullptr;
  CardUI* m_ViewCard = nullptr;
  engine::GameObject* m_ViewCardScreenGroup = nullptr;
  engine::GameObject* m_ViewCardDimensionGlow = nullptr;
  engine::Text* m_CardTypeText = nullptr;
  engine::Animation* m_FoilTextAnim = nullptr;
  engine::GameObject* m_ScreenGroup = nullptr;
  engine::GameObject* m_WorldUIGrp = nullptr;
  engine::GameObject* m_WorldUIBlocker = nullptr;
  engine::GameObject* m_WorldUICollectionGrp = nullptr;
  engine::Text* m_PageText = nullptr;

  bool m_IsScreenOpen = false;
  bool m_IsFlippingPage = false;
  int m_CurrentIndex = 0;
  int m_CurrentFlipPageIndex = 0;
  int m_MaxPage = 0;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  [[nodiscard]] AlbumBook Book() const;
  void UpdatePageText();
  void UpdateCardUI(int side);
  void Turn(int step);
  engine::Routine FlipLock();
  engine::Routine ShowAlbum();
  void OnPressBackButton(const CEventPlayer_OnPressBackButton& evt);
};
