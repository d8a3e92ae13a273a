#pragma once

#include "engine/core/Component.h"

namespace engine {
class Material;
}

// Pans the two glow materials of a high-rarity frame: offsets grow with time (the texture wraps), and are put
// back to zero at quit so the shared materials are left clean.
class LegendCardGlowTexturePanner : public engine::Component {
 public:
  static constexpr const char* kOffsetProperty = "_OffsetX";
  static constexpr const char* kTextureProperty = "_Texture";

  engine::Material* m_Material1 = nullptr;
  engine::Material* m_Material2 = nullptr;
  float m_SpeedX1 = 1.0f;
  float m_SpeedX2 = 1.0f;
  float m_SpeedY1 = 1.0f;
  float m_SpeedY2 = 1.0f;
  float m_X1 = 0.0f;
  float m_X2 = 0.0f;
  float m_Y1 = 0.0f;
  float m_Y2 = 0.0f;

 protected:
  void Update() override;
  void OnApplicationQuit() override;
};
