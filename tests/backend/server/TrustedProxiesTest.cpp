/*
 * Checks which address counts as the client's when requests arrive through proxies, first on the
 * address logic alone and then through a running server. The unit tests feed a peer address and a
 * forwarded-for list to TrustedProxies and compare the answer. The server tests make failed
 * sign-ins with forwarded addresses and read from the 429 answers which address the failures were
 * counted against.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ServerFixture.h"
#include "backend/server/api/TrustedProxies.h"

namespace backend::test {
namespace {

using server::TrustedProxies;

TEST(TrustedProxies, OnlyATrustedPeerNamesTheClient) {
  const TrustedProxies proxies({"10.0.0.0/8", "::1", "192.168.1.5"});
  struct Case {
    const char* peer;
    const char* forwardedFor;
    const char* client;
  };
  const Case cases[] = {
      {"203.0.113.9", "1.2.3.4", "203.0.113.9"},            // an untrusted peer's header is its own word
      {"10.1.2.3", "", "10.1.2.3"},                         // a proxy that names nobody
      {"10.1.2.3", "1.2.3.4", "1.2.3.4"},
      {"::1", " 1.2.3.4 , 10.9.9.9", "1.2.3.4"},            // through two proxies
      {"10.1.2.3", "6.6.6.6, 1.2.3.4, 10.0.0.2", "1.2.3.4"},  // what the client wrote itself stays unread
      {"192.168.1.5", "2001:db8::7", "2001:db8::7"},
      {"10.1.2.3", "bogus, 10.0.0.3", "10.0.0.3"},          // a broken entry ends the walk
      {"10.1.2.3", "10.0.0.4, 10.0.0.3", "10.0.0.4"},       // all trusted: the farthest
      {"::ffff:10.1.2.3", "1.2.3.4", "1.2.3.4"},            // IPv4 mapped into IPv6
      {"192.168.1.6", "1.2.3.4", "192.168.1.6"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(proxies.ClientAddress(c.peer, c.forwardedFor), c.client) << c.peer << " / " << c.forwardedFor;
  }
  EXPECT_EQ(TrustedProxies({}).ClientAddress("10.1.2.3", "1.2.3.4"), "10.1.2.3") << "none trusted by default";
}

TEST(TrustedProxies, EntriesThatAreNoNetworkAreRefused) {
  // A host name, prefixes above 32 and 128 bits, a missing and a negative prefix, and an empty
  // entry.
  for (const char* entry : {"proxy.example", "10.0.0.0/33", "10.0.0.0/", "::1/129", "10.0.0.0/-1", ""}) {
    EXPECT_THROW(TrustedProxies({entry}), std::invalid_argument) << entry;
  }
  EXPECT_NO_THROW(TrustedProxies({"0.0.0.0/0", "fd00::/8", "127.0.0.1"}));
}

class ForwardedSignInTest : public ServerFixture {};

TEST_P(ForwardedSignInTest, FailuresCountAgainstTheAddressTheProxyNames) {
  // The limit per identity is far above the number of guesses, and each guess uses a new customId,
  // so a 429 can only come from the limit of two per address.
  StartServer({{"http", {{"trustedProxies", {"127.0.0.1", "::1"}}}},
               {"rateLimit", {{"maxFailuresPerIdentity", 100}, {"maxFailuresPerAddress", 2}, {"windowSeconds", 300}}}},
              true);
  const auto guess = [](int i) { return nlohmann::json{{"customId", "nobody" + std::to_string(i)}}; };
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Client().PostForwarded("198.51.100.1", "/v1/auth/custom", guess(i)).ErrorCode(), 1001);
  }
  EXPECT_EQ(Client().PostForwarded("198.51.100.1", "/v1/auth/custom", guess(2)).status, 429);
  EXPECT_EQ(Client().PostForwarded("198.51.100.2", "/v1/auth/custom", guess(3)).ErrorCode(), 1001)
      << "another player behind the same proxy is not blocked";
}

TEST_P(ForwardedSignInTest, WithoutTrustedProxiesTheHeaderChangesNothing) {
  StartServer({{"rateLimit", {{"maxFailuresPerIdentity", 100}, {"maxFailuresPerAddress", 2}, {"windowSeconds", 300}}}},
              true);
  for (int i = 0; i < 2; ++i) {
    // The header names a new address each time, yet the third request is refused: all of them
    // count against the connecting peer.
    EXPECT_EQ(Client().PostForwarded("198.51.100." + std::to_string(i), "/v1/auth/custom",
                                     {{"customId", "nobody" + std::to_string(i)}})
                  .ErrorCode(),
              1001);
  }
  EXPECT_EQ(Client().PostForwarded("198.51.100.9", "/v1/auth/custom", {{"customId", "x"}}).status, 429);
}

TEST_P(ForwardedSignInTest, AServerWithABrokenProxyListDoesNotStart) {
  EXPECT_THROW(StartServer({{"http", {{"trustedProxies", {"the load balancer"}}}}}, true), std::exception);
}

INSTANTIATE_TEST_SUITE_P(Sqlite, ForwardedSignInTest, ::testing::Values(Engine::Sqlite), EngineParamName());

}  // namespace
}  // namespace backend::test
