#include "backend/server/LumenServer.h"

#include <httplib.h>
#include <spdlog/spdlog.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "backend/protocol/ApiError.h"
#include "backend/protocol/Routes.h"
#include "backend/server/api/CoreRoutes.h"
#include "backend/server/api/FunctionRoutes.h"
#include "backend/server/api/Router.h"

namespace backend::server {

using protocol::ApiError;
using protocol::ErrorCode;

namespace {

// The HTTP library listens with a backlog of 5, fixed when the distribution built it; a burst of new players
// would then be refused at the door. Listening again on the same socket only widens its queue.
void WidenListenBacklog(int port) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    char* end = nullptr;
    const long fd = std::strtol(entry.path().filename().c_str(), &end, 10);
    if (end == nullptr || *end != '\0') continue;
    int accepting = 0;
    socklen_t length = sizeof accepting;
    if (getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_ACCEPTCONN, &accepting, &length) != 0 || accepting == 0)
      continue;
    sockaddr_storage address{};
    socklen_t addressLength = sizeof address;
    if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&address), &addressLength) != 0) continue;
    int boundPort = -1;
    if (address.ss_family == AF_INET) boundPort = ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    if (address.ss_family == AF_INET6) boundPort = ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
    if (boundPort == port) ::listen(static_cast<int>(fd), SOMAXCONN);
  }
}

}  // namespace

struct LumenServer::State {
  ServerOptions options;
  Config config;
  std::unique_ptr<Database> database;
  std::unique_ptr<ServerClock> clock;
  std::unique_ptr<SeasonCalendar> seasons;
  std::unique_ptr<ServerContext> context;
  httplib::Server http;
  bool bound = false;

  explicit State(ServerOptions o) : options(std::move(o)), config(LoadConfig(options)) {}

  static Config LoadConfig(const ServerOptions& options) {
    nlohmann::json overrides = options.configPath ? Config::Load(*options.configPath).Json() : nlohmann::json::object();
    if (options.configOverrides.is_object()) overrides.merge_patch(options.configOverrides);
    return Config::FromJson(overrides);
  }
};

namespace {

void AnswerError(httplib::Response& res, const ApiError& error) {
  res.status = error.HttpStatus();
  res.set_content(error.ToJson().dump(), "application/json");
}

}  // namespace

LumenServer::LumenServer(ServerOptions options) : m_State(std::make_unique<State>(std::move(options))) {
  State& s = *m_State;
  if (!s.options.logger) s.options.logger = spdlog::default_logger();
  DatabaseOptions dbOptions;
  dbOptions.poolSize = s.config.DatabasePoolSize();
  s.database = Database::Open(s.options.databaseUrl, dbOptions);
  const int applied = s.database->Migrate();
  s.clock = std::make_unique<ServerClock>(*s.database, s.options.testMode);
  s.seasons = std::make_unique<SeasonCalendar>(s.config.FirstSeason());
  s.context =
      std::make_unique<ServerContext>(ServerContext{*s.database, s.config, *s.clock, *s.seasons, s.options.logger});
  s.options.logger->info("database ready engine={} migrations_applied={} test_mode={}",
                         s.database->Engine() == SqlEngine::Sqlite ? "sqlite" : "postgresql", applied,
                         s.options.testMode);

  const auto& http = s.config.HttpSettings();
  const int threads = http.threads;
  s.http.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
  s.http.set_payload_max_length(http.maxBodyBytes);
  s.http.set_read_timeout(http.readTimeoutSeconds, 0);
  s.http.set_keep_alive_max_count(static_cast<std::size_t>(http.keepAliveMaxRequests));
  s.http.set_keep_alive_timeout(http.keepAliveSeconds);
  // Answers go out in several writes; without this each request waits for a delayed ACK.
  s.http.set_tcp_nodelay(true);

  // A POST that announces no body length would be read until the client closes or the read times out,
  // holding a worker thread all the while: refuse it at once.
  s.http.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
    if (req.method == "POST" && !req.has_header("Content-Length") && !req.has_header("Transfer-Encoding")) {
      AnswerError(res, ApiError(411, static_cast<int>(ErrorCode::InvalidParams), "InvalidParams",
                                "a POST needs a Content-Length"));
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  s.http.Get(protocol::routes::kHealth,
             [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  Router router(s.http, *s.context);
  RegisterCoreRoutes(router);
  RegisterFunctionRoutes(router, *s.context);

  // Whatever the library answers on its own (413, 404, 400 for a broken request line) gets our error body.
  s.http.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
    if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
    switch (res.status) {
      case 413:
        AnswerError(res, ApiError(ErrorCode::RequestTooLarge, "the body is over the server's bound"));
        break;
      case 404:
        AnswerError(res, ApiError(ErrorCode::NotFound, "no such route"));
        break;
      case 405:
        AnswerError(res, ApiError(ErrorCode::MethodNotAllowed, "method not allowed"));
        break;
      default:
        AnswerError(res,
                    ApiError(res.status,
                             static_cast<int>(res.status >= 500 ? ErrorCode::InternalError : ErrorCode::InvalidParams),
                             res.status >= 500 ? "InternalError" : "InvalidParams", "bad request"));
    }
    return httplib::Server::HandlerResponse::Handled;
  }));
  auto logger = s.options.logger;
  s.http.set_exception_handler([logger](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
    try {
      if (ep) std::rethrow_exception(ep);
    } catch (const std::exception& e) {
      logger->error("unhandled path={} error={}", req.path, e.what());
    } catch (...) {
      logger->error("unhandled path={}", req.path);
    }
    AnswerError(res, ApiError(ErrorCode::InternalError, "internal error"));
  });
}

LumenServer::~LumenServer() { Stop(); }

int LumenServer::Bind() {
  State& s = *m_State;
  if (s.bound) return m_Port;
  if (s.options.port == 0) {
    m_Port = s.http.bind_to_any_port(s.options.host);
    if (m_Port <= 0) throw std::runtime_error("cannot bind " + s.options.host);
  } else {
    if (!s.http.bind_to_port(s.options.host, s.options.port)) {
      throw std::runtime_error("cannot bind " + s.options.host + ":" + std::to_string(s.options.port));
    }
    m_Port = s.options.port;
  }
  s.bound = true;
  WidenListenBacklog(m_Port);
  s.options.logger->info("listening host={} port={}", s.options.host, m_Port);
  return m_Port;
}

void LumenServer::Run() {
  Bind();
  m_State->http.listen_after_bind();
}

void LumenServer::Start() {
  Bind();
  m_Thread = std::thread([this] { m_State->http.listen_after_bind(); });
}

void LumenServer::Stop() {
  if (m_State) m_State->http.stop();
  if (m_Thread.joinable()) m_Thread.join();
}

}  // namespace backend::server
