/*
 * A worker thread sleeps until a commit nudges it, then checkpoints on a connection that it alone
 * uses. Two flags under one mutex carry the requests: m_Due merges nudges that arrive before the
 * worker wakes, and m_Stopping ends the loop.
 */
#include "backend/server/storage/WalCheckpointer.h"

#include <spdlog/spdlog.h>

#include "backend/server/storage/DbError.h"
#include "backend/server/storage/SqliteConnection.h"

namespace backend::server {

// The thread is the last member declared, so the mutex, flags and connection exist before Work
// starts.
WalCheckpointer::WalCheckpointer(const std::string& path, int busyTimeoutMs)
    : m_Connection(std::make_unique<SqliteConnection>(path, busyTimeoutMs)), m_Thread([this] { Work(); }) {}

WalCheckpointer::~WalCheckpointer() {
  {
    const std::lock_guard lock(m_Mutex);
    m_Stopping = true;
  }
  m_Wake.notify_one();
  m_Thread.join();
}

void WalCheckpointer::Nudge() {
  {
    const std::lock_guard lock(m_Mutex);
    if (m_Due) return;
    m_Due = true;
  }
  m_Wake.notify_one();
}

void WalCheckpointer::Work() {
  std::unique_lock lock(m_Mutex);
  for (;;) {
    m_Wake.wait(lock, [&] { return m_Due || m_Stopping; });
    // Stopping wins over a pending nudge, so shutdown starts no further checkpoint.
    if (m_Stopping) return;
    m_Due = false;
    // Unlocked during the disk work so that Nudge, called inside a commit, does not wait for it. A
    // nudge arriving meanwhile sets m_Due again and causes another round.
    lock.unlock();
    try {
      m_Connection->ExecScript("PRAGMA wal_checkpoint(PASSIVE)");
    } catch (const DbError& error) {
      // The next nudge tries again; the log only grows meanwhile.
      spdlog::warn("sqlite checkpoint failed: {}", error.what());
    }
    lock.lock();
  }
}

}  // namespace backend::server
