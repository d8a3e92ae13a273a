/*
 * Assembles the backend and controls its life. The constructor merges the configuration, opens and
 * migrates the database, builds the clock, seasons and context on top of it, and registers the
 * routes, all before a socket is bound. Run serves on the caller's thread and Start on a thread of
 * its own; both go through Bind first. Stop ends either one, and the destructor calls it.
 */
#include "backend/server/LumenServer.h"

#include <sched.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "backend/protocol/ApiError.h"
#include "backend/protocol/Routes.h"
#include "backend/server/api/CoreRoutes.h"
#include "backend/server/api/FunctionRoutes.h"
#include "backend/server/api/Router.h"
#include "backend/server/http/HttpServer.h"

namespace backend::server {

using protocol::ApiError;
using protocol::ErrorCode;

namespace {

HttpResponse ErrorAnswer(const ApiError& error) { return {error.HttpStatus(), "application/json", error.ToJson().dump()}; }

// What the HTTP layer answers on its own gets our error body.
HttpResponse HttpLayerError(int status) {
  // The HTTP status is kept, and the default case picks the error code by its range: 431 gives
  // InvalidParams with "bad request", 502 gives InternalError with "internal error".
  switch (status) {
    case 413:
      return ErrorAnswer(ApiError(ErrorCode::RequestTooLarge, "the body is over the server's bound"));
    case 404:
      return ErrorAnswer(ApiError(ErrorCode::NotFound, "no such route"));
    case 411:
      // Without a length the body would be read until the client closes.
      return ErrorAnswer(
          ApiError(411, static_cast<int>(ErrorCode::InvalidParams), "InvalidParams", "a POST needs a Content-Length"));
    case 503:
      return ErrorAnswer(ApiError(503, static_cast<int>(ErrorCode::InternalError), "InternalError",
                                  "the server is busy; try again"));
    default:
      return ErrorAnswer(
          ApiError(status, static_cast<int>(status >= 500 ? ErrorCode::InternalError : ErrorCode::InvalidParams),
                   status >= 500 ? "InternalError" : "InvalidParams", status >= 500 ? "internal error" : "bad request"));
  }
}

// The cores this process may run on (a taskset or a container's share), not the machine's: socket threads beyond
// them only take turns on the same cores.
int UsableCores() {
  // The call fails when the kernel's mask does not fit cpu_set_t; hardware_concurrency then stands
  // in, and as it may answer 0, the result is held to at least 1.
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// A configured ioThreads above 0 wins; otherwise 4 usable cores give 8 threads, and 12 cores give
// 16 because of the cap.
HttpLimits LimitsOf(const Config::Http& http) {
  HttpLimits limits;
  limits.maxBodyBytes = http.maxBodyBytes;
  limits.maxHeaderBytes = http.maxHeaderBytes;
  limits.requestTimeout = std::chrono::seconds(http.readTimeoutSeconds);
  limits.idleTimeout = std::chrono::seconds(http.keepAliveSeconds);
  limits.keepAliveMaxRequests = http.keepAliveMaxRequests;
  // Two per core: a socket thread the scheduler sets aside while the database or other processes take the cores
  // leaves only its own connections waiting, and the others carry on.
  limits.ioThreads = http.ioThreads > 0 ? http.ioThreads : std::min(2 * UsableCores(), 16);
  limits.workers = http.threads;
  limits.maxQueued = static_cast<std::size_t>(http.maxQueued);
  return limits;
}

}  // namespace

// Declaration order matters. config is built from options, so options comes first, and destruction
// runs backwards: the HTTP server goes before the context, clock and database its handlers use.
struct LumenServer::State {
  ServerOptions options;
  Config config;
  std::unique_ptr<Database> database;
  std::unique_ptr<ServerClock> clock;
  std::unique_ptr<SeasonCalendar> seasons;
  std::unique_ptr<ServerContext> context;
  std::unique_ptr<HttpServer> http;
  bool bound = false;

  explicit State(ServerOptions o) : options(std::move(o)), config(LoadConfig(options)) {}

  // The overrides are applied as a JSON merge patch: nested objects merge key by key, and a null
  // removes the file's key. A patch that is not an object would replace the whole document, so it
  // is ignored.
  static Config LoadConfig(const ServerOptions& options) {
    nlohmann::json overrides = options.configPath ? Config::Load(*options.configPath).Json() : nlohmann::json::object();
    if (options.configOverrides.is_object()) overrides.merge_patch(options.configOverrides);
    return Config::FromJson(overrides);
  }
};

LumenServer::LumenServer(ServerOptions options) : m_State(std::make_unique<State>(std::move(options))) {
  State& s = *m_State;
  if (!s.options.logger) s.options.logger = spdlog::default_logger();
  DatabaseOptions dbOptions;
  dbOptions.poolSize = s.config.DatabasePoolSize();
  s.database = Database::Open(s.options.databaseUrl, dbOptions);
  // Migrations run before anything else uses the tables.
  const int applied = s.database->Migrate();
  s.clock = std::make_unique<ServerClock>(*s.database, s.options.testMode);
  s.seasons = std::make_unique<SeasonCalendar>(s.config.FirstSeason());
  s.context =
      std::make_unique<ServerContext>(ServerContext{*s.database, s.config, *s.clock, *s.seasons, s.options.logger});
  s.options.logger->info("database ready engine={} migrations_applied={} test_mode={}",
                         s.database->Engine() == SqlEngine::Sqlite ? "sqlite" : "postgresql", applied,
                         s.options.testMode);

  s.http = std::make_unique<HttpServer>(LimitsOf(s.config.HttpSettings()), HttpLayerError, s.options.logger);
  s.http->Route(
      "GET", protocol::routes::kHealth, [](const HttpRequest&) { return HttpResponse{200, "text/plain", "ok"}; },
      true);
  // The router lives only until the constructor returns, so handlers must not keep a reference to
  // it.
  Router router(*s.http, *s.context);
  RegisterCoreRoutes(router);
  RegisterFunctionRoutes(router, *s.context);
}

LumenServer::~LumenServer() { Stop(); }

int LumenServer::Bind() {
  State& s = *m_State;
  // Makes a repeated call harmless, so a host can bind first to learn the port and then call Run
  // or Start.
  if (s.bound) return m_Port;
  m_Port = s.http->Bind(s.options.host, s.options.port);
  s.bound = true;
  s.options.logger->info("listening host={} port={}", s.options.host, m_Port);
  return m_Port;
}

void LumenServer::Run() {
  Bind();
  m_State->http->Run();
}

void LumenServer::Start() {
  // Binding on the caller's thread lets a failure reach the caller as an exception; thrown inside
  // the new thread it would end the process. Port() is also valid once Start returns.
  Bind();
  m_Thread = std::thread([this] { m_State->http->Run(); });
}

void LumenServer::Stop() {
  if (m_State && m_State->http) m_State->http->Stop();
  // A std::thread destroyed while joinable terminates the process. After Run there is no thread
  // here to join.
  if (m_Thread.joinable()) m_Thread.join();
}

}  // namespace backend::server
