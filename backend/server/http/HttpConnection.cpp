/*
 * Runs one client connection as a chain of asynchronous steps on its loop: ReadRequest, OnRead,
 * Dispatch, the answer, OnWritten, then WaitForNext or a lingering close. Dispatch answers errors
 * and quick routes on the loop and hands other routes to the worker pool, whose thread tries one
 * direct write and posts the result back to AfterDirectWrite. The pending callbacks hold a
 * shared_ptr to the connection, which keeps it alive between steps. m_Closed turns late callbacks
 * into no-ops, and m_Answering ties the connection to the engine's count of unanswered requests.
 */
#include "backend/server/http/HttpConnection.h"

#include <boost/asio/post.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/status.hpp>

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
  // If the peer is already gone the lookup fails and the address stays empty.
  if (!ec) m_Remote = remote.address().to_string();
}

// Covers a connection released without Close, for example when its loop is destroyed with
// callbacks pending. After a Close both steps do nothing.
HttpConnection::~HttpConnection() {
  Settle();
  m_Loop.connections.erase(this);
}

void HttpConnection::Start() {
  m_Loop.connections.insert(this);
  // Handler threads may write an answer straight to the socket (see Dispatch): never blocking them.
  boost::system::error_code ignored;
  m_Stream.socket().non_blocking(true, ignored);
  // A connection accepted just before a stop may start after it; without this check it could miss
  // the Shutdown round and begin reading.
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
  // Between requests the idle time-out applies; the request deadline starts only when the first
  // bytes of the next request arrive.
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
  // A Beast parser handles a single message, so each request gets a new one. Bytes read past the
  // message stay in m_Buffer for the next.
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
  // This must come before the category test below, since body_limit is in the same category and
  // would otherwise be answered 400.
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
  // What is still needed from the message is taken before m_Parser.reset(), which destroys it and
  // leaves message and target dangling.
  const bool clientKeepsAlive = message.keep_alive();
  m_Http10 = message.version() < 11;
  const bool announcedLength = message.has_content_length() || message.chunked();
  m_Parser.reset();

  ++m_Served;
  // m_Served already includes this request: with a limit of 1000, the 1000th is answered and then
  // the connection closes.
  m_KeepAlive = m_KeepAlive && clientKeepsAlive && m_Served < m_Engine.limits.keepAliveMaxRequests &&
                !m_Engine.stopping;
  m_Answering = true;
  // Stop waits for this count to reach zero. Settle takes the request off again, whichever way the
  // answer ends.
  ++m_Engine.answering;
  m_Stream.expires_never();  // the handler's time is not the client's

  const auto* route = m_Engine.Find(request.method, request.path);
  if (route == nullptr) return Answer(m_Engine.errorBody(404), !m_KeepAlive);
  if (request.method == "POST" && !announcedLength) return Answer(m_Engine.errorBody(411), !m_KeepAlive);
  if (route->quick) return Answer(route->handler(request), !m_KeepAlive);

  // The handler thread writes the answer itself when the socket takes it at once, which spares the client a
  // wait for this loop's thread; the loop only reads the next request. Nothing else touches the socket while
  // a request is being answered.
  const bool close = !m_KeepAlive;
  // close is captured by value because Shutdown may change m_KeepAlive on the loop's thread while
  // the handler runs; the header and the later close decision then use the same value.
  const bool queued = m_Engine.workers.Submit([self = shared_from_this(), route, close, request = std::move(request)] {
    HttpResponse response;
    try {
      response = route->handler(request);
    } catch (const std::exception& e) {
      self->m_Engine.logger->error("unhandled path={} error={}", request.path, e.what());
      response = self->m_Engine.errorBody(500);
    }
    std::string out = self->Serialize(response, close);
    boost::system::error_code error;
    const std::size_t written = self->m_Stream.socket().write_some(asio::buffer(out), error);
    // Connection state belongs to the loop's thread, so the worker only reports the outcome and
    // leaves the next step to the loop.
    asio::post(self->m_Stream.get_executor(), [self, out = std::move(out), written, error, close]() mutable {
      self->AfterDirectWrite(std::move(out), written, error, close);
    });
  });
  if (!queued) Answer(m_Engine.errorBody(503), true);
}

std::string HttpConnection::Serialize(const HttpResponse& response, bool close) const {
  std::string out;
  out.reserve(response.body.size() + 160);
  out += "HTTP/1.1 ";
  out += std::to_string(response.status);
  out += ' ';
  out += http::obsolete_reason(static_cast<http::status>(response.status));
  out += "\r\nContent-Type: ";
  out += response.contentType;
  out += "\r\nContent-Length: ";
  out += std::to_string(response.body.size());
  // HTTP/1.1 connections stay open by default and need no header for it; an HTTP/1.0 client must
  // be told keep-alive explicitly.
  if (close) {
    out += "\r\nConnection: close";
  } else if (m_Http10) {
    out += "\r\nConnection: keep-alive";
  }
  out += "\r\n\r\n";
  out += response.body;
  return out;
}

void HttpConnection::Answer(const HttpResponse& response, bool close) {
  // The asynchronous write refers to these bytes until it completes, so they live in a member and
  // not in a local string.
  m_Out = Serialize(response, close);
  Send(close);
}

void HttpConnection::Send(bool close) {
  m_CloseAfterAnswer = close;
  m_Stream.expires_after(m_Engine.limits.requestTimeout);
  asio::async_write(m_Stream, asio::buffer(m_Out), [self = shared_from_this()](const beast::error_code& error,
                                                                              std::size_t) { self->OnWritten(error); });
}

void HttpConnection::AfterDirectWrite(std::string out, std::size_t written, const boost::system::error_code& error,
                                      bool close) {
  if (m_Closed) return;
  // would_block and try_again only mean that the socket took nothing, so written is 0 and the
  // whole answer goes through Send.
  if (error && error != asio::error::would_block && error != asio::error::try_again) return Close();
  if (written >= out.size()) {
    m_CloseAfterAnswer = close;
    return OnWritten({});
  }
  // For an answer of 10,000 bytes of which 6,000 were taken, the last 4,000 are sent from here.
  m_Out = out.substr(written);  // the socket was full: the loop writes the rest
  Send(close);
}

void HttpConnection::OnWritten(const boost::system::error_code& error) {
  Settle();
  if (m_Closed) return;
  if (error) return Close();
  // m_KeepAlive is tested as well because Shutdown may have cleared it after the answer's close
  // flag was fixed.
  if (m_CloseAfterAnswer || !m_KeepAlive) return LingerThenClose();
  WaitForNext();
}

void HttpConnection::LingerThenClose() {
  boost::system::error_code ignored;
  m_Stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
  // Set once and not renewed by Drain, so a client that keeps sending is still cut off after one
  // second in total.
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
  // The flag makes the decrement happen once per dispatched request. Answers given from OnRead,
  // such as 400 and 413, were not counted, so nothing is taken off for them.
  if (!m_Answering) return;
  m_Answering = false;
  --m_Engine.answering;
}

void HttpConnection::Close() {
  if (m_Closed) return;
  // Set before the socket closes, so that callbacks ending with an abort error return without
  // touching the connection again.
  m_Closed = true;
  Settle();
  boost::system::error_code ignored;
  m_Stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  m_Stream.socket().close(ignored);
  m_Loop.connections.erase(this);
}

}  // namespace backend::server
