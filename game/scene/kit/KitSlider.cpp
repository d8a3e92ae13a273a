/*
 * Builds a slider from plain nodes and hands its moving parts to a SliderUI on the root. Start and
 * End are zero-size markers for the ends of the handle's travel, half a handle in from each side.
 * A Button on the root forwards pointer-down to SliderUI::OnPress, and all four part pointers are
 * set before the first position is applied.
 */
#include "game/scene/kit/KitSlider.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitLayout.h"
#include "game/scene/kit/KitShape.h"
#include "game/services/SliderUI.h"

namespace kit {

namespace {
constexpr float kHeight = 96.0f;
constexpr float kTrack = 30.0f;
constexpr float kHandle = 78.0f;
}  // namespace

SliderUI& Slider(engine::GameObject& parent, const std::string& name, float width) {
  engine::GameObject& root = Node(parent, name);
  Place(root, kCenter, {0, 0}, {width, kHeight});
  engine::GameObject& track = Node(root, "Track");
  // The well's round ends reach half a track past the handle's outermost centres. At width 500 it
  // runs from 24 to 476, while the handle's centre travels from 39 to 461.
  Place(track, kLeft, {kHandle * 0.5f - kTrack * 0.5f, 0.0f}, {width - kHandle + kTrack, kTrack});
  RoundBox(track, "Well", kTrack * 0.5f, color::kTrack);
  engine::GameObject& fill = Node(root, "Fill");
  auto& fillRect = Place(fill, kLeft, {kHandle * 0.5f - kTrack * 0.5f, 0.0f}, {kTrack, kTrack});
  RoundBox(fill, "Bar", kTrack * 0.5f, color::kSecondary);
  engine::GameObject& start = Node(root, "Start");
  auto& startRect = Place(start, kLeft, {kHandle * 0.5f, 0.0f}, {0, 0});
  startRect.SetPivot({0.5f, 0.5f});
  engine::GameObject& end = Node(root, "End");
  auto& endRect = Place(end, kRight, {-kHandle * 0.5f, 0.0f}, {0, 0});
  endRect.SetPivot({0.5f, 0.5f});
  engine::GameObject& handle = Node(root, "Handle");
  auto& handleRect = Place(handle, kCenter, {0, 0}, {kHandle, kHandle});
  engine::GameObject& shadow = RoundBox(handle, "Shadow", kHandle, color::kShadow);
  shadow.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -5.0f});
  RoundBox(handle, "Ring", kHandle, color::kSecondary);
  RoundBox(handle, "Face", kHandle, color::kOnColor, 9.0f);

  auto& slider = root.AddComponent<SliderUI>();
  slider.m_StartPoint = &startRect;
  slider.m_EndPoint = &endRect;
  slider.m_Handle = &handleRect;
  slider.m_Fill = &fillRect;
  MakeTapArea(root);
  auto& press = root.AddComponent<engine::Button>();
  press.onPointerDown.AddListener([&slider] { slider.OnPress(); });
  // Has to come after the wiring above; it starts the slider at full.
  slider.SetSliderPosByPercent(1.0f);
  return slider;
}

}  // namespace kit
