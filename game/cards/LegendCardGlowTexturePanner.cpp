/*
 * Adds speed times frame time to four running offsets and writes them to two materials, either of
 * which may be absent. Quitting writes zeros to the materials but leaves the running offsets
 * alone.
 */
#include "game/cards/LegendCardGlowTexturePanner.h"

#include "engine/core/World.h"
#include "engine/ui/Material.h"

namespace {

void Apply(engine::Material* material, float x, float y) {
  if (material == nullptr) return;
  // The x offset is written twice, as a plain number and as part of the texture offset.
  material->SetFloat(LegendCardGlowTexturePanner::kOffsetProperty, x);
  material->SetTextureOffset(LegendCardGlowTexturePanner::kTextureProperty, engine::Vector2{x, y});
}

}  // namespace

void LegendCardGlowTexturePanner::Update() {
  const float dt = world().DeltaTime();
  m_X1 += dt * m_SpeedX1;
  m_X2 += dt * m_SpeedX2;
  m_Y1 += dt * m_SpeedY1;
  m_Y2 += dt * m_SpeedY2;
  Apply(m_Material1, m_X1, m_Y1);
  Apply(m_Material2, m_X2, m_Y2);
}

void LegendCardGlowTexturePanner::OnApplicationQuit() {
  Apply(m_Material1, 0.0f, 0.0f);
  Apply(m_Material2, 0.0f, 0.0f);
}
