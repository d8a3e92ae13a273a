#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// A percent slider: the handle runs between a start point and an end point; pressing or dragging sets the
// percent from the pointer's x, raises the value callback and updates the text; release raises the release
// callback. Points and the pointer are in the slider's canvas.
class SliderUI final : public engine::Component {
 public:
  engine::RectTransform* m_Handle = nullptr;
  engine::RectTransform* m_StartPoint = nullptr;
  engine::RectTransform* m_EndPoint = nullptr;
  engine::Text* m_Text = nullptr;  // optional
  engine::RectTransform* m_Fill = nullptr;  // optional: a bar from the start that grows with the handle
  float m_PercentMultiplier = 255.0f;
  int m_DecimalAmount = 0;
  std::function<void(float percent)> m_OnValueChanged;
  std::function<void()> m_OnRelease;

  // Pointer at canvas x (pressed or dragged): the percent follows and the value callback runs.
  void OnPointerAt(float canvasX);
  // A press on the slider (bound to its track's button): the percent jumps to the finger, which then drags it.
  void OnPress();
  void OnPointerRelease();
  // Places the handle at the clamped percent and updates the text, without the callback.
  void SetSliderPosByPercent(float percent);
  [[nodiscard]] float Percent() const { return m_Percent; }
  // The text shown for a percent: an integer at no decimals, otherwise that many decimals.
  [[nodiscard]] std::string PercentText(float percent) const;

 protected:
  void Update() override;

 private:
  void Place(float percent);
  [[nodiscard]] float PointerCanvasX() const;
  [[nodiscard]] float StartX() const;
  [[nodiscard]] float EndX() const;

  float m_Percent = 0.0f;
  bool m_IsHeld = false;
};
