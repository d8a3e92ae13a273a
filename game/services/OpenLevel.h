#pragma once

#include "engine/core/Component.h"
#include "game/core/ELevelName.h"

// Opens a scene: by the game manager's reload (once per component), or directly after a delay when first
// active.
class OpenLevel final : public engine::Component {
 public:
  ELevelName m_LevelName = ELevelName::Start;
  int m_CurrentScreenIndex = 0;
  float m_AutoOpenAfterTime = -1.0f;

  void OpenLevelName();

 protected:
  void Start() override;

 private:
  bool m_HasOpened = false;
};
