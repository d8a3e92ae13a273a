/*
 * Sets up the listening socket, spreads accepted connections over the event loops and carries out
 * an orderly stop. Routes and Bind come first; Run then starts the accept chain and blocks, with
 * the calling thread serving the first loop and one extra thread serving each other loop. Stop may
 * come from another thread: it closes the acceptor, asks the connections to shut down, waits for
 * the answers in progress and ends the loops, which lets Run return. The stopping flag and
 * runMutex settle a race between Run and Stop.
 */
#include "backend/server/http/HttpServer.h"

#include <sys/resource.h>

#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>

#include <stdexcept>
#include <thread>

#include "backend/server/http/HttpConnection.h"
#include "backend/server/http/HttpEngine.h"

namespace backend::server {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

// Every kept-alive player holds a socket: let the process open as many as its hard limit allows.
void RaiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    // The result is ignored: if the raise fails, the server goes on with the old limit.
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

}  // namespace

HttpServer::Engine::Engine(HttpLimits l, HttpErrorBody e, std::shared_ptr<spdlog::logger> log)
    : limits(l), errorBody(std::move(e)), logger(std::move(log)), workers(l.workers, l.maxQueued) {
  for (int i = 0; i < std::max(1, limits.ioThreads); ++i) {
    auto loop = std::make_unique<Loop>();
    // The guard keeps context.run() from returning while a loop has no connections yet.
    loop->guard.emplace(loop->context.get_executor());
    loops.push_back(std::move(loop));
  }
}

// The order matters: the timer and acceptor use the first loop's context, and worker jobs post
// their results to the loops, so all of these must be finished before the loops are destroyed.
HttpServer::Engine::~Engine() {
  acceptRetry.reset();
  acceptor.reset();
  workers.Stop();
  for (auto& loop : loops) loop->guard.reset();
  loops.clear();
}

void HttpServer::Engine::CloseAcceptor() {
  boost::system::error_code ignored;
  if (acceptRetry) acceptRetry->cancel();
  if (acceptor) acceptor->close(ignored);
}

const HttpServer::Engine::RouteEntry* HttpServer::Engine::Find(const std::string& method,
                                                              const std::string& path) const {
  const auto byPath = routes.find(path);
  if (byPath == routes.end()) return nullptr;
  const auto byMethod = byPath->second.find(method);
  // A known path with another method also gives null, which Dispatch answers with 404. The pointer
  // refers to the map's own entry, so that entry must stay in place while a worker uses it.
  return byMethod == byPath->second.end() ? nullptr : &byMethod->second;
}

void HttpServer::Engine::Accept() {
  // Round robin: three loops receive connections in the order 0, 1, 2, 0. The socket is created on
  // the chosen loop's context, while the accept callback runs on the first loop.
  Loop& loop = *loops[nextLoop++ % loops.size()];
  acceptor->async_accept(loop.context, [this, &loop](const boost::system::error_code& error, tcp::socket socket) {
    if (stopping || !acceptor->is_open()) return;
    if (error) {
      // Out of descriptors, most likely: wait a moment instead of spinning, and keep serving who is in.
      logger->warn("accept failed: {}", error.message());
      acceptRetry->expires_after(std::chrono::milliseconds(50));
      acceptRetry->async_wait([this](const boost::system::error_code& e) {
        if (!e && !stopping) Accept();
      });
      return;
    }
    boost::system::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    auto connection = std::make_shared<HttpConnection>(*this, loop, std::move(socket));
    // The callback is on the first loop's thread, but the connection's state and its loop's set
    // belong to the chosen loop, so Start is posted there.
    asio::post(loop.context, [connection] { connection->Start(); });
    Accept();
  });
}

HttpServer::HttpServer(HttpLimits limits, HttpErrorBody errorBody, std::shared_ptr<spdlog::logger> logger)
    : m_Engine(std::make_unique<Engine>(limits, std::move(errorBody), std::move(logger))) {}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Route(const std::string& method, const std::string& path, HttpHandler handler, bool quick) {
  // Registering the same method and path again replaces the handler. Find reads this map without a
  // lock, so routes must be in place before Run.
  m_Engine->routes[path][method] = Engine::RouteEntry{std::move(handler), quick};
}

int HttpServer::Bind(const std::string& host, int port) {
  Engine& e = *m_Engine;
  // A second call changes nothing and answers the port already bound, whatever its arguments.
  if (e.acceptor) return e.acceptor->local_endpoint().port();
  RaiseOpenFileLimit();
  boost::system::error_code error;
  tcp::endpoint endpoint(asio::ip::make_address(host, error), static_cast<unsigned short>(port));
  if (error) {  // a host name
    tcp::resolver resolver(e.loops.front()->context);
    const auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::passive, error);
    if (error || found.empty()) throw std::runtime_error("cannot bind " + host + ": " + error.message());
    endpoint = found.begin()->endpoint();
  }
  // Kept local until every step has succeeded, so a failed Bind leaves e.acceptor null and Run
  // would return at once.
  auto acceptor = std::make_unique<tcp::acceptor>(e.loops.front()->context);
  acceptor->open(endpoint.protocol(), error);
  if (!error) acceptor->set_option(tcp::acceptor::reuse_address(true), error);
  if (!error) acceptor->bind(endpoint, error);
  if (!error) acceptor->listen(asio::socket_base::max_listen_connections, error);
  if (error) throw std::runtime_error("cannot bind " + host + ":" + std::to_string(port) + ": " + error.message());
  e.acceptRetry = std::make_unique<asio::steady_timer>(e.loops.front()->context);
  e.acceptor = std::move(acceptor);
  return e.acceptor->local_endpoint().port();
}

void HttpServer::Run() {
  Engine& e = *m_Engine;
  {
    const std::lock_guard lock(e.runMutex);
    // running is not cleared afterwards, so one server runs once; a second call returns
    // immediately.
    if (e.stopping || !e.acceptor || e.running) return;
    e.running = true;
  }
  e.Accept();
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < e.loops.size(); ++i) threads.emplace_back([&e, i] { e.loops[i]->context.run(); });
  e.loops.front()->context.run();
  for (auto& thread : threads) thread.join();
  // A stop may end the loops before the close it posted ran: no loop runs now, so close here, and the port is
  // free once Run returns.
  e.CloseAcceptor();
}

void HttpServer::Stop() {
  Engine& e = *m_Engine;
  // The first caller does the work; later callers return at once without waiting for it. The flag
  // is set before runMutex is taken, so either Run sees stopping and gives up, or Stop sees
  // running and takes the full path below.
  if (e.stopping.exchange(true)) return;
  {
    const std::lock_guard lock(e.runMutex);
    if (!e.running) {
      // Run has not begun (and now never will): nothing else touches the acceptor.
      e.CloseAcceptor();
      for (auto& loop : e.loops) loop->context.stop();
      return;
    }
  }
  asio::post(e.loops.front()->context, [&e] { e.CloseAcceptor(); });
  for (auto& loop : e.loops) {
    asio::post(loop->context, [&loop = *loop] {
      // Shutdown may close, which leaves the set: walk a copy.
      const std::vector<HttpConnection*> open(loop.connections.begin(), loop.connections.end());
      for (HttpConnection* connection : open) connection->Shutdown();
    });
  }
  // The requests being answered finish (a handler's database work is bounded by its own time-outs).
  const auto limit = std::chrono::steady_clock::now() + e.limits.requestTimeout + std::chrono::seconds(30);
  while (e.answering > 0 && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  for (auto& loop : e.loops) {
    loop->guard.reset();
    // Resetting the guard alone would let run() go on while connections have pending work, such as
    // a lingering close; stop() ends it regardless.
    loop->context.stop();
  }
}

}  // namespace backend::server
