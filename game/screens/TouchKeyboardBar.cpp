#include "game/screens/TouchKeyboardBar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/services/Keyboard.h"
#include "game/scene/kit/KitText.h"

namespace {

constexpr float kCaretPeriod = 1.0f;  // seconds: on for the first half, off for the second

}  // namespace

std::string TouchKeyboardBar::Shown(const std::string& typed, bool secret, bool caretOn) {
  std::string shown;
  if (secret) {
    for (char c : typed)
      if (!engine::IsUtf8Continuation(c)) shown += "\xE2\x80\xA2";  // one dot a letter
  } else {
    shown = typed;
  }
  // The caret's place is kept when it blinks off, so the text does not shift under the eye.
  return shown + (caretOn ? "|" : " ");
}

void TouchKeyboardBar::Update() {
  const engine::Keyboard& keyboard = engine::Keyboard::Of(world());
  const bool visible = keyboard.IsVisible();
  if (m_BarGrp != nullptr && m_BarGrp->activeSelf() != visible) m_BarGrp->SetActive(visible);
  if (!visible) {
    m_CaretTimer = 0.0f;
    return;
  }
  m_CaretTimer = std::fmod(m_CaretTimer + world().DeltaTime(), kCaretPeriod);
  const std::string shown = Shown(keyboard.text(), keyboard.request().secure, m_CaretTimer < kCaretPeriod * 0.5f);
  if (shown == m_LastShown || m_TypedText == nullptr) return;
  m_LastShown = shown;
  kit::SetPlain(*m_TypedText, shown);
}
