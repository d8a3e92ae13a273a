#pragma once

#include "game/core/CSingleton.h"

namespace engine {
class GameObject;
}

// The small overlay that covers the screen while a server call is in flight.
class UpdatingServerScreen final : public CSingleton<UpdatingServerScreen> {
 public:
  engine::GameObject* m_ScreenGrp = nullptr;  // scene data

  static void OpenScreen();
  static void CloseScreen();
  [[nodiscard]] static bool IsOpen();
};
