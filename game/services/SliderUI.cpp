/*
 * Turns a pointer position into a percent along a track and shows it through the handle, the fill
 * bar and the text. A press starts a hold; Update then feeds the pointer's x through the same path
 * each frame until the pointer is up, which ends the hold and runs the release callback. Setting
 * the percent from code shares the placing step but raises no callback.
 */
#include "game/services/SliderUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/PointerCanvas.h"

namespace {

float CanvasCentreX(const engine::RectTransform* rt) {
  if (rt == nullptr) return 0.0f;
  const engine::Rect r = rt->CanvasRect();
  return r.x + r.width * 0.5f;
}

}  // namespace

float SliderUI::StartX() const { return CanvasCentreX(m_StartPoint); }
float SliderUI::EndX() const { return CanvasCentreX(m_EndPoint); }

void SliderUI::OnPointerAt(float canvasX) {
  const float start = StartX();
  const float end = EndX();
  // A track without length has no percent, and the division below would be by zero. Two missing
  // points also end here, as both centres read 0.
  if (end == start) return;
  const float lo = std::min(start, end);
  const float hi = std::max(start, end);
  // Clamping uses the ordered ends but the division keeps the direction, so a reversed track
  // works. At x 200, a track from 100 to 500 gives 0.25 and one from 500 to 100 gives 0.75.
  const float percent = (std::clamp(canvasX, lo, hi) - start) / (end - start);
  m_IsHeld = true;
  Place(percent);
  if (m_OnValueChanged) m_OnValueChanged(percent);
}

void SliderUI::OnPointerRelease() {
  m_IsHeld = false;
  if (m_OnRelease) m_OnRelease();
}

void SliderUI::SetSliderPosByPercent(float percent) { Place(std::clamp(percent, 0.0f, 1.0f)); }

std::string SliderUI::PercentText(float percent) const {
  if (m_DecimalAmount <= 0) {
    // Rounds down: at multiplier 255 a percent of 0.5 is 127.5 and shows 127.
    const int shown = static_cast<int>(std::floor(percent * 100.0f * m_PercentMultiplier / 100.0f));
    return std::to_string(shown);
  }
  const float scale = std::pow(10.0f, static_cast<float>(m_DecimalAmount));
  // Cuts extra digits instead of rounding: with 2 decimals and multiplier 1, 0.257 becomes 25.7,
  // then 25, and shows "0.25".
  const float shown = std::floor(percent * scale * m_PercentMultiplier) / scale;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", m_DecimalAmount, static_cast<double>(shown));
  return buf;
}

void SliderUI::Place(float percent) {
  m_Percent = percent;
  if (m_Handle != nullptr && m_StartPoint != nullptr && m_EndPoint != nullptr) {
    // The handle moves along the segment in its parent's space, so a scaled or moved panel keeps it on the track.
    const engine::Vector3 a = m_StartPoint->localPosition();
    const engine::Vector3 b = m_EndPoint->localPosition();
    const engine::Vector3 at = a + (b - a) * percent;
    m_Handle->SetLocalPosition({at.x, m_Handle->localPosition().y, 0.0f});
    // The half handle width takes the bar to the handle's far edge: 100 from the start with a
    // 40-wide handle gives 120. Positions left of the start count as 0.
    if (m_Fill != nullptr)
      m_Fill->SetSizeDelta({std::max(0.0f, at.x - a.x) + m_Handle->sizeDelta().x * 0.5f, m_Fill->sizeDelta().y});
  }
  if (m_Text != nullptr) m_Text->SetText(PercentText(percent));
}

float SliderUI::PointerCanvasX() const {
  const auto* rt = gameObject().GetComponent<engine::RectTransform>();
  const engine::Canvas* canvas = rt != nullptr ? rt->canvas() : nullptr;
  const engine::Vector2 reference = canvas != nullptr ? canvas->referenceSize() : engine::Canvas::kDefaultReferenceSize;
  return PointerToCanvas(world(), engine::Input::Of(world()).pointerPosition(), reference).x;
}

void SliderUI::OnPress() { OnPointerAt(PointerCanvasX()); }

void SliderUI::Update() {
  // While held, the finger drags the handle (the press itself comes from the track's button).
  if (!m_IsHeld) return;
  // Release is polled here, so lifting the finger off the track still ends the drag. The last
  // percent stays.
  if (!engine::Input::Of(world()).GetPointer()) {
    OnPointerRelease();
    return;
  }
  OnPointerAt(PointerCanvasX());
}
