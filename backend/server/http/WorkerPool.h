#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace backend::server {

// A fixed set of threads for the work that blocks (the database), fed from one bounded queue, so that the
// threads reading and writing sockets never wait on it.
class WorkerPool {
 public:
  WorkerPool(int threads, std::size_t maxQueued);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Queues the job; false (and the job is dropped) when the queue is full or the pool is stopping.
  bool Submit(std::function<void()> job);
  // Runs what is queued, then joins the threads. Later submissions are refused.
  void Stop();

 private:
  void Work();

  const std::size_t m_MaxQueued;
  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::deque<std::function<void()>> m_Jobs;
  bool m_Stopping = false;
  int m_Idle = 0;  // threads waiting for a job: a busy pool is not woken for each one
  std::vector<std::thread> m_Threads;
};

}  // namespace backend::server
