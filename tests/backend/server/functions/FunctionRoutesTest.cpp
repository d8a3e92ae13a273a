/*
 * Checks how the two execute routes answer bad requests and what a script call returns besides its
 * result. A table of raw bodies covers missing and wrong tickets, broken JSON, wrong types and
 * unknown names, each with its HTTP status and error code. Afterwards the same server must still
 * run and serve.
 */
#include "FunctionsFixture.h"

namespace backend::test {
namespace {

class FunctionRoutes : public FunctionsTest {};

TEST_P(FunctionRoutes, MalformedCallsAreClientErrorsAndTheServerKeepsServing) {
  const Player player = SignIn();
  // Each route knows its own names: GetServerTimeNow is unknown to scripts and SetCustomGemAdd to
  // functions, both 404. A name of 200 characters is refused as malformed with 400, before any
  // question of whether it exists.
  const struct {
    const char* path;
    std::string body;
    std::string ticket;
    int status;
    int errorCode;
  } cases[] = {
      {"/v1/functions/execute", R"({"name": "GetServerTimeNow"})", "", 401, 1074},
      {"/v1/functions/execute", R"({"name": "GetServerTimeNow"})", "not-a-ticket", 401, 1074},
      {"/v1/functions/execute", R"({})", player.ticket, 400, 1000},
      {"/v1/functions/execute", R"({"name": 5})", player.ticket, 400, 1000},
      {"/v1/functions/execute", R"({"name": "GetServerTimeNow", "args": [1]})", player.ticket, 400, 1000},
      {"/v1/functions/execute", R"({"name": "NoSuchFunction"})", player.ticket, 404, 1300},
      {"/v1/functions/execute", std::string(R"({"name": ")") + std::string(200, 'x') + "\"}", player.ticket, 400, 1000},
      {"/v1/functions/execute", "{\"name\": ", player.ticket, 400, 1000},
      {"/v1/scripts/execute", R"({"name": "GetServerTimeNow"})", player.ticket, 404, 1300},
      {"/v1/functions/execute", R"({"name": "SetCustomGemAdd", "args": {}})", player.ticket, 404, 1300},
      {"/v1/functions/execute", R"({"name": "ClaimDailyReward", "args": {"watchAd": "maybe"}})", player.ticket, 400,
       1000},
  };
  for (const auto& c : cases) {
    const auto answer = Client().PostRaw(c.path, c.body, c.ticket);
    EXPECT_EQ(answer.status, c.status) << c.path << " " << c.body.substr(0, 60);
    EXPECT_EQ(answer.ErrorCode(), c.errorCode) << answer.text;
  }
  EXPECT_TRUE(ServerRunning());
  // The ClaimDailyReward call with a bad argument must not have paid out.
  EXPECT_EQ(Gems(player), 0);
  EXPECT_FALSE(Result(player, "GetServerTimeNow").empty());
}

TEST_P(FunctionRoutes, ScriptAnswersCarryLogLines) {
  const Player player = SignIn();
  const auto answer = Script(player, "SetCustomGemAdd", {{"playerID", player.id}, {"customGemAdd", "0"}});
  ASSERT_EQ(answer.status, 200) << answer.text;
  EXPECT_EQ(answer.body["result"], "0");
  // The type is asserted first because size() also answers for other JSON values. One log line is
  // expected even though no grant was waiting.
  ASSERT_TRUE(answer.body["logs"].is_array());
  EXPECT_EQ(answer.body["logs"].size(), 1u);
}

LUMEN_FUNCTIONS_BOTH_ENGINES(FunctionRoutes);

}  // namespace
}  // namespace backend::test
