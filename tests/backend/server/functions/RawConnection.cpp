/*
 * Speaks just enough HTTP/1.1 over a blocking loopback socket to send one POST and read the whole
 * reply. The constructor connects, Post writes the request and reads until the server closes, so
 * an object serves a single exchange.
 */
#include "RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace backend::test {

RawConnection::RawConnection(int port) {
  m_Fd = socket(AF_INET, SOCK_STREAM, 0);
  if (m_Fd < 0) throw std::runtime_error("socket failed");
  // Bounds each recv to 30 seconds, so a silent server ends the read loop.
  timeval timeout{30, 0};
  setsockopt(m_Fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(m_Fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    // A throwing constructor runs no destructor, so the descriptor is closed here.
    close(m_Fd);
    throw std::runtime_error("connect failed");
  }
}

RawConnection::~RawConnection() {
  if (m_Fd >= 0) close(m_Fd);
}

TestClient::Answer RawConnection::Post(const std::string& path, const std::string& body, const std::string& ticket) {
  const std::string request = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
                              "Authorization: Bearer " + ticket + "\r\nContent-Type: application/json\r\n" +
                              "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  TestClient::Answer answer;
  for (size_t sent = 0; sent < request.size();) {
    // send may take only part of the request. MSG_NOSIGNAL makes a closed peer an error return
    // instead of a fatal SIGPIPE.
    const ssize_t n = send(m_Fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return answer;
    sent += static_cast<size_t>(n);
  }
  std::string reply;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = recv(m_Fd, buffer, sizeof buffer, 0)) > 0) reply.append(buffer, static_cast<size_t>(n));
  // "HTTP/1.1 200 OK\r\n...\r\n\r\nBODY"; the server sends Content-Length, never chunks, for these answers.
  const auto headerEnd = reply.find("\r\n\r\n");
  // Twelve characters reach the end of the status code, which fills positions 9 to 11.
  if (reply.size() < 12 || headerEnd == std::string::npos) return answer;
  answer.status = std::stoi(reply.substr(9, 3));
  answer.text = reply.substr(headerEnd + 4);
  answer.body = nlohmann::json::parse(answer.text, nullptr, false);
  if (answer.body.is_discarded()) answer.body = nullptr;
  return answer;
}

}  // namespace backend::test
