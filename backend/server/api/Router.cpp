/*
 * Wraps each handler in the same request pipeline: resolve the ticket, parse and check the body,
 * work out the client's address, run the handler and turn its outcome into an HTTP answer. JSON
 * handlers are first adapted to text handlers, so a single function builds every route. The routes
 * share one proxy list and one ticket cache, and they hold both themselves, so they outlive the
 * router.
 */
#include "backend/server/api/Router.h"

#include <chrono>

#include "backend/protocol/ApiError.h"
#include "backend/server/core/Sessions.h"

namespace backend::server {

using protocol::ApiError;
using protocol::ErrorCode;

namespace {

constexpr int kMaxJsonDepth = 32;

// Writes compact JSON. Bytes that are not valid UTF-8 are replaced, since the default error
// handler would throw while the answer is being written.
std::string Text(const nlohmann::json& body) {
  return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

HttpResponse Answer(int status, const nlohmann::json& body) { return {status, "application/json", Text(body)}; }

JsonTextHandler Written(JsonHandler handler) {
  return [handler = std::move(handler)](const RequestContext& r) { return Text(handler(r)); };
}

bool HoldsNul(const std::string& text) { return text.find('\0') != std::string::npos; }

// True when a key or a text anywhere in the value holds U+0000.
bool HoldsNul(const nlohmann::json& value) {
  // get_ref reads the text in place, without a copy for each string of the body.
  if (value.is_string()) return HoldsNul(value.get_ref<const std::string&>());
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (HoldsNul(it.key()) || HoldsNul(it.value())) return true;
    }
  }
  if (value.is_array()) {
    for (const auto& item : value) {
      if (HoldsNul(item)) return true;
    }
  }
  return false;
}

nlohmann::json ParseBody(const std::string& text) {
  // An empty body counts as {}, so routes without parameters can be called with no body.
  if (text.empty()) return nlohmann::json::object();
  nlohmann::json body;
  try {
    // Depth is bounded so that a hostile body cannot nest without end.
    body = nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
      // This ApiError passes the catch below, which takes only the JSON library's exceptions, so
      // the client learns that depth was the problem.
      if (depth > kMaxJsonDepth) throw ApiError(ErrorCode::InvalidParams, "the body nests too deeply");
      return true;
    });
  } catch (const nlohmann::json::exception&) {
    throw ApiError(ErrorCode::InvalidParams, "the body is not valid JSON");
  }
  if (!body.is_object()) throw ApiError(ErrorCode::InvalidParams, "the body must be a JSON object");
  // Runs after the depth check, which also bounds the recursion of HoldsNul.
  if (HoldsNul(body)) throw ApiError(ErrorCode::InvalidParams, "text may not hold U+0000");
  return body;
}

std::string BearerTicket(const HttpRequest& req) {
  const std::string_view header = req.Header("Authorization");
  constexpr std::string_view kPrefix = "Bearer ";
  // The scheme must be written exactly so, with one space. "Bearer abc" gives "abc"; "Bearer "
  // alone gives an empty ticket, which the caller treats as missing.
  if (header.size() <= kPrefix.size() || !header.starts_with(kPrefix)) return {};
  return std::string(header.substr(kPrefix.size()));
}

}  // namespace

Router::Router(HttpServer& http, ServerContext& context)
    : m_Http(http),
      m_Context(context),
      m_Proxies(std::make_shared<const TrustedProxies>(context.config.HttpSettings().trustedProxies)),
      m_Tickets(std::make_shared<TicketCache>(std::chrono::milliseconds(context.config.TicketCacheMs()),
                                              context.config.TicketCacheCapacity())) {}

void Router::Authenticated(const std::string& path, JsonHandler handler) {
  Add(path, Written(std::move(handler)), true);
}

void Router::AuthenticatedText(const std::string& path, JsonTextHandler handler) {
  Add(path, std::move(handler), true);
}

void Router::Public(const std::string& path, JsonHandler handler) { Add(path, Written(std::move(handler)), false); }

void Router::Add(const std::string& path, JsonTextHandler handler, bool authenticated) {
  // The router may be gone by the time a request comes; the route keeps the context, which the server owns.
  m_Http.Route("POST", path,
               [&context = m_Context, proxies = m_Proxies, tickets = m_Tickets, path, handler = std::move(handler),
                authenticated](const HttpRequest& req) {
    const auto started = std::chrono::steady_clock::now();
    std::string playerId;
    HttpResponse res;
    try {
      // Read once, so that the ticket's expiry and the handler's work are judged by the same
      // instant.
      const std::int64_t now = context.clock.NowMs();
      if (authenticated) {
        const std::string ticket = BearerTicket(req);
        if (ticket.empty()) throw ApiError(ErrorCode::NotAuthenticated, "missing session ticket");
        auto resolved = tickets->Resolve(context.database, ticket, now);
        if (!resolved) throw ApiError(ErrorCode::NotAuthenticated, "unknown or expired session ticket");
        playerId = std::move(*resolved);
      }
      // Parsed only after the ticket has been resolved: a request without a valid session gets 401
      // whatever its body holds.
      const nlohmann::json body = ParseBody(req.body);
      const std::string address =
          proxies->ClientAddress(req.remoteAddress, std::string(req.Header("X-Forwarded-For")));
      // Holds references to the locals of this call, so a handler must not keep the context, or
      // parts of it by reference, after it returns.
      const RequestContext request{context, playerId, body, address, now, *tickets};
      res = HttpResponse{200, "application/json", handler(request)};
    } catch (const ApiError& error) {
      // Errors the handlers raise on purpose keep their own status. Only those of 500 and above
      // reach the error log; the rest are ordinary refusals.
      res = Answer(error.HttpStatus(), error.ToJson());
      if (error.HttpStatus() >= 500) context.logger->error("request path={} error={}", path, error.what());
    } catch (const nlohmann::json::exception& error) {
      // This catch must stand before the one for std::exception, the base of the library's
      // exceptions, or a wrongly typed field would be answered with 500.
      res = Answer(400, ApiError(ErrorCode::InvalidParams, "a field has the wrong type").ToJson());
    } catch (const std::exception& error) {
      // The real cause goes to the log only; the client gets a fixed text.
      context.logger->error("request path={} player={} failed: {}", path, playerId, error.what());
      res = Answer(500, ApiError(ErrorCode::InternalError, "internal error").ToJson());
    }
    // Measured on the steady clock, so a change of the system time cannot distort the duration.
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    context.logger->debug("request path={} status={} player={} us={}", path, res.status, playerId, micros);
    return res;
  });
}

}  // namespace backend::server
