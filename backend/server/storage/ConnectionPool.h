/*
 * Acquire moves a connection out of the free list into a Lease, whose destructor hands it back
 * through Release and wakes one waiter. The mutex guards just the list, so a leased connection is
 * used without locking. A Lease keeps a reference to its pool, so the pool must outlive it.
 */
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace backend::server {

// A fixed set of connections handed out one transaction at a time; Acquire waits while all are in use.
template <class Connection>
class ConnectionPool {
 public:
  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
        : m_Pool(pool), m_Connection(std::move(connection)) {}
    // Deleting the copies also leaves the class without moves; Acquire can still return a Lease by
    // value because C++17 builds it directly in the caller's object.
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() { m_Pool.Release(std::move(m_Connection)); }
    Connection& operator*() const { return *m_Connection; }
    Connection* operator->() const { return m_Connection.get(); }

   private:
    ConnectionPool& m_Pool;
    std::unique_ptr<Connection> m_Connection;
  };

  void Add(std::unique_ptr<Connection> connection) {
    const std::lock_guard lock(m_Mutex);
    m_Free.push_back(std::move(connection));
  }

  Lease Acquire() {
    std::unique_lock lock(m_Mutex);
    m_Available.wait(lock, [&] { return !m_Free.empty(); });
    // The connection returned last goes out first.
    auto connection = std::move(m_Free.back());
    m_Free.pop_back();
    return Lease(*this, std::move(connection));
  }

 private:
  void Release(std::unique_ptr<Connection> connection) {
    {
      const std::lock_guard lock(m_Mutex);
      m_Free.push_back(std::move(connection));
    }
    m_Available.notify_one();
  }

  std::mutex m_Mutex;
  std::condition_variable m_Available;
  std::vector<std::unique_ptr<Connection>> m_Free;
};

}  // namespace backend::server
