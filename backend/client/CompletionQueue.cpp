/*
 * Hands callbacks from the posting threads to the draining thread through one mutex-guarded deque,
 * which Drain takes out whole and runs in posting order.
 */
#include "backend/client/CompletionQueue.h"

#include <utility>

namespace backend::client {

void CompletionQueue::Post(std::function<void()> completion) {
  const std::lock_guard lock(m_Mutex);
  m_Items.push_back(std::move(completion));
}

size_t CompletionQueue::Drain() {
  std::deque<std::function<void()>> ready;
  {
    // Held only for the swap, so a completion may itself call Post or Clear without deadlocking.
    const std::lock_guard lock(m_Mutex);
    ready.swap(m_Items);
  }
  // Completions posted by these callbacks wait for the next drain.
  for (auto& completion : ready) completion();
  return ready.size();
}

void CompletionQueue::Clear() {
  const std::lock_guard lock(m_Mutex);
  m_Items.clear();
}

size_t CompletionQueue::Pending() const {
  const std::lock_guard lock(m_Mutex);
  return m_Items.size();
}

}  // namespace backend::client
