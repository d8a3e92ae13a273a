/*
 * Shows a drag indicator between a touch-screen event and the release event. The touch event
 * places the start icon once; Update then moves the current icon to the pointer every frame and
 * stretches the line between the two. Pointer pixels are converted to canvas units first, so all
 * three parts are laid out in one coordinate space.
 */
#include "game/services/TouchDragUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CEventManager.h"
#include "game/services/PointerCanvas.h"

namespace {

// Pointer pixels to the canvas of an object's rectangle.
engine::Vector2 ToCanvas(const engine::GameObject& object, engine::Vector2 pixels) {
  const auto* rt = object.GetComponent<engine::RectTransform>();
  const engine::Canvas* canvas = rt != nullptr ? rt->canvas() : nullptr;
  // An object without a rectangle or canvas falls back to the default reference size.
  return PointerToCanvas(object.world(), pixels, canvas != nullptr ? canvas->referenceSize() : engine::Canvas::kDefaultReferenceSize);
}

void PlaceAt(engine::GameObject* object, engine::Vector2 canvasPoint) {
  if (object == nullptr) return;
  if (auto* rt = object->GetComponent<engine::RectTransform>()) {
    // With both anchors at (0, 0), the anchored position counts from the parent's corner, which is
    // what the converted pointer point expects.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition(canvasPoint);
  }
}

}  // namespace

void TouchDragUI::Awake() { Show(false); }

void TouchDragUI::OnEnable() {
  CEventManager::AddListener(this, &TouchDragUI::OnTouchScreen);
  CEventManager::AddListener(this, &TouchDragUI::OnTouchReleased);
}

void TouchDragUI::OnDisable() {
  CEventManager::RemoveListener(this, &TouchDragUI::OnTouchScreen);
  CEventManager::RemoveListener(this, &TouchDragUI::OnTouchReleased);
}

void TouchDragUI::Show(bool isShown) {
  // Kept apart from the parts' active state, so Update can stop early while they are hidden.
  m_IsShown = isShown;
  for (engine::GameObject* part : {m_StartIcon, m_CurrentIcon, m_Line})
    if (part != nullptr) part->SetActive(isShown);
}

void TouchDragUI::OnTouchScreen(const CEventPlayer_TouchScreen& /*evt*/) {
  Show(true);
  if (m_StartIcon != nullptr)
    PlaceAt(m_StartIcon, ToCanvas(*m_StartIcon, engine::Input::Of(world()).pointerPosition()));
}

void TouchDragUI::OnTouchReleased(const CEventPlayer_TouchReleased& /*evt*/) { Show(false); }

void TouchDragUI::Update() {
  if (!m_IsShown || m_CurrentIcon == nullptr) return;
  const engine::Vector2 at = ToCanvas(*m_CurrentIcon, engine::Input::Of(world()).pointerPosition());
  PlaceAt(m_CurrentIcon, at);
  if (m_Line == nullptr || m_StartIcon == nullptr) return;
  // The line runs from the start icon to the finger: centred between them, as long as the gap, turned along it.
  const auto* start = m_StartIcon->GetComponent<engine::RectTransform>();
  auto* line = m_Line->GetComponent<engine::RectTransform>();
  if (start == nullptr || line == nullptr) return;
  // Read back from the icon, which has not moved since the touch began.
  const engine::Vector2 from = start->anchoredPosition();
  const engine::Vector2 d = at - from;
  line->SetAnchors({0, 0}, {0, 0});
  line->SetAnchoredPosition(from + d * 0.5f);
  // Only the length changes; the line's thickness is kept. A gap of (30, 40) gives a length of 50.
  line->SetSizeDelta({std::sqrt(d.x * d.x + d.y * d.y), line->sizeDelta().y});
  // atan2 returns radians and the factor turns them into degrees: (30, 40) gives about 53.1. It
  // also copes with a gap of zero width.
  line->SetLocalEulerAngles({0.0f, 0.0f, std::atan2(d.y, d.x) * 57.29578f});
}
