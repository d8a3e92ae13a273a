#pragma once

#include <vector>

#include "game/core/CSingleton.h"

namespace engine {
class GraphicRaycaster;
}

// Switches the interface's hit testers on and off together: while a finger drags, no button under it may fire.
class RaycasterManager final : public CSingleton<RaycasterManager> {
 public:
  // Hit testers outside the canvases the manager finds by itself (kept until their objects go).
  std::vector<engine::GraphicRaycaster*> m_ExtraRaycasterList;

  // Every canvas hit tester of the world, and the extra ones, on or off. Turning one off cancels the press in
  // progress on its canvas, so the release that ends a drag clicks nothing.
  void SetUIRaycastEnabled(bool isEnabled);
  [[nodiscard]] bool IsUIRaycastEnabled() const { return m_IsEnabled; }

 private:
  bool m_IsEnabled = true;
};
