#pragma once

#include <string>

#include "engine/core/Vector.h"
#include "game/core/CEvent.h"
#include "game/core/events/FlowEvents.h"

LUMEN_SIMPLE_EVENT(CEventPlayer_TouchScreen);

class CEventPlayer_TouchReleased final : public CEvent {
 public:
  explicit CEventPlayer_TouchReleased(engine::Vector3 releaseVector) : m_ReleaseVector(releaseVector) {}
  // Release position relative to the touch start, as fractions of the screen width and height; z is 0.
  const engine::Vector3 m_ReleaseVector;
};

class CEventPlayer_WaitForKeyboardInput final : public CEvent {
 public:
  explicit CEventPlayer_WaitForKeyboardInput(std::string text) : m_Text(std::move(text)) {}
  const std::string m_Text;  // typed so far
};
