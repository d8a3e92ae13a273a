// Account info and display names.
#include <atomic>
#include <thread>

#include "ServerFixture.h"
#include "backend/protocol/IsoTime.h"

namespace backend::test {
namespace {

class AccountTest : public ServerFixture {};

TEST_P(AccountTest, InfoCarriesFirstAndLastLoginAndIdentities) {
  SetClock("2026-03-04T05:06:07Z");
  const auto first =
      Client().Post("/v1/auth/device", {{"platform", "android"}, {"deviceId", "dev-1"}, {"createAccount", true}});
  ASSERT_EQ(first.status, 200);
  SetClock("2026-03-09T10:00:00Z");
  const auto second = Client().Post("/v1/auth/device", {{"platform", "android"}, {"deviceId", "dev-1"}});
  const auto info = Client().Post("/v1/account/info", {}, second.body["sessionTicket"]);
  ASSERT_EQ(info.status, 200) << info.text;
  EXPECT_EQ(info.body["playerId"], first.body["playerId"]);
  EXPECT_EQ(info.body["created"], "2026-03-04T05:06:07Z");
  EXPECT_EQ(info.body["lastLogin"], "2026-03-09T10:00:00Z");
  EXPECT_EQ(info.body["androidDeviceId"], "dev-1");
  EXPECT_TRUE(info.body["iosDeviceId"].is_null());
  EXPECT_TRUE(info.body["gameServiceId"].is_null());
  EXPECT_TRUE(info.body["displayName"].is_null());
}

TEST_P(AccountTest, DisplayNameRules) {
  const std::string ticket = Client().SignInCustom("namer");
  const std::string other = Client().SignInCustom("holder");
  ASSERT_EQ(Client().Post("/v1/account/display-name", {{"displayName", "Taken Name"}}, other).status, 200);
  const std::string third = Client().SignInCustom("accented");
  ASSERT_EQ(Client().Post("/v1/account/display-name", {{"displayName", "\xC3\x89mile \xD0\x96uk"}}, third).status, 200);

  struct Case {
    std::string name;
    int errorCode;  // 0: accepted
  };
  const Case cases[] = {
      {"Abc", 0},
      {std::string(25, 'x'), 0},
      {"\xC3\xA9\xC3\xA9\xC3\xA9", 0},  // three characters in six bytes
      {"Ab", 1059},
      {std::string(26, 'x'), 1059},
      {"Bad\tName", 1059},
      {"Bad\x7fName", 1059},
      {"<script>", 1059},
      {"a>b", 1059},
      {"taken name", 1058},
      {"TAKEN NAME", 1058},
      {"Taken Name", 1058},
      {"\xC3\xA9MILE \xD0\xB6UK", 1058},  // "éMILE жUK": letters of every script fold
      // White space at the ends is not part of a name, so nobody can pass for another with it.
      {" Taken Name", 1058},
      {"Taken Name\xC2\xA0", 1058},  // a no-break space
      {"\xE3\x80\x80taken name\t", 1058},  // an ideographic space
      {"  Ab  ", 1059},
      {"   ", 1059},
  };
  for (const auto& c : cases) {
    const auto answer = Client().Post("/v1/account/display-name", {{"displayName", c.name}}, ticket);
    if (c.errorCode == 0) {
      EXPECT_EQ(answer.status, 200) << c.name << ": " << answer.text;
      EXPECT_EQ(answer.body["displayName"], c.name);
    } else {
      EXPECT_EQ(answer.status, 400) << c.name;
      EXPECT_EQ(answer.ErrorCode(), c.errorCode) << c.name << ": " << answer.text;
    }
  }
  // A refused name leaves the last accepted one; renaming to one's own name in other case is allowed.
  EXPECT_EQ(Client().Post("/v1/account/info", {}, ticket).body["displayName"], "\xC3\xA9\xC3\xA9\xC3\xA9");
  EXPECT_EQ(Client().Post("/v1/account/display-name", {{"displayName", "TAKEN name"}}, other).status, 200);
  // The old name is free again once its holder changed it.
  EXPECT_EQ(Client().Post("/v1/account/display-name", {{"displayName", "Ghost"}}, other).status, 200);
  EXPECT_EQ(Client().Post("/v1/account/display-name", {{"displayName", "Taken Name"}}, ticket).status, 200);
  // The name is kept trimmed; inner spaces stay.
  const auto trimmed = Client().Post("/v1/account/display-name", {{"displayName", " \tSpaced  Out\xC2\xA0 "}}, third);
  EXPECT_EQ(trimmed.body["displayName"], "Spaced  Out") << trimmed.text;
  EXPECT_EQ(Client().Post("/v1/account/info", {}, third).body["displayName"], "Spaced  Out");
}

TEST_P(AccountTest, ConcurrentClaimsOfOneNameGiveItToExactlyOnePlayer) {
  std::vector<std::string> tickets;
  for (int i = 0; i < 8; ++i) tickets.push_back(Client().SignInCustom("racer" + std::to_string(i)));
  std::vector<std::thread> threads;
  std::atomic<int> won{0};
  std::atomic<int> refused{0};
  for (const auto& ticket : tickets) {
    threads.emplace_back([&, ticket] {
      TestClient client(Server().Port());
      const auto answer = client.Post("/v1/account/display-name", {{"displayName", "Champion"}}, ticket);
      if (answer.status == 200) ++won;
      if (answer.ErrorCode() == 1058) ++refused;
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(won.load(), 1);
  EXPECT_EQ(refused.load(), 7);
}

LUMEN_BOTH_ENGINES(AccountTest);

}  // namespace
}  // namespace backend::test
