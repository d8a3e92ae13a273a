#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace backend::client {

// Answers wait here until the game's main thread drains them, so no callback ever runs on a network thread.
class CompletionQueue {
 public:
  void Post(std::function<void()> completion);
  // Runs every completion posted so far, in order; answers the number run.
  size_t Drain();
  // Drops what waits (the game is shutting down, or the session was restarted).
  void Clear();
  [[nodiscard]] size_t Pending() const;

 private:
  mutable std::mutex m_Mutex;
  std::deque<std::function<void()>> m_Items;
};

}  // namespace backend::client
