/*
 * Exercises downloads against real sockets on the loopback address, both successful and failing. A
 * request starts with Get and runs while the test goes on; the test then blocks in WaitFor or,
 * inside a routine, awaits Wait before reading bytes and error. A failure must leave no bytes and
 * a non-empty error. Servers run on their own threads, which have to be stopped and joined before
 * a test returns.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>

#include <httplib.h>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/platform/WebRequest.h"

namespace {

using namespace std::chrono_literals;

// A local server on 127.0.0.1 with a few documents.
class LocalServer {
 public:
  LocalServer() {
    server_.Get("/healthz", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(4096, 'x'), "text/plain");
    });
    server_.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
      // Sends 8 blocks of 1024 bytes without a declared length, so a size bound can only be
      // noticed while reading.
      res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        const std::string block(1024, 'y');
        for (int i = 0; i < 8; ++i) sink.write(block.data(), block.size());
        sink.done();
        return true;
      });
    });
    server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(800ms);
      res.set_content("late", "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("not here", "text/plain");
    });
    // Binding comes before the thread starts, so the port is known by the time Url is called.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~LocalServer() {
    // listen_after_bind blocks its thread until the server stops, so joining first would hang.
    server_.stop();
    thread_.join();
  }
  [[nodiscard]] std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

TEST(WebRequest, DownloadsTheDocument) {
  LocalServer server;
  const auto request = engine::WebRequest::Get(server.Url("/healthz"));
  ASSERT_TRUE(request->WaitFor(5s));
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->statusCode(), 200);
  EXPECT_EQ(request->text(), "ok");
}

TEST(WebRequest, EveryFailureEndsWithNoBytes) {
  LocalServer server;
  struct Case {
    std::string url;
    engine::WebRequestOptions options;
    // Text the error has to contain; the full wording is not compared.
    std::string error;
  };
  engine::WebRequestOptions small;
  small.maxBytes = 1000;
  engine::WebRequestOptions hurried;
  // Shorter than the 800 ms that /slow takes to answer.
  hurried.timeoutSeconds = 0.3;
  const Case cases[] = {
      {server.Url("/big"), small, "larger than 1000 bytes"},       // declared length over the bound
      {server.Url("/chunked"), small, "larger than 1000 bytes"},   // no declared length: cut while reading
      {server.Url("/missing"), {}, "HTTP 404"},
      {server.Url("/slow"), hurried, ""},                          // whatever the library calls the time-out
      {"http://127.0.0.1:1/healthz", {}, ""},                      // nobody listens
      {"ftp://127.0.0.1/file", {}, "not an http or https address"},
      {"http:///nohost", {}, "not an http or https address"},
  };
  for (const auto& c : cases) {
    const auto request = engine::WebRequest::Get(c.url, c.options);
    // The 10 s here only keep the test from hanging; the request's own limits are what should end
    // it.
    ASSERT_TRUE(request->WaitFor(10s)) << c.url;
    EXPECT_TRUE(request->bytes().empty()) << c.url;
    EXPECT_FALSE(request->error().empty()) << c.url;
    EXPECT_NE(request->error().find(c.error), std::string::npos) << c.url << ": " << request->error();
  }
}

// A peer that sends a header line every 100 ms and never ends them: each read succeeds, so only the request's
// own deadline can end it.
TEST(WebRequest, APeerThatNeverFinishesIsCutAtTheDeadline) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port is still zero, which asks the system for any free one.
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 1), 0);
  // Writes the port actually chosen into address, from which the request's URL is built below.
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  std::atomic<bool> stop{false};
  std::thread peer([&] {
    // Blocks until the request connects, so joining this thread relies on Get having reached the
    // listener.
    const int client = ::accept(listener, nullptr, nullptr);
    const std::string status = "HTTP/1.1 200 OK\r\n";
    ::send(client, status.data(), status.size(), MSG_NOSIGNAL);
    while (!stop) {
      std::this_thread::sleep_for(100ms);
      const std::string line = "X-Wait: more\r\n";
      // Once the request gives up, its end is closed and sending fails. MSG_NOSIGNAL turns that
      // into an error return; otherwise SIGPIPE would kill the test process.
      if (::send(client, line.data(), line.size(), MSG_NOSIGNAL) < 0) break;
    }
    ::close(client);
  });
  engine::WebRequestOptions options;
  options.timeoutSeconds = 0.5;
  const auto started = std::chrono::steady_clock::now();
  const auto request =
      engine::WebRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/", options);
  // Kept in a variable rather than asserted here: a failed ASSERT returns at once, and destroying
  // a thread that was not joined ends the program.
  const bool done = request->WaitFor(10s);
  // Measured before the join, which may wait out the peer's 100 ms sleep.
  const auto waited = std::chrono::steady_clock::now() - started;
  stop = true;
  peer.join();
  ::close(listener);
  ASSERT_TRUE(done);
  // Far above the 0.5 s deadline to allow for a busy machine, yet well below the 10 s of WaitFor.
  EXPECT_LT(waited, 5s);
  EXPECT_TRUE(request->bytes().empty());
  EXPECT_EQ(request->error(), "timed out");
}

// A TLS server whose certificate nobody vouches for: the download must refuse it rather than read from it.
TEST(WebRequest, AnHttpsPeerWithAnUntrustedCertificateGivesNothing) {
  engine::World world;
  const auto cert = world.DataFolder() / "cert.pem";
  const auto key = world.DataFolder() / "key.pem";
  // The certificate is signed with its own key, so no authority backs it. With -nodes the key is
  // stored without a passphrase and the server can load it unattended.
  const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout '" +
                           key.string() + "' -out '" + cert.string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(make.c_str()), 0) << "the openssl tool is needed (scripts/setup installs it)";
  httplib::SSLServer server(cert.c_str(), key.c_str());
  // Fails if the certificate or key could not be loaded, before any thread exists that would need
  // joining.
  ASSERT_TRUE(server.is_valid());
  server.Get("/healthz", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(1ms);
  const auto request = engine::WebRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/healthz");
  const bool done = request->WaitFor(10s);
  // Stop and join come before the assertions, so a failed one cannot leave the thread running.
  server.stop();
  thread.join();
  ASSERT_TRUE(done);
  EXPECT_TRUE(request->bytes().empty());
  EXPECT_FALSE(request->error().empty());
}

// The game's use: a routine that waits for the download, frame by frame.
class Probe final : public engine::Component {
 public:
  std::string url;
  // Starts at -1 to tell an unfinished download from a failed one, which gives 0 and ends the
  // test's loop at once.
  int result = -1;  // bytes that arrived

 protected:
  void Start() override { StartRoutine(Check()); }

 private:
  engine::Routine Check() {
    // The routine's own local keeps the request within reach while it is suspended, so its bytes
    // can be read after resuming.
    const auto request = engine::WebRequest::Get(url);
    co_await request->Wait();
    result = static_cast<int>(request->bytes().size());
  }
};

TEST(WebRequest, ARoutineWaitsForTheDownload) {
  LocalServer server;
  engine::World world;
  auto& probe = world.CreateObject("Probe").AddComponent<Probe>();
  // Has to be set before the first frame, since Start begins the download with it.
  probe.url = server.Url("/big");
  engine::HeadlessHost host(world);
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  // Frames move the routine on, but the download takes real time, so the loop is bounded by the
  // real clock and sleeps briefly between frames.
  while (probe.result < 0 && std::chrono::steady_clock::now() < deadline) {
    host.Frame();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(probe.result, 4096);
}

}  // namespace
