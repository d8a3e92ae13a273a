#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "backend/server/api/TrustedProxies.h"
#include "backend/server/core/ServerContext.h"
#include "backend/server/core/TicketCache.h"
#include "backend/server/http/HttpServer.h"

namespace backend::server {

// What a handler gets: the parsed JSON object of the body, the signed-in player ("" on public routes), the
// client's address (through trusted proxies, the one they name), and the server clock's instant for this request.
struct RequestContext {
  ServerContext& server;
  const std::string& playerId;
  const nlohmann::json& body;
  const std::string& remoteAddress;
  std::int64_t nowMs;
  TicketCache& tickets;
};

// A handler answers the JSON of a 200 answer or throws protocol::ApiError; any other exception becomes a
// 500 (a nlohmann::json type error from reading the body, a 400). Never logs bodies or tickets.
using JsonHandler = std::function<nlohmann::json(const RequestContext&)>;
// The same, answering the JSON text itself (for answers kept written).
using JsonTextHandler = std::function<std::string(const RequestContext&)>;

// Registers POST routes with JSON bodies on the HTTP server. A body holding U+0000 anywhere (a key or a
// text) is refused with 400: PostgreSQL cannot store it, and both engines must answer alike.
class Router {
 public:
  // Throws std::invalid_argument when the configured trusted proxies are not addresses or networks.
  Router(HttpServer& http, ServerContext& context);

  // Needs "Authorization: Bearer TICKET" of an unexpired session; answers 401 otherwise. Tickets are checked
  // through a short-lived cache of this instance (see TicketCache).
  void Authenticated(const std::string& path, JsonHandler handler);
  void AuthenticatedText(const std::string& path, JsonTextHandler handler);
  // Sign-in routes: no ticket.
  void Public(const std::string& path, JsonHandler handler);

  [[nodiscard]] ServerContext& Context() { return m_Context; }

 private:
  void Add(const std::string& path, JsonTextHandler handler, bool authenticated);

  HttpServer& m_Http;
  ServerContext& m_Context;
  std::shared_ptr<const TrustedProxies> m_Proxies;
  std::shared_ptr<TicketCache> m_Tickets;
};

}  // namespace backend::server
