#include "backend/server/api/Router.h"

#include <chrono>

#include "backend/protocol/ApiError.h"
#include "backend/server/core/Sessions.h"

namespace backend::server {

using protocol::ApiError;
using protocol::ErrorCode;

namespace {

constexpr int kMaxJsonDepth = 32;

void Answer(httplib::Response& res, int status, const nlohmann::json& body) {
  res.status = status;
  res.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
}

nlohmann::json ParseBody(const std::string& text) {
  if (text.empty()) return nlohmann::json::object();
  nlohmann::json body;
  try {
    // Depth is bounded so that a hostile body cannot nest without end.
    body = nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
      if (depth > kMaxJsonDepth) throw ApiError(ErrorCode::InvalidParams, "the body nests too deeply");
      return true;
    });
  } catch (const nlohmann::json::exception&) {
    throw ApiError(ErrorCode::InvalidParams, "the body is not valid JSON");
  }
  if (!body.is_object()) throw ApiError(ErrorCode::InvalidParams, "the body must be a JSON object");
  return body;
}

std::string BearerTicket(const httplib::Request& req) {
  const std::string header = req.get_header_value("Authorization");
  constexpr std::string_view kPrefix = "Bearer ";
  if (header.size() <= kPrefix.size() || header.compare(0, kPrefix.size(), kPrefix) != 0) return {};
  return header.substr(kPrefix.size());
}

}  // namespace

Router::Router(httplib::Server& http, ServerContext& context)
    : m_Http(http),
      m_Context(context),
      m_Proxies(std::make_shared<const TrustedProxies>(context.config.HttpSettings().trustedProxies)) {}

void Router::Authenticated(const std::string& path, JsonHandler handler) { Add(path, std::move(handler), true); }

void Router::Public(const std::string& path, JsonHandler handler) { Add(path, std::move(handler), false); }

void Router::Add(const std::string& path, JsonHandler handler, bool authenticated) {
  // The router may be gone by the time a request comes; the route keeps the context, which the server owns.
  m_Http.Post(path, [&context = m_Context, proxies = m_Proxies, path, handler = std::move(handler), authenticated](
                        const httplib::Request& req, httplib::Response& res) {
    const auto started = std::chrono::steady_clock::now();
    std::string playerId;
    try {
      const std::int64_t now = context.clock.NowMs();
      if (authenticated) {
        const std::string ticket = BearerTicket(req);
        if (ticket.empty()) throw ApiError(ErrorCode::NotAuthenticated, "missing session ticket");
        auto resolved =
            context.database.WithReadTransaction([&](Transaction& tx) { return Sessions::Resolve(tx, ticket, now); });
        if (!resolved) throw ApiError(ErrorCode::NotAuthenticated, "unknown or expired session ticket");
        playerId = std::move(*resolved);
      }
      const nlohmann::json body = ParseBody(req.body);
      const std::string address = proxies->ClientAddress(req.remote_addr, req.get_header_value("X-Forwarded-For"));
      const RequestContext request{context, playerId, body, address, now};
      Answer(res, 200, handler(request));
    } catch (const ApiError& error) {
      Answer(res, error.HttpStatus(), error.ToJson());
      if (error.HttpStatus() >= 500) context.logger->error("request path={} error={}", path, error.what());
    } catch (const nlohmann::json::exception& error) {
      Answer(res, 400, ApiError(ErrorCode::InvalidParams, "a field has the wrong type").ToJson());
    } catch (const std::exception& error) {
      context.logger->error("request path={} player={} failed: {}", path, playerId, error.what());
      Answer(res, 500, ApiError(ErrorCode::InternalError, "internal error").ToJson());
    }
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    context.logger->debug("request path={} status={} player={} us={}", path, res.status, playerId, micros);
  });
}

}  // namespace backend::server
