#include "FunctionsFixture.h"

namespace backend::test {
namespace {

class GrantFunctions : public FunctionsTest {};

TEST_P(GrantFunctions, GrantEntersTheLedgerOnlyWhenItsOwnerAcknowledges) {
  const Player owner = SignIn();
  const Player other = SignIn();
  ASSERT_EQ(Admin({"grant-gems", owner.id, "30"}).exitCode, 0);
  ASSERT_EQ(Admin({"grant-gems", owner.id, "20"}).exitCode, 0);  // adds to the unacknowledged one
  EXPECT_EQ(ReadOnly(owner, "CustomGemAdd"), "50");
  EXPECT_EQ(Gems(owner), 0);

  // Naming the owner does not let another player take the grant.
  const auto stolen = Script(other, "SetCustomGemAdd", {{"playerID", owner.id}, {"customGemAdd", "0"}});
  ASSERT_EQ(stolen.status, 200) << stolen.text;
  EXPECT_EQ(stolen.body["result"], "0");
  EXPECT_TRUE(stolen.body["logs"].is_array());
  EXPECT_EQ(Gems(other), 0);
  EXPECT_EQ(ReadOnly(owner, "CustomGemAdd"), "50");

  const auto ack = Script(owner, "SetCustomGemAdd", {{"playerID", owner.id}, {"customGemAdd", "0"}});
  ASSERT_EQ(ack.status, 200) << ack.text;
  EXPECT_EQ(ack.body["result"], "50");
  EXPECT_FALSE(ack.body["logs"].empty());
  EXPECT_EQ(Gems(owner), 50);
  EXPECT_EQ(ReadOnly(owner, "CustomGemAdd"), "0");

  const auto again = Script(owner, "SetCustomGemAdd", {{"playerID", owner.id}, {"customGemAdd", "0"}});
  EXPECT_EQ(again.body["result"], "0");
  EXPECT_EQ(Gems(owner), 50);

  // The reset channel cannot be used to set a grant.
  EXPECT_EQ(Script(owner, "SetCustomGemAdd", {{"playerID", owner.id}, {"customGemAdd", "500"}}).status, 400);
}

TEST_P(GrantFunctions, RefusedGrantsChangeNothing) {
  const Player player = SignIn();
  const std::vector<std::string> cases[] = {
      {"grant-gems", "NO-SUCH-PLAYER", "10"},
      {"grant-gems", player.id, "0"},
      {"grant-gems", player.id, "-5"},
      {"grant-gems", player.id, "ten"},
  };
  for (const auto& args : cases) EXPECT_NE(Admin(args).exitCode, 0) << args[1] << " " << args[2];
  EXPECT_EQ(ReadOnly(player, "CustomGemAdd"), "");
}

// The operator's queue as it stands, read without delivering anything.
nlohmann::json QueuedCommands(const AdminRun& run) {
  EXPECT_EQ(run.exitCode, 0) << run.out;
  return run.exitCode == 0 ? nlohmann::json::parse(run.out)["commands"] : nlohmann::json();
}

// The game reads "CustomCall" at sign-in and at every restart (without a new sign-in), applies it and
// acknowledges it; it also calls SetCustomCall at save time with nothing read. A command is delivered until
// acknowledged and never after, and an acknowledgement can only drop a command its player has read.
TEST_P(GrantFunctions, ACommandIsDeliveredUntilAcknowledgedAndNeverAfter) {
  Player player = SignIn();
  const Player other = SignIn();
  // Queued during the session, after this sign-in.
  ASSERT_EQ(Admin({"command", player.id, "AddFame_10"}).exitCode, 0);
  ASSERT_EQ(Admin({"command", player.id, "SkipTutorial"}).exitCode, 0);
  const auto queued = [&] { return QueuedCommands(Admin({"player", "show", player.id})); };

  ASSERT_EQ(Call(player, "SetCustomCall").status, 200);  // save time, nothing read yet
  ASSERT_EQ(Call(other, "SetCustomCall").status, 200);   // another player's acknowledgement
  EXPECT_EQ(queued(), nlohmann::json::array({"AddFame_10", "SkipTutorial"}));

  // Read but not acknowledged: delivered again at a restart and at the next sign-in.
  EXPECT_EQ(ReadOnly(player, "CustomCall"), "AddFame_10");
  EXPECT_EQ(ReadOnly(player, "CustomCall"), "AddFame_10");
  player = SignInAs(player.customId);
  EXPECT_EQ(ReadOnly(player, "CustomCall"), "AddFame_10");
  ASSERT_EQ(Call(other, "SetCustomCall").status, 200);
  EXPECT_EQ(queued(), nlohmann::json::array({"AddFame_10", "SkipTutorial"}));

  // Acknowledged: never delivered again, neither at a restart nor after a sign-in.
  const auto ack = Call(player, "SetCustomCall");
  ASSERT_EQ(ack.status, 200) << ack.text;
  EXPECT_FALSE(ack.body.contains("result"));
  EXPECT_EQ(queued(), nlohmann::json::array({"SkipTutorial"}));
  ASSERT_EQ(Call(player, "SetCustomCall").status, 200);  // save time: the next one is not read yet
  EXPECT_EQ(queued(), nlohmann::json::array({"SkipTutorial"}));
  EXPECT_EQ(ReadOnly(player, "CustomCall"), "SkipTutorial");  // a restart, same session
  ASSERT_EQ(Call(player, "SetCustomCall").status, 200);
  EXPECT_EQ(ReadOnly(player, "CustomCall"), "");
  player = SignInAs(player.customId);
  EXPECT_EQ(ReadOnly(player, "CustomCall"), "");
  EXPECT_EQ(queued(), nlohmann::json::array());
  EXPECT_EQ(Call(player, "SetCustomCall").status, 200);  // nothing queued: still fine

  EXPECT_EQ(Admin({"command", player.id, "Add\nCoin"}).exitCode, 1);
  EXPECT_EQ(Admin({"command", player.id, ""}).exitCode, 1);
  EXPECT_EQ(queued(), nlohmann::json::array());
}

TEST_P(GrantFunctions, PlayerShowReportsTheLedgerAndQueues) {
  const Player player = SignIn();
  GiveGems(player, 120);
  ASSERT_EQ(Result(player, "ValidateShopGoldPurchase", {{"IAPIndex", "6"}}), "50_70");
  ASSERT_EQ(Admin({"grant-gems", player.id, "5"}).exitCode, 0);
  ASSERT_EQ(Admin({"command", player.id, "NewsletterReward"}).exitCode, 0);

  const AdminRun run = Admin({"player", "show", player.id});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const auto shown = nlohmann::json::parse(run.out);
  EXPECT_EQ(shown["gems"], 70);
  EXPECT_EQ(shown["totalGems"], 120);
  EXPECT_EQ(shown["pendingGemGrant"], 5);
  EXPECT_EQ(shown["commands"], nlohmann::json::array({"NewsletterReward"}));
  ASSERT_EQ(shown["ledger"].size(), 2u);
  EXPECT_EQ(shown["ledger"][0]["delta"], -50);
  EXPECT_EQ(shown["ledger"][0]["balance"], 70);
  EXPECT_EQ(shown["ledger"][1]["delta"], 120);
  EXPECT_EQ(Admin({"player", "show", "NO-SUCH-PLAYER"}).exitCode, 1);
}

LUMEN_FUNCTIONS_BOTH_ENGINES(GrantFunctions);

}  // namespace
}  // namespace backend::test
