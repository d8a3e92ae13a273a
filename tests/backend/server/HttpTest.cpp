// What the HTTP layer answers to bad requests, and that none of them stops the server.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ServerFixture.h"

namespace backend::test {
namespace {

// Sends raw bytes and answers the status line of the reply ("" when none came).
std::string RawRequest(int port, const std::string& bytes) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string reply;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      send(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size())) {
    char buffer[512];
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n > 0) reply.assign(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  return reply.substr(0, reply.find("\r\n"));
}

class HttpTest : public ServerFixture {};

TEST_P(HttpTest, HealthAnswersOk) {
  const auto answer = Client().Get("/healthz");
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.text, "ok");
}

TEST_P(HttpTest, BadRequestsGetErrorBodiesAndTheServerKeepsServing) {
  StartServer({{"http", {{"maxBodyBytes", 4096}}}});
  const std::string ticket = Client().SignInCustom("robust");
  struct Case {
    std::string path;
    std::string body;
    std::string ticket;
    int status;
    int errorCode;
  };
  const Case cases[] = {
      {"/v1/data/get", std::string(5000, ' '), ticket, 413, 1200},
      {"/v1/data/get", "{\"keys\": [", ticket, 400, 1000},
      {"/v1/data/get", "[1, 2]", ticket, 400, 1000},
      {"/v1/data/get", "\"text\"", ticket, 400, 1000},
      {"/v1/data/get", std::string(100, '[') + std::string(100, ']'), ticket, 400, 1000},
      {"/v1/data/get", "{\"keys\": [1]}", ticket, 400, 1000},
      {"/v1/data/get", "{}", "", 401, 1074},
      {"/v1/data/get", "{}", "not-a-ticket", 401, 1074},
      {"/v1/account/info", "{}", std::string(4000, 'x'), 401, 1074},
      {"/v1/nowhere", "{}", ticket, 404, 1201},
  };
  for (const auto& c : cases) {
    const auto answer = Client().PostRaw(c.path, c.body, c.ticket);
    EXPECT_EQ(answer.status, c.status) << c.path << " " << c.body.substr(0, 40);
    EXPECT_EQ(answer.ErrorCode(), c.errorCode) << answer.text;
    EXPECT_EQ(answer.body.value("code", 0), c.status) << answer.text;
  }
  EXPECT_EQ(Client().Get("/healthz").text, "ok");
  EXPECT_EQ(Client().Post("/v1/data/get", {}, ticket).status, 200);
}

TEST_P(HttpTest, GarbageOnTheSocketDoesNotStopTheServer) {
  httplib::Client raw("127.0.0.1", Server().Port());
  // A request line and headers that are not HTTP, then a body that claims more than it sends.
  for (const char* method : {"BREW", "POST"}) {
    httplib::Request req;
    req.method = method;
    req.path = "/v1/auth/custom";
    req.headers.emplace("Content-Length", "100");
    req.body = "{";
    raw.set_read_timeout(1, 0);
    raw.send(req);
  }
  EXPECT_EQ(Client().Get("/healthz").text, "ok");
}

TEST_P(HttpTest, APostThatAnnouncesNoLengthIsRefusedAtOnce) {
  // Without the refusal the server would wait for the body until its read time-out and answer 400.
  StartServer({{"http", {{"readTimeoutSeconds", 30}}}});
  EXPECT_EQ(RawRequest(Server().Port(), "POST /v1/account/info HTTP/1.1\r\nHost: x\r\n\r\n"),
            "HTTP/1.1 411 Length Required");
}

TEST_P(HttpTest, ATicketStopsWorkingWhenItExpires) {
  StartServer({{"session", {{"ticketLifetimeSeconds", 60}}}});
  SetClock("2026-07-01T10:00:00Z");
  const std::string ticket = Client().SignInCustom("short");
  SetClock("2026-07-01T10:00:59Z");
  EXPECT_EQ(Client().Post("/v1/account/info", {}, ticket).status, 200);
  SetClock("2026-07-01T10:01:00Z");
  const auto expired = Client().Post("/v1/account/info", {}, ticket);
  EXPECT_EQ(expired.status, 401);
  EXPECT_EQ(expired.ErrorCode(), 1074);
}

TEST_P(HttpTest, TicketsAreStoredHashedAndNeverLogged) {
  StartServer({});
  const std::string ticket = Client().SignInCustom("secretive");
  ASSERT_EQ(Client().Post("/v1/account/info", {}, ticket).status, 200);
  const auto stored = Db().Direct().WithReadTransaction(
      [&](server::Transaction& tx) { return tx.Query("SELECT ticket_hash FROM sessions"); });
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_NE(stored[0].Text(0), ticket);
  EXPECT_EQ(stored[0].Text(0).size(), 64u);
  EXPECT_EQ(Server().Log().find(ticket), std::string::npos);
}

LUMEN_BOTH_ENGINES(HttpTest);

}  // namespace
}  // namespace backend::test
