#include "TestClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace backend::test {

namespace {

TestClient::Answer ToAnswer(const httplib::Result& result) {
  TestClient::Answer answer;
  if (!result) return answer;
  answer.status = result->status;
  answer.text = result->body;
  // The false turns parse exceptions off: text that is not JSON, or an empty body, gives a
  // discarded value, which becomes null below.
  answer.body = nlohmann::json::parse(result->body, nullptr, false);
  if (answer.body.is_discarded()) answer.body = nullptr;
  return answer;
}

}  // namespace

TestClient::TestClient(int port) : m_Http(std::make_unique<httplib::Client>("127.0.0.1", port)) {
  m_Http->set_read_timeout(30, 0);
  m_Http->set_keep_alive(true);
  m_Http->set_tcp_nodelay(true);
}

// Defined here because the header merely forward-declares httplib::Client, and unique_ptr needs
// the complete type to delete it.
TestClient::~TestClient() = default;

TestClient::Answer TestClient::Post(const std::string& path, const nlohmann::json& body, const std::string& ticket) {
  // A braced {} in a test is JSON null; the calls without arguments send an empty object.
  return PostRaw(path, body.is_null() ? "{}" : body.dump(), ticket);
}

TestClient::Answer TestClient::PostRaw(const std::string& path, const std::string& body, const std::string& ticket) {
  httplib::Headers headers;
  if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
  return ToAnswer(m_Http->Post(path.c_str(), headers, body, "application/json"));
}

TestClient::Answer TestClient::PostForwarded(const std::string& forwardedFor, const std::string& path,
                                             const nlohmann::json& body) {
  const httplib::Headers headers{{"X-Forwarded-For", forwardedFor}};
  return ToAnswer(m_Http->Post(path.c_str(), headers, body.dump(), "application/json"));
}

TestClient::Answer TestClient::Get(const std::string& path) { return ToAnswer(m_Http->Get(path.c_str())); }

std::string TestClient::SignInCustom(const std::string& customId, std::string* playerId) {
  const auto answer = Post("/v1/auth/custom", {{"customId", customId}, {"createAccount", true}});
  EXPECT_EQ(answer.status, 200) << answer.text;
  // EXPECT_EQ records the failure but does not stop the test, so this returns an empty ticket and
  // leaves playerId untouched.
  if (answer.status != 200) return {};
  if (playerId != nullptr) *playerId = answer.body["playerId"].get<std::string>();
  return answer.body["sessionTicket"].get<std::string>();
}

}  // namespace backend::test
