#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace backend::server {

// One request as the HTTP core hands it to a handler: the path without its query, the headers in arrival order
// and the whole body, already bounded by the server's limits.
struct HttpRequest {
  std::string method;
  std::string path;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::string remoteAddress;

  // The first header of that name (ASCII case ignored), or "" when there is none.
  [[nodiscard]] std::string_view Header(std::string_view name) const;
  [[nodiscard]] bool HasHeader(std::string_view name) const;
};

struct HttpResponse {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
};

}  // namespace backend::server
