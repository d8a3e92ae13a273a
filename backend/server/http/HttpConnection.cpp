#include "backend/server/http/HttpConnection.h"

#include <boost/asio/post.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

namespace backend::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

constexpr auto kLinger = std::chrono::seconds(1);
constexpr std::size_t kFirstRead = 4096;

}  // namespace

HttpConnection::HttpConnection(HttpServer::Engine& engine, HttpServer::Engine::Loop& loop, asio::ip::tcp::socket socket)
    : m_Engine(engine), m_Loop(loop), m_Stream(std::move(socket)) {
  boost::system::error_code ec;
  const auto remote = m_Stream.socket().remote_endpoint(ec);
  if (!ec) m_Remote = remote.address().to_string();
}

HttpConnection::~HttpConnection() {
  Settle();
  m_Loop.connections.erase(this);
}

void HttpConnection::Start() {
  m_Loop.connections.insert(this);
  if (m_Engine.stopping) return Close();
  // The first request's time starts at the connection: a client that connects and sends nothing is closed too.
  m_Deadline = Clock::now() + m_Engine.limits.requestTimeout;
  ReadRequest();
}

void HttpConnection::Shutdown() {
  m_KeepAlive = false;
  if (!m_Answering) Close();
}

void HttpConnection::WaitForNext() {
  if (m_Buffer.size() > 0) {  // a pipelined request is already here
    m_Deadline = Clock::now() + m_Engine.limits.requestTimeout;
    return ReadRequest();
  }
  m_Stream.expires_after(m_Engine.limits.idleTimeout);
  m_Stream.async_read_some(m_Buffer.prepare(kFirstRead),
                           [self = shared_from_this()](const beast::error_code& error, std::size_t bytes) {
                             if (self->m_Closed) return;
                             if (error) return self->Close();
                             self->m_Buffer.commit(bytes);
                             self->m_Deadline = Clock::now() + self->m_Engine.limits.requestTimeout;
                             self->ReadRequest();
                           });
}

void HttpConnection::ReadRequest() {
  m_Parser.emplace();
  m_Parser->header_limit(static_cast<std::uint32_t>(m_Engine.limits.maxHeaderBytes));
  m_Parser->body_limit(m_Engine.limits.maxBodyBytes);
  // One deadline for the whole request: a client trickling bytes cannot stretch it read by read.
  m_Stream.expires_at(m_Deadline);
  http::async_read(m_Stream, m_Buffer, *m_Parser,
                   [self = shared_from_this()](const beast::error_code& error, std::size_t) { self->OnRead(error); });
}

void HttpConnection::OnRead(const boost::system::error_code& error) {
  if (m_Closed) return;
  if (!error) return Dispatch();
  if (error == http::error::body_limit) return Answer(m_Engine.errorBody(413), true);
  if (error.category() == http::make_error_code(http::error::end_of_stream).category() &&
      error != http::error::end_of_stream && error != http::error::partial_message) {
    // A malformed request line or header, or headers over the bound.
    return Answer(m_Engine.errorBody(400), true);
  }
  Close();  // the client left, reset, or ran out of time
}

void HttpConnection::Dispatch() {
  auto& message = m_Parser->get();
  HttpRequest request;
  request.method = std::string(message.method_string());
  const std::string_view target = message.target();
  request.path = std::string(target.substr(0, target.find('?')));
  request.headers.reserve(8);
  for (const auto& field : message) request.headers.emplace_back(field.name_string(), field.value());
  request.body = std::move(message.body());
  request.remoteAddress = m_Remote;
  const bool clientKeepsAlive = message.keep_alive();
  const bool announcedLength = message.has_content_length() || message.chunked();
  m_Parser.reset();

  ++m_Served;
  m_KeepAlive = m_KeepAlive && clientKeepsAlive && m_Served < m_Engine.limits.keepAliveMaxRequests &&
                !m_Engine.stopping;
  m_Answering = true;
  ++m_Engine.answering;
  m_Stream.expires_never();  // the handler's time is not the client's

  const auto* route = m_Engine.Find(request.method, request.path);
  if (route == nullptr) return Answer(m_Engine.errorBody(404), !m_KeepAlive);
  if (request.method == "POST" && !announcedLength) return Answer(m_Engine.errorBody(411), !m_KeepAlive);
  if (route->quick) return Answer(route->handler(request), !m_KeepAlive);

  const bool queued = m_Engine.workers.Submit([self = shared_from_this(), route, request = std::move(request)] {
    HttpResponse response;
    try {
      response = route->handler(request);
    } catch (const std::exception& e) {
      self->m_Engine.logger->error("unhandled path={} error={}", request.path, e.what());
      response = self->m_Engine.errorBody(500);
    }
    asio::post(self->m_Stream.get_executor(), [self, response = std::move(response)]() mutable {
      if (!self->m_Closed) self->Answer(std::move(response), !self->m_KeepAlive);
    });
  });
  if (!queued) Answer(m_Engine.errorBody(503), true);
}

void HttpConnection::Answer(HttpResponse response, bool close) {
  m_Response = {};
  m_Response.version(11);
  m_Response.result(static_cast<unsigned>(response.status));
  m_Response.set(http::field::content_type, response.contentType);
  m_Response.body() = std::move(response.body);
  m_Response.keep_alive(!close);
  m_Response.prepare_payload();
  m_CloseAfterAnswer = close;
  m_Stream.expires_after(m_Engine.limits.requestTimeout);
  http::async_write(m_Stream, m_Response, [self = shared_from_this()](const beast::error_code& error, std::size_t) {
    self->OnWritten(error);
  });
}

void HttpConnection::OnWritten(const boost::system::error_code& error) {
  Settle();
  if (m_Closed) return;
  if (error) return Close();
  if (m_CloseAfterAnswer || !m_KeepAlive) return LingerThenClose();
  WaitForNext();
}

void HttpConnection::LingerThenClose() {
  boost::system::error_code ignored;
  m_Stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
  m_Stream.expires_after(kLinger);
  Drain();
}

void HttpConnection::Drain() {
  m_Stream.async_read_some(asio::buffer(m_Scratch), [self = shared_from_this()](const beast::error_code& error,
                                                                                 std::size_t) {
    if (self->m_Closed) return;
    if (error) return self->Close();
    self->Drain();
  });
}

void HttpConnection::Settle() {
  if (!m_Answering) return;
  m_Answering = false;
  --m_Engine.answering;
}

void HttpConnection::Close() {
  if (m_Closed) return;
  m_Closed = true;
  Settle();
  boost::system::error_code ignored;
  m_Stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  m_Stream.socket().close(ignored);
  m_Loop.connections.erase(this);
}

}  // namespace backend::server
