/*
 * Tests account deletion with its grace period, the game version lookup and the operator's season
 * and clock commands. Players act through server calls while the operator acts through the admin
 * program, both on the same database. Time is moved with SetClock, so a test sets the clock before
 * the step that depends on it.
 */
#include "FunctionsFixture.h"

namespace backend::test {
namespace {

class AccountFunctions : public FunctionsTest {};

TEST_P(AccountFunctions, MarkedAccountIsPurgedOnlyAfterTheGracePeriod) {
  SetClock("2026-07-01T12:00:00Z");
  const Player leaving = SignIn();
  const Player staying = SignIn();
  GiveGems(leaving, 40);
  const auto marked = Call(leaving, "MarkDeletion", {{"cancelDelete", false}});
  ASSERT_EQ(marked.status, 200) << marked.text;
  EXPECT_EQ(ReadOnly(leaving, "IsDeletingAccount"), "1");

  SetClock("2026-07-30T12:00:00Z");  // 29 days: still within the 30-day grace
  AdminRun purge = Admin({"purge-deleted"});
  ASSERT_EQ(purge.exitCode, 0) << purge.out;
  EXPECT_EQ(Admin({"player", "show", leaving.id}).exitCode, 0);

  // One second past the 30 days since the mark, the near side of the limit having been checked
  // above.
  SetClock("2026-07-31T12:00:01Z");
  purge = Admin({"purge-deleted"});
  ASSERT_EQ(purge.exitCode, 0) << purge.out;
  EXPECT_NE(purge.out.find(leaving.id), std::string::npos) << purge.out;
  EXPECT_EQ(purge.out.find(staying.id), std::string::npos) << purge.out;
  // Exit code 1 from "player show" is how a player who no longer exists is told from one who does,
  // which gives 0.
  EXPECT_EQ(Admin({"player", "show", leaving.id}).exitCode, 1);
  EXPECT_EQ(Admin({"player", "show", staying.id}).exitCode, 0);
}

TEST_P(AccountFunctions, CancellingOrSigningInAgainLiftsTheMark) {
  SetClock("2026-07-01T12:00:00Z");
  const Player cancels = SignIn();
  const std::string returnsId =
      "functions-returning-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed());
  const Player returns = SignInAs(returnsId);
  ASSERT_EQ(Call(cancels, "MarkDeletion", {{"cancelDelete", false}}).status, 200);
  ASSERT_EQ(Call(returns, "MarkDeletion", {{"cancelDelete", false}}).status, 200);

  ASSERT_EQ(Call(cancels, "MarkDeletion", {{"cancelDelete", true}}).status, 200);
  EXPECT_EQ(ReadOnly(cancels, "IsDeletingAccount"), "0");
  // This player sends no cancel call; signing in a day after the mark has to lift it.
  SetClock("2026-07-02T12:00:00Z");
  SignInAs(returnsId);

  // 62 days after both marks, well past the grace period, so the accounts survive only if the
  // marks are gone.
  SetClock("2026-09-01T12:00:00Z");
  const AdminRun purge = Admin({"purge-deleted"});
  ASSERT_EQ(purge.exitCode, 0) << purge.out;
  EXPECT_EQ(Admin({"player", "show", cancels.id}).exitCode, 0);
  EXPECT_EQ(Admin({"player", "show", returns.id}).exitCode, 0);
  // The same player id shows that the sign-in found the old account and did not create a new one.
  EXPECT_EQ(SignInAs(returnsId).id, returns.id);
}

TEST_P(AccountFunctions, DeletionNeedsItsFlag) {
  const Player player = SignIn();
  EXPECT_EQ(Call(player, "MarkDeletion", nlohmann::json::object()).status, 400);
  EXPECT_EQ(Call(player, "MarkDeletion", {{"cancelDelete", 3}}).status, 400);
  // An empty text means that the key was not written at all, unlike the "0" that a cancelled mark
  // leaves.
  EXPECT_EQ(ReadOnly(player, "IsDeletingAccount"), "");
}

TEST_P(AccountFunctions, GameVersionComesFromTheOperatorElseTheConfig) {
  const Player player = SignIn();
  // FunctionsConfig() lists a version for "0" alone, so "1" has no value until the operator sets
  // one.
  EXPECT_EQ(Result(player, "GetGameVersion", {{"OSType", "0"}}), "1.5");  // config
  EXPECT_EQ(Result(player, "GetGameVersion", {{"OSType", "1"}}), "0");    // nothing known: no prompt
  ASSERT_EQ(Admin({"version", "set", "1", "2.25"}).exitCode, 0);
  EXPECT_EQ(Result(player, "GetGameVersion", {{"OSType", "1"}}), "2.25");
  ASSERT_EQ(Admin({"version", "set", "0", "3"}).exitCode, 0);
  EXPECT_EQ(Result(player, "GetGameVersion", {{"OSType", "0"}}), "3");

  // An unknown system and a version of three parts are refused, while "2.25" and "3" were accepted
  // above.
  EXPECT_EQ(Admin({"version", "set", "2", "1.0"}).exitCode, 1);
  EXPECT_EQ(Admin({"version", "set", "1", "1.5.2"}).exitCode, 1);
  EXPECT_EQ(Call(player, "GetGameVersion", {{"OSType", "7"}}).status, 400);
  EXPECT_EQ(Call(player, "GetGameVersion").status, 400);
}

TEST_P(AccountFunctions, SeasonShowAndTheTestClockNeedTestMode) {
  // Ten minutes into February lies within the 30 minutes of maintenance, and with 2026-01 as the
  // first season February is version 2.
  SetClock("2026-02-01T00:10:00Z");
  const Player player = SignIn();
  ASSERT_EQ(Result(player, "AddGlobalPoint", {{"addAmount", 25}}), "25");
  const AdminRun run = Admin({"season", "show"});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const auto shown = nlohmann::json::parse(run.out);
  EXPECT_EQ(shown["version"], 2);
  EXPECT_EQ(shown["maintenance"], true);
  EXPECT_EQ(shown["players"], 1);
  EXPECT_EQ(shown["top"][0]["playerId"], player.id);

  EXPECT_EQ(Admin({"clock", "set", "2030-01-01T00:00:00Z"}, false).exitCode, 1);
  EXPECT_EQ(Admin({"clock", "set", "yesterday"}).exitCode, 1);
  // Still the time set at the start, so neither refused clock command had an effect. The parts
  // carry no leading zeros.
  EXPECT_EQ(Result(player, "GetServerTimeNow"), "2026:2:1:0:10:0");
}

LUMEN_FUNCTIONS_BOTH_ENGINES(AccountFunctions);

}  // namespace
}  // namespace backend::test
