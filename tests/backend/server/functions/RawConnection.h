#pragma once

#include <string>

#include "TestClient.h"

namespace backend::test {

// One HTTP/1.1 exchange on a socket connected ahead of time, so that a burst of requests can be released at
// once without first racing each other through the server's accept queue.
class RawConnection {
 public:
  explicit RawConnection(int port);  // connects now; throws std::runtime_error on failure
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  // Sends one POST with "Connection: close" and reads the answer to the end.
  TestClient::Answer Post(const std::string& path, const std::string& body, const std::string& ticket);

 private:
  int m_Fd = -1;
};

}  // namespace backend::test
