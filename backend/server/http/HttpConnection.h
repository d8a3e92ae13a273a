#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "backend/server/http/HttpEngine.h"

namespace backend::server {

// One client connection: reads a request (whole within the request time-out), has it answered, writes the
// answer, and reads the next one; pipelined requests wait in the buffer and are answered in order.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
 public:
  HttpConnection(HttpServer::Engine& engine, HttpServer::Engine::Loop& loop, boost::asio::ip::tcp::socket socket);
  ~HttpConnection();
  HttpConnection(const HttpConnection&) = delete;
  HttpConnection& operator=(const HttpConnection&) = delete;

  // On the loop's thread.
  void Start();
  // The server is stopping: close now unless a request is being answered (then close after the answer).
  void Shutdown();

 private:
  using Clock = std::chrono::steady_clock;

  void WaitForNext();
  void ReadRequest();
  void OnRead(const boost::system::error_code& error);
  void Dispatch();
  void Answer(const HttpResponse& response, bool close);
  // Writes m_Out, then goes on as the answer says.
  void Send(bool close);
  // On the loop after a handler thread wrote the answer itself (all of it, or as much as the socket took).
  void AfterDirectWrite(std::string out, std::size_t written, const boost::system::error_code& error, bool close);
  void OnWritten(const boost::system::error_code& error);
  // The answer's bytes: HTTP/1.1, the body's type and length, and whether the connection stays open.
  [[nodiscard]] std::string Serialize(const HttpResponse& response, bool close) const;
  // Stops sending, then reads and drops what the client still sends for a moment before closing, so that an
  // early answer (413) reaches a client still sending its body instead of being lost to a reset.
  void LingerThenClose();
  void Drain();
  void Close();
  void Settle();

  HttpServer::Engine& m_Engine;
  HttpServer::Engine::Loop& m_Loop;
  boost::beast::tcp_stream m_Stream;
  boost::beast::flat_buffer m_Buffer;
  std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> m_Parser;
  std::string m_Out;
  std::array<char, 4096> m_Scratch{};
  std::string m_Remote;
  Clock::time_point m_Deadline;
  int m_Served = 0;
  bool m_KeepAlive = true;
  bool m_Http10 = false;
  bool m_CloseAfterAnswer = false;
  bool m_Answering = false;
  bool m_Closed = false;
};

}  // namespace backend::server
