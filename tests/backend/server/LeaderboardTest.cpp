// Leaderboard reads: rank order, paging, bounds, and monthly versions on the server clock.
#include <tuple>

#include "ServerFixture.h"
#include "backend/protocol/IsoTime.h"
#include "backend/server/core/SeasonCalendar.h"
#include "backend/server/core/Statistics.h"

namespace backend::test {
namespace {

using server::Statistics;

// Reads leaderboards over HTTP after writing the points straight into the database. AddPoints
// works out the season from the instant it is given, while a request without a version reads the
// season of the server clock, so a row shows up only when both fall in the same month. The tests
// therefore set the clock first, add points dated in that month, then compare rows and positions.
// The two cache tests restart the server with a long cache time and write again after a first
// read, which separates cached rows from live ones.
class LeaderboardTest : public ServerFixture {
 protected:
  // Adds points to the player's value in the season of the given instant, as the point function does.
  void AddPoints(const std::string& player, std::int64_t points, const std::string& when) {
    // Parse returns an optional that is dereferenced unchecked, so the instant has to be a valid
    // UTC time.
    const auto ms = *protocol::IsoTime::Parse(when);
    // January 2024 is version 1, so January 2026, 24 months later, is version 25. The start month
    // has to match the server's, or the points land in a season the requests don't read.
    const server::SeasonCalendar seasons("2024-01");
    Db().Direct().WithTransaction([&](server::Transaction& tx) {
      // The same instant is passed on as the time of the change, which later decides the order of
      // equal values.
      Statistics::Add(tx, player, "GlobalPoint", seasons.VersionAt(ms), points, ms);
    });
  }

  // Takes the body by value so the statistic can be added without touching the caller's object.
  // The bounds test posts directly instead, because a missing statistic is one of its cases.
  TestClient::Answer Get(const std::string& ticket, nlohmann::json body) {
    body["statistic"] = "GlobalPoint";
    return Client().Post("/v1/leaderboard/get", body, ticket);
  }
};

TEST_P(LeaderboardTest, VersionsFollowTheCalendarMonthOfTheServerClock) {
  std::string a;
  std::string b;
  const std::string ticket = Client().SignInCustom("a", &a);
  Client().SignInCustom("b", &b);
  // Only the first player gets a name; the February check then shows that a player without one is
  // reported as an empty string, not as null.
  ASSERT_EQ(Client().Post("/v1/account/display-name", {{"displayName", "Alpha"}}, ticket).status, 200);

  AddPoints(a, 50, "2026-01-31T23:59:59Z");  // last second of January: version 25
  AddPoints(b, 70, "2026-02-01T00:00:00Z");  // first second of February: version 26

  SetClock("2026-01-31T23:59:59Z");
  auto january = Get(ticket, {{"max", 10}});
  ASSERT_EQ(january.status, 200) << january.text;
  EXPECT_EQ(january.body["version"], 25);
  ASSERT_EQ(january.body["entries"].size(), 1u);
  EXPECT_EQ(january.body["entries"][0]["playerId"], a);
  EXPECT_EQ(january.body["entries"][0]["displayName"], "Alpha");
  EXPECT_EQ(january.body["entries"][0]["value"], 50);
  EXPECT_EQ(january.body["entries"][0]["position"], 0);

  SetClock("2026-02-01T00:00:00Z");
  auto february = Get(ticket, {{"max", 10}});
  EXPECT_EQ(february.body["version"], 26);
  ASSERT_EQ(february.body["entries"].size(), 1u);
  // The 50 points of January are not carried over: the new season starts with the one player who
  // scored in it.
  EXPECT_EQ(february.body["entries"][0]["playerId"], b);
  EXPECT_EQ(february.body["entries"][0]["displayName"], "");

  // The ended season stays readable by its version, as the season check asks for C - 1.
  const auto previous = Get(ticket, {{"max", 100}, {"version", 25}});
  // The clock still stands in February here, so version 25 comes from the request alone.
  EXPECT_EQ(previous.body["version"], 25);
  EXPECT_EQ(previous.body["entries"][0]["playerId"], a);
}

TEST_P(LeaderboardTest, RowsComeInRankOrderWithPaging) {
  SetClock("2026-06-15T12:00:00Z");
  std::vector<std::string> players(6);
  std::string ticket;
  for (int i = 0; i < 6; ++i) ticket = Client().SignInCustom("p" + std::to_string(i), &players[i]);
  // Values 10, 30, 20, 30, 0, 5; the two at 30 are ordered by who got there first.
  AddPoints(players[0], 10, "2026-06-02T00:00:00Z");
  // Reaches 30 a day after players[3] does, so it ranks second of the two despite being added
  // first.
  AddPoints(players[1], 30, "2026-06-03T00:00:00Z");
  AddPoints(players[2], 20, "2026-06-02T00:00:00Z");
  AddPoints(players[3], 30, "2026-06-02T00:00:00Z");
  AddPoints(players[5], 5, "2026-06-02T00:00:00Z");

  const auto top = Get(ticket, {{"start", 0}, {"max", 100}});
  // Six players signed in but players[4] never had points added. No row exists for that player, so
  // there are five entries and not a sixth with value 0.
  ASSERT_EQ(top.body["entries"].size(), 5u);
  const std::vector<std::pair<std::string, int>> expected = {
      {players[3], 30}, {players[1], 30}, {players[2], 20}, {players[0], 10}, {players[5], 5}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(top.body["entries"][i]["playerId"], expected[i].first) << i;
    EXPECT_EQ(top.body["entries"][i]["value"], expected[i].second) << i;
    EXPECT_EQ(top.body["entries"][i]["position"], static_cast<int>(i));
  }
  // Positions count from 0 over the whole board, not within the page: start 2 skips the two at 30
  // and yields positions 2 and 3, the values 20 and 10.
  const auto page = Get(ticket, {{"start", 2}, {"max", 2}});
  ASSERT_EQ(page.body["entries"].size(), 2u);
  EXPECT_EQ(page.body["entries"][0]["position"], 2);
  EXPECT_EQ(page.body["entries"][0]["playerId"], players[2]);

  // The rank the server functions use agrees with the rows.
  const auto rank = Db().Direct().WithReadTransaction([&](server::Transaction& tx) {
    // Uses the version the server answered with, so both look at the same season. Rank counts from
    // 0 as position does, hence 1 for the second row.
    return Statistics::Rank(tx, players[1], "GlobalPoint", top.body["version"].get<std::int64_t>());
  });
  EXPECT_EQ(rank, 1);
}

TEST_P(LeaderboardTest, TheTopIsCachedButTheCallersOwnRowIsLive) {
  // Ten minutes, so that the cached rows outlast the test.
  StartServer({{"leaderboard", {{"cacheMs", 600000}}}});
  SetClock("2026-06-15T12:00:00Z");
  std::string me;
  std::string rival;
  const std::string mine = Client().SignInCustom("me", &me);
  const std::string theirs = Client().SignInCustom("rival", &rival);
  AddPoints(me, 10, "2026-06-02T00:00:00Z");
  AddPoints(rival, 20, "2026-06-02T00:00:00Z");
  // This read fills the cache with rival 20 and me 10; the checks below depend on it coming before
  // the next writes.
  ASSERT_EQ(Get(mine, {{"max", 10}}).body["entries"].size(), 2u);

  AddPoints(me, 15, "2026-06-03T00:00:00Z");     // 25: ahead of the rival's cached 20
  AddPoints(rival, 30, "2026-06-03T00:00:00Z");  // 50
  // The caller's live 25 is placed among the cached rows and the positions are counted anew: the
  // rival moves from 0 to 1 but keeps the cached 20, not the live 50.
  const auto seenByMe = Get(mine, {{"max", 10}}).body["entries"];
  ASSERT_EQ(seenByMe.size(), 2u);
  EXPECT_EQ(seenByMe[0]["playerId"], me);
  EXPECT_EQ(seenByMe[0]["value"], 25);
  EXPECT_EQ(seenByMe[1]["playerId"], rival);
  EXPECT_EQ(seenByMe[1]["value"], 20);
  EXPECT_EQ(seenByMe[1]["position"], 1);

  // The other caller gets a live 50 and still sees the first player at 10. The 25 shown above was
  // merged into that one answer and not stored in the shared rows.
  const auto seenByRival = Get(theirs, {{"max", 10}}).body["entries"];
  ASSERT_EQ(seenByRival.size(), 2u);
  EXPECT_EQ(seenByRival[0]["playerId"], rival);
  EXPECT_EQ(seenByRival[0]["value"], 50);
  EXPECT_EQ(seenByRival[1]["value"], 10);
  // A page below the cached rows reads the database.
  EXPECT_EQ(Get(mine, {{"start", 99}, {"max", 2}}).body["entries"].size(), 0u);
}

// Callers outside a full cached board get its rows as they were written once; one who has since climbed into it
// from outside must still see themselves in their live place.
TEST_P(LeaderboardTest, CallersOutsideAFullBoardSeeItAsCachedAndAClimberSeesTheirLivePlace) {
  // A board of three rows leaves the fourth player, with 10 points, just outside it.
  StartServer({{"leaderboard", {{"cacheMs", 600000}, {"maxResults", 3}}}});
  SetClock("2026-06-15T12:00:00Z");
  std::vector<std::string> players(5);
  std::vector<std::string> tickets(5);
  for (int i = 0; i < 5; ++i) tickets[i] = Client().SignInCustom("q" + std::to_string(i), &players[i]);
  for (int i = 0; i < 4; ++i) AddPoints(players[i], 40 - 10 * i, "2026-06-02T00:00:00Z");  // 40 30 20 10; q4 none
  // Flattens a page into tuples so that players, values and positions are compared in one step.
  const auto rows = [&](const std::string& ticket, nlohmann::json body) {
    std::vector<std::tuple<std::string, int, int>> out;
    const auto answer = Get(ticket, std::move(body));
    EXPECT_EQ(answer.status, 200) << answer.text;
    for (const auto& e : answer.body["entries"]) {
      out.emplace_back(e["playerId"].get<std::string>(), e["value"].get<int>(), e["position"].get<int>());
    }
    return out;
  };
  const std::vector<std::tuple<std::string, int, int>> top = {
      {players[0], 40, 0}, {players[1], 30, 1}, {players[2], 20, 2}};
  // The first read of the board, so it is the one that caches 40 30 20.
  EXPECT_EQ(rows(tickets[3], {{"max", 3}}), top);  // ranks below the board
  EXPECT_EQ(rows(tickets[4], {{"max", 3}}), top);  // has no row
  EXPECT_EQ(rows(tickets[4], {{"start", 1}, {"max", 2}}),
            (std::vector<std::tuple<std::string, int, int>>{{players[1], 30, 1}, {players[2], 20, 2}}));

  AddPoints(players[3], 25, "2026-06-03T00:00:00Z");  // 35, live; the cached board still holds 40 30 20
  // 35 falls between 40 and 30, so players[1] slides from position 1 to 2 and players[2] drops off
  // the page, which still holds three rows.
  EXPECT_EQ(rows(tickets[3], {{"max", 3}}),
            (std::vector<std::tuple<std::string, int, int>>{{players[0], 40, 0}, {players[3], 35, 1}, {players[1], 30, 2}}));
  // A caller without a row still gets the old three: the climber's answer left the cached board as
  // it was.
  EXPECT_EQ(rows(tickets[4], {{"max", 3}}), top);
}

TEST_P(LeaderboardTest, RequestsOutsideTheBoundsAreRefused) {
  const std::string ticket = Client().SignInCustom("bounds");
  // A max of 0 or 101 is refused while other tests read with 100. A version sent as text is not
  // converted to a number, and the statistic has no default.
  const nlohmann::json cases[] = {
      {{"statistic", "GlobalPoint"}, {"max", 101}},     {{"statistic", "GlobalPoint"}, {"max", 0}},
      {{"statistic", "GlobalPoint"}, {"start", -1}},    {{"statistic", "GlobalPoint"}, {"version", -2}},
      {{"statistic", "GlobalPoint"}, {"version", "3"}}, {{"max", 10}},
  };
  for (const auto& body : cases) {
    const auto answer = Client().Post("/v1/leaderboard/get", body, ticket);
    EXPECT_EQ(answer.status, 400) << body.dump();
    EXPECT_EQ(answer.ErrorCode(), 1000) << body.dump();
  }
}

LUMEN_BOTH_ENGINES(LeaderboardTest);

}  // namespace
}  // namespace backend::test
