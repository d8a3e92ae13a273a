#pragma once

// Base of every event on the bus. Payloads are read-only members set by the constructor.
class CEvent {
 public:
  CEvent() = default;
  virtual ~CEvent() = default;
  CEvent(const CEvent&) = delete;
  CEvent& operator=(const CEvent&) = delete;
};
