// What the HTTP layer answers to bad requests, and that none of them stops the server.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "ServerFixture.h"

namespace backend::test {
namespace {

// A socket connected to the server (-1 when that failed).
int Connect(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    // The descriptor is released on failure too, since the caller gets only -1 and could not close
    // it.
    close(fd);
    return -1;
  }
  return fd;
}

// True when the server has closed the connection (waits up to timeoutMs for a sign of it).
bool ClosedByServer(int fd, int timeoutMs) {
  pollfd p{fd, POLLIN, 0};
  // No event within the time, or a failed poll, counts as still open.
  if (poll(&p, 1, timeoutMs) <= 0) return false;
  char byte = 0;
  // A result of 0 means an orderly close and a negative one an error such as a reset. MSG_PEEK
  // leaves waiting data in place for a later read, and such data counts as a connection not yet
  // closed.
  return recv(fd, &byte, 1, MSG_PEEK) <= 0;
}

// Reads answers until `count` whole ones (by Content-Length) have come or the connection ends.
std::vector<std::pair<std::string, std::string>> ReadAnswers(int fd, std::size_t count) {
  std::vector<std::pair<std::string, std::string>> answers;  // status line, body
  std::string data;
  char buffer[4096];
  timeval timeout{5, 0};
  // A server that goes silent makes recv fail after five seconds, so the caller gets fewer answers
  // than it asked for instead of hanging.
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  while (answers.size() < count) {
    // Buffered data is searched before more is read, because one recv may bring several answers.
    // Waiting for more with a whole answer already in hand could block until the time-out.
    const auto headEnd = data.find("\r\n\r\n");
    if (headEnd != std::string::npos) {
      const std::string head = data.substr(0, headEnd);
      const auto at = head.find("Content-Length: ");
      // The 16 is the length of "Content-Length: ", and stoul stops at the line end after the
      // digits. An answer without that header is taken to have no body.
      const std::size_t length = at == std::string::npos ? 0 : std::stoul(head.substr(at + 16));
      if (data.size() >= headEnd + 4 + length) {
        answers.emplace_back(head.substr(0, head.find("\r\n")), data.substr(headEnd + 4, length));
        // The answer is cut off the front together with the four bytes of the blank line, so the
        // next one starts at position 0. A partial answer stays in the buffer until more bytes
        // arrive.
        data.erase(0, headEnd + 4 + length);
        continue;
      }
    }
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    data.append(buffer, static_cast<std::size_t>(n));
  }
  return answers;
}

// Sends raw bytes and answers the status line of the reply ("" when none came).
std::string RawRequest(int port, const std::string& bytes) {
  const int fd = Connect(port);
  std::string reply;
  if (fd >= 0 && send(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size())) {
    char buffer[512];
    // One read is enough here, since only the status line is wanted and it comes first.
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
  // The two long tickets mark out the header bound: 4000 characters still get as far as the ticket
  // check and are refused with 401, while 20000 are refused as a bad request. A missing ticket and
  // an unknown one get the same answer.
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
      {"/v1/account/info", "{}", std::string(20000, 'x'), 400, 1000},  // headers over the bound
      {"/v1/nowhere", "{}", ticket, 404, 1201},
  };
  for (const auto& c : cases) {
    const auto answer = Client().PostRaw(c.path, c.body, c.ticket);
    EXPECT_EQ(answer.status, c.status) << c.path << " " << c.body.substr(0, 40);
    EXPECT_EQ(answer.ErrorCode(), c.errorCode) << answer.text;
    // The body repeats the HTTP status under "code", apart from the more specific error code. The
    // default of 0 makes a body without it fail the check.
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
    // The body never reaches its announced 100 bytes, so the client gives up on an answer after a
    // second. The result of the send is ignored, as only the health check afterwards matters.
    raw.set_read_timeout(1, 0);
    raw.send(req);
  }
  EXPECT_EQ(Client().Get("/healthz").text, "ok");
}

TEST_P(HttpTest, APostThatAnnouncesNoLengthIsRefusedAtOnce) {
  // Without the refusal the server would wait for the body until its read time-out and answer 400.
  StartServer({{"http", {{"readTimeoutSeconds", 30}}}});
  // The request ends after its headers with neither a length nor a body. The status tells the two
  // outcomes apart: 411 for the early refusal, 400 for a wait that ran out.
  EXPECT_EQ(RawRequest(Server().Port(), "POST /v1/account/info HTTP/1.1\r\nHost: x\r\n\r\n"),
            "HTTP/1.1 411 Length Required");
}

TEST_P(HttpTest, ATicketStopsWorkingWhenItExpires) {
  StartServer({{"session", {{"ticketLifetimeSeconds", 60}}}});
  SetClock("2026-07-01T10:00:00Z");
  const std::string ticket = Client().SignInCustom("short");
  // With a lifetime of 60 seconds the ticket still works at second 59 and is refused at exactly
  // second 60. The successful call in between does not extend it.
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
  // Being different from the ticket is not enough, as a shortened ticket would be too, so the
  // length is checked as well. The log is searched after the ticket has been both issued and used.
  EXPECT_EQ(stored[0].Text(0).size(), 64u);
  EXPECT_EQ(Server().Log().find(ticket), std::string::npos);
}

TEST_P(HttpTest, IdleConnectionsDoNotStopANewClient) {
  // Connections that never send, and ones that sent half a request, each hold only a socket.
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  // A process may raise its soft limit up to the hard one by itself. The 1200 asked for below
  // leaves 200 descriptors beyond the thousand idle sockets.
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  if (files.rlim_cur < 1200) GTEST_SKIP() << "this process may open only " << files.rlim_cur << " files";
  std::vector<int> idle;
  for (int i = 0; i < 1000; ++i) {
    const int fd = Connect(Server().Port());
    ASSERT_GE(fd, 0) << "connection " << i;
    static constexpr char kHalf[] = "POST /v1/data/get HTTP/1.1\r\nHost: x\r\n";
    // Odd connections send headers without the closing blank line, and even ones stay silent, 500
    // of each. The size is reduced by one to leave out the literal's ending zero.
    if (i % 2 == 1) send(fd, kHalf, sizeof kHalf - 1, 0);
    idle.push_back(fd);
  }
  const auto answer = Client().Get("/healthz");
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.text, "ok");
  const std::string ticket = Client().SignInCustom("among-the-idle");
  EXPECT_EQ(Client().Post("/v1/account/info", {}, ticket).status, 200);
  // The sockets are closed only now, because the calls above prove something only while all of
  // them are open.
  for (const int fd : idle) close(fd);
}

TEST_P(HttpTest, ARequestTricklingInIsCutOffAtTheRequestTimeOut) {
  // Every byte comes well within the time-out, but the request as a whole does not.
  StartServer({{"http", {{"readTimeoutSeconds", 1}}}});
  const int fd = Connect(Server().Port());
  ASSERT_GE(fd, 0);
  const std::string request = "POST /v1/auth/custom HTTP/1.1\r\nHost: x\r\nX-Slow: " + std::string(100, 'a');
  std::size_t sent = 0;
  bool cut = false;
  while (sent < request.size() && !cut) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error; without it the signal could
    // end the whole test process.
    if (send(fd, request.data() + sent, 1, MSG_NOSIGNAL) != 1) break;
    ++sent;
    // This check also sets the pace, waiting up to 200 ms after each byte. The 148 bytes would
    // take about 30 seconds, far beyond the one-second limit, though no single gap comes near it.
    cut = ClosedByServer(fd, 200);
  }
  EXPECT_TRUE(cut) << "the server waited for the whole trickle";
  close(fd);
  EXPECT_EQ(Client().Get("/healthz").text, "ok");
}

TEST_P(HttpTest, PipelinedRequestsEachGetTheirOwnAnswerInOrder) {
  const int fd = Connect(Server().Port());
  ASSERT_GE(fd, 0);
  const std::string signIn = R"({"customId":"piped","createAccount":true})";
  // All four requests leave in one send, before any answer is read. They are chosen so that a
  // swapped order would show: plain "ok", a ticket, a 404, then "ok" again. The 404 in the middle
  // must not end the connection; only the last request asks for that.
  const std::string bytes = "GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n"
                            "POST /v1/auth/custom HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                            "Content-Length: " + std::to_string(signIn.size()) + "\r\n\r\n" + signIn +
                            "POST /v1/nowhere HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}"
                            "GET /healthz HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
  ASSERT_EQ(send(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
  const auto answers = ReadAnswers(fd, 4);
  close(fd);
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0].first, "HTTP/1.1 200 OK");
  EXPECT_EQ(answers[0].second, "ok");
  EXPECT_EQ(answers[1].first, "HTTP/1.1 200 OK");
  EXPECT_TRUE(nlohmann::json::parse(answers[1].second).contains("sessionTicket")) << answers[1].second;
  EXPECT_EQ(answers[2].first, "HTTP/1.1 404 Not Found");
  EXPECT_EQ(answers[3].second, "ok");
}

LUMEN_BOTH_ENGINES(HttpTest);

}  // namespace
}  // namespace backend::test
