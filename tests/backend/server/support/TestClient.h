#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace httplib {
class Client;
}

namespace backend::test {

// Plain HTTP to a test server: JSON in, status and JSON out.
class TestClient {
 public:
  struct Answer {
    int status = 0;       // 0 when the request did not get an answer at all
    nlohmann::json body;  // null when the body is not JSON
    std::string text;
    [[nodiscard]] int ErrorCode() const { return body.is_object() ? body.value("errorCode", 0) : 0; }
  };

  explicit TestClient(int port);
  ~TestClient();

  Answer Post(const std::string& path, const nlohmann::json& body, const std::string& ticket = "");
  Answer PostRaw(const std::string& path, const std::string& body, const std::string& ticket = "");
  Answer Get(const std::string& path);
  // As if sent through a proxy that names forwardedFor as the client (the X-Forwarded-For header).
  Answer PostForwarded(const std::string& forwardedFor, const std::string& path, const nlohmann::json& body);

  // Signs in with a custom id (creating the account) and answers the ticket; fails the test otherwise.
  std::string SignInCustom(const std::string& customId, std::string* playerId = nullptr);

 private:
  std::unique_ptr<httplib::Client> m_Http;
};

}  // namespace backend::test
