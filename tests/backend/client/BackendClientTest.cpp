/*
 * Runs the backend client against a real server on the loopback address and against a small HTTP
 * server with canned answers. The client reports through callbacks held in a CompletionQueue, so
 * nothing is seen until the test drains it, which DrainUntil does on the test's own thread.
 * ClientAgainstServer covers sign-in, data calls and refusals by the server. ClientTransport
 * covers answers that are too large, unreadable, late or absent, which must reach the same error
 * callback.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include <httplib.h>

#include "backend/client/BackendClient.h"
#include "backend/server/LumenServer.h"

namespace {

using backend::client::ApiError;
using backend::client::BackendClient;
using backend::client::ClientOptions;
using backend::client::CompletionQueue;
using namespace std::chrono_literals;

// Drains the queue on this thread until `done` holds or the time runs out.
template <class Pred>
bool DrainUntil(CompletionQueue& queue, Pred done, std::chrono::milliseconds limit = 5000ms) {
  // The condition is checked after each drain, so a callback that fulfils it ends the wait at
  // once. The steady clock keeps the limit right even if the system time is changed meanwhile.
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    queue.Drain();
    if (done()) return true;
    std::this_thread::sleep_for(2ms);
  }
  return false;
}

class ClientAgainstServer : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("lumen-client-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::create_directories(dir);
    backend::server::ServerOptions options;
    options.databaseUrl = "sqlite:" + (dir / "backend.db").string();
    server = std::make_unique<backend::server::LumenServer>(options);
    server->Start();
    ClientOptions clientOptions;
    // The address is built only after the server has started, from the port the server itself
    // reports.
    clientOptions.baseUrl = "http://127.0.0.1:" + std::to_string(server->Port());
    client = std::make_unique<BackendClient>(clientOptions, queue);
  }
  void TearDown() override {
    // The order matters: the client goes while its server still runs, and the server is gone
    // before the directory that holds its database file is removed.
    client.reset();
    server->Stop();
    server.reset();
    std::filesystem::remove_all(dir);
  }

  std::filesystem::path dir;
  std::unique_ptr<backend::server::LumenServer> server;
  std::shared_ptr<CompletionQueue> queue = std::make_shared<CompletionQueue>();
  std::unique_ptr<BackendClient> client;
};

TEST_F(ClientAgainstServer, AnswersArriveOnlyOnTheDrainingThread) {
  std::optional<std::thread::id> ranOn;
  std::optional<ApiError> error;
  // Creating an account is turned off, so the unknown device must fail. Both callbacks record
  // their thread, so an unexpected success also ends the wait below and then fails on the missing
  // error.
  client->LoginWithAndroidDeviceID("device-1", false, [&](const auto&) { ranOn = std::this_thread::get_id(); },
                                   [&](const ApiError& e) {
                                     error = e;
                                     ranOn = std::this_thread::get_id();
                                   });
  std::this_thread::sleep_for(200ms);  // the answer is in, but nothing runs until the main thread drains
  EXPECT_FALSE(ranOn);
  ASSERT_TRUE(DrainUntil(*queue, [&] { return ranOn.has_value(); }));
  EXPECT_EQ(*ranOn, std::this_thread::get_id());
  ASSERT_TRUE(error);  // unknown device without account creation
  EXPECT_EQ(error->HttpStatus(), 400);
  EXPECT_EQ(error->Code(), 1001);
  EXPECT_NE(error->Report().find("1001"), std::string::npos);
}

TEST_F(ClientAgainstServer, SignInKeepsTheTicketForLaterCalls) {
  std::optional<backend::protocol::SignInResult> signedIn;
  client->LoginWithCustomID("custom-a", true, [&](const auto& r) { signedIn = r; }, [](const ApiError&) {});
  ASSERT_TRUE(DrainUntil(*queue, [&] { return signedIn.has_value(); }));
  EXPECT_TRUE(client->IsSignedIn());
  EXPECT_EQ(client->PlayerId(), signedIn->playerId);

  bool updated = false;
  // No ticket is passed here or in the read that follows; both succeed only if the client kept the
  // one from the sign-in.
  client->UpdateUserData({{"Coins", "50"}}, {}, [&] { updated = true; }, [](const ApiError&) {});
  ASSERT_TRUE(DrainUntil(*queue, [&] { return updated; }));
  std::optional<backend::protocol::DataMap> data;
  client->GetUserData({"Coins"}, [&](const auto& d) { data = d; }, [](const ApiError&) {});
  ASSERT_TRUE(DrainUntil(*queue, [&] { return data.has_value(); }));
  EXPECT_EQ(data->at("Coins").value, "50");

  // The same client object is used again without its credentials. The server's refusal arrives as
  // an ApiError with a real HTTP status, unlike the transport failures further down, which have
  // status 0.
  client->ForgetAllCredentials();
  std::optional<ApiError> refused;
  client->GetAccountInfo([](const auto&) {}, [&](const ApiError& e) { refused = e; });
  ASSERT_TRUE(DrainUntil(*queue, [&] { return refused.has_value(); }));
  EXPECT_EQ(refused->HttpStatus(), 401);
}

class ClientTransport : public ::testing::Test {
 protected:
  // The handler is registered and the port bound before the listening thread starts. The loop then
  // holds the test back until the server is running, so the first call cannot arrive too early.
  void Serve(std::function<void(const httplib::Request&, httplib::Response&)> handler) {
    http.Post("/v1/account/info", std::move(handler));
    port = http.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::sleep_for(1ms);
  }
  void TearDown() override {
    http.stop();
    if (thread.joinable()) thread.join();
  }
  // The options are taken by value, so setting the address leaves the caller's copy alone and it
  // can be used for several calls. If no answer comes, the -1 error stands in, and the caller's
  // checks fail with a readable name instead of reading an empty optional.
  ApiError CallAccountInfo(ClientOptions options) {
    options.baseUrl = "http://127.0.0.1:" + std::to_string(port);
    auto queue = std::make_shared<CompletionQueue>();
    std::optional<ApiError> error;
    {
      BackendClient client(options, queue);
      client.GetAccountInfo([](const auto&) {}, [&](const ApiError& e) { error = e; });
      EXPECT_TRUE(DrainUntil(*queue, [&] { return error.has_value(); }));
    }
    return error.value_or(ApiError(-1, -1, "none", "no answer"));
  }

  httplib::Server http;
  std::thread thread;
  int port = 0;
};

TEST_F(ClientTransport, FailuresOfTransportBecomeErrors) {
  Serve([](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(64 * 1024, 'x'), "application/json");
  });
  ClientOptions small;
  small.maxAnswerBytes = 1024;
  // One 64 KiB answer serves two cases: it is over the 1024-byte bound here, while under the
  // default bound it is read in full and then fails because a run of x is not JSON.
  EXPECT_EQ(CallAccountInfo(small).Name(), "AnswerTooLarge");
  ClientOptions roomy;
  EXPECT_EQ(CallAccountInfo(roomy).Name(), "UnreadableAnswer");
  // Stopping and joining here closes the port, while `port` keeps its number, so the next call
  // goes to an address where it is refused. TearDown then finds the thread no longer joinable and
  // skips the join.
  http.stop();
  thread.join();
  const ApiError refused = CallAccountInfo(roomy);  // nothing listens any more
  EXPECT_EQ(refused.HttpStatus(), 0);
  EXPECT_EQ(refused.Name(), "ConnectionFailed");
}

// The handler waits 0.8 seconds against a client limit of 0.2, a gap wide enough for a slow
// machine. Status 0 says that no HTTP answer was received.
TEST_F(ClientTransport, SlowAnswerTimesOut) {
  Serve([](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(800ms);
    res.set_content("{}", "application/json");
  });
  ClientOptions quick;
  quick.timeoutSeconds = 0.2;
  const ApiError error = CallAccountInfo(quick);
  EXPECT_EQ(error.HttpStatus(), 0);
  EXPECT_EQ(error.Name(), "Timeout");
}

}  // namespace
