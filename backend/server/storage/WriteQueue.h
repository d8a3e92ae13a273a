#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace backend::server {

// Turns for the one writer, handed out in the order they were asked for, so that no writer waits behind a
// stream of later ones.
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
  void Enter() {
    std::unique_lock lock(m_Mutex);
    const std::uint64_t mine = m_Next++;
    m_Changed.wait(lock, [&] { return m_Serving == mine; });
  }
  void Leave() {
    {
      const std::lock_guard lock(m_Mutex);
      ++m_Serving;
    }
    m_Changed.notify_all();
  }

  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  std::uint64_t m_Next = 0;
  std::uint64_t m_Serving = 0;
};

}  // namespace backend::server
