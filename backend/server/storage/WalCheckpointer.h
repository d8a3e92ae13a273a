#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace backend::server {

class SqliteConnection;

// Moves the write-ahead log back into the database file on a thread of its own, when nudged. SQLite would do it
// inside the commit that fills the log, and that commit's writer (with every writer queued behind it) would wait
// for the disk's flushes; a passive checkpoint here waits for no reader and no writer.
class WalCheckpointer {
 public:
  WalCheckpointer(const std::string& path, int busyTimeoutMs);
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // The log holds this many pages after a commit: time for a checkpoint (SQLite's own threshold).
  static constexpr int kPages = 1000;

  // Asks for a checkpoint soon; never waits.
  void Nudge();

 private:
  void Work();

  std::unique_ptr<SqliteConnection> m_Connection;
  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  bool m_Due = false;
  bool m_Stopping = false;
  std::thread m_Thread;
};

}  // namespace backend::server
