/*
 * Holds layers at the x they had when added, offset on each update by the camera's local x: rest
 * 100, factor 10 and camera 2 give 80, with y untouched.
 */
#include "game/cards/ShopCameraView.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Transform.h"

void ShopCameraView::AddLayer(engine::RectTransform* rect, float unitsPerMetre) {
  if (rect == nullptr) return;
  m_Layers.push_back({rect, unitsPerMetre, rect->anchoredPosition().x});
}

void ShopCameraView::Update() {
  if (m_Camera == nullptr) return;
  const float x = m_Camera->localPosition().x;
  for (const Layer& layer : m_Layers) {
    const engine::Vector2 at = layer.rect->anchoredPosition();
    layer.rect->SetAnchoredPosition({layer.restX - x * layer.unitsPerMetre, at.y});
  }
}
