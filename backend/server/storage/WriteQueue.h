#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

namespace backend::server {

// Turns for the one writer, handed out in the order they were asked for, so that no writer waits behind a
// stream of later ones. A finished turn is handed straight to the next waiter, waking that one thread only.
class WriteQueue {
 public:
  class Turn {
   public:
    explicit Turn(WriteQueue& queue) : m_Queue(queue) { m_Queue.Enter(); }
    ~Turn() { m_Queue.Leave(); }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

   private:
    WriteQueue& m_Queue;
  };

 private:
  struct Waiter {
    std::condition_variable woken;
    bool given = false;
  };

  void Enter() {
    std::unique_lock lock(m_Mutex);
    if (!m_Taken && m_Waiting.empty()) {
      m_Taken = true;
      return;
    }
    Waiter me;
    m_Waiting.push_back(&me);
    me.woken.wait(lock, [&] { return me.given; });  // the turn is handed over still taken
  }

  void Leave() {
    const std::lock_guard lock(m_Mutex);
    if (m_Waiting.empty()) {
      m_Taken = false;
      return;
    }
    Waiter* next = m_Waiting.front();
    m_Waiting.pop_front();
    next->given = true;
    next->woken.notify_one();  // under the lock: the waiter cannot leave before it is notified
  }

  std::mutex m_Mutex;
  std::deque<Waiter*> m_Waiting;
  bool m_Taken = false;
};

}  // namespace backend::server
