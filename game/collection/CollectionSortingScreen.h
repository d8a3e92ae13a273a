/*
 * Declares a picker that holds plain pointers to its album and scene objects without owning them;
 * they start null and are tested before use.
 */
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "game/collection/ECollectionSortingType.h"

class CollectionScreen;

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// The album's small sort picker: five buttons, the current one marked.
class CollectionSortingScreen final : public engine::Component {
 public:
  void OpenScreen(CollectionScreen* collectionScreen, ECollectionSortingType sortingType);
  void OnPressButton(int index);
  void CloseScreen();
  [[nodiscard]] bool IsShown() const;

  CollectionScreen* m_CollectionScreen = nullptr;
  engine::GameObject* m_ScreenGrp = nullptr;
  std::array<engine::RectTransform*, 5> m_BtnList{};
  engine::RectTransform* m_HighlightBtn = nullptr;
  // OpenScreen refreshes this from the enum; OnPressButton leaves it alone.
  int m_CurrentSortIndex = 0;
};
