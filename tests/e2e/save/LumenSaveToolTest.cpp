/*
 * Runs the save tool as a separate process and checks its dump, write and check commands by exit
 * status, printed text and the save files left behind. Each test gets a temporary folder, puts
 * records there with the game's own codec and passes the paths to the tool. Files the tool writes
 * are decoded with the same codec and compared as records, so the expectations rest on the game's
 * format. Status 0 means done, 1 means the input was refused, 2 means the arguments were wrong.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "game/player/save/GameDataCodec.h"
#include "game/player/save/GameDataFields.h"
#include "tests/game/player/save/SaveFixtures.h"

namespace {

namespace fs = std::filesystem;
using save::GameDataCodec;

// A status of -1 means the tool did not exit by itself, for example because a signal ended it, so
// it matches none of the expected statuses.
struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

class LumenSave : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel runs of the test program apart, and the test name keeps tests
    // within one run apart.
    folder_ = fs::temp_directory_path() /
              ("lumen-save-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path Path(const std::string& name) const { return folder_ / name; }

  // Runs the tool with the arguments (and optional standard input), capturing both outputs.
  ToolRun Tool(const std::vector<std::string>& args, const std::string& input = {}) const {
    // A pipe from popen goes one way and is used for standard output, so standard input and
    // standard error pass through files in the test's folder.
    const fs::path in = Path("stdin"), err = Path("stderr");
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the shell opens it. Without input the file is empty, and a tool that reads it meets
    // the end at once instead of waiting on a terminal.
    std::ofstream(in, std::ios::binary) << input;
    std::string command = LUMEN_SAVE_TOOL;
    // The quotes keep an argument with spaces in one piece; an argument must not contain a single
    // quote itself.
    for (const std::string& a : args) command += " '" + a + "'";
    command += " <'" + in.string() + "' 2>'" + err.string() + "'";
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    // Waits for the process to end, so the error file is complete when it is read below.
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream e(err);
    run.err.assign(std::istreambuf_iterator<char>(e), {});
    return run;
  }

  // Returns the path so that a call can stand inside an argument list. Using a name again replaces
  // the earlier file.
  fs::path SaveFile(const std::string& name, const CGameData& record) const {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(GameDataCodec::Encode(record, bytes));
    EXPECT_TRUE(engine::WriteFileAtomic(Path(name), bytes));
    return Path(name);
  }

  static CGameData ReadSave(const fs::path& file) {
    CGameData record;
    std::string error;
    const auto bytes = engine::ReadFileBytes(file, size_t{1} << 24);
    // The bytes are tested before they are dereferenced, so an unreadable file fails the
    // expectation instead of crashing the test.
    EXPECT_TRUE(bytes && GameDataCodec::Decode(*bytes, record, &error)) << error;
    return record;
  }

  fs::path folder_;
};

TEST_F(LumenSave, DumpShowsEveryFieldInOrder) {
  const ToolRun run = Tool({"dump", SaveFile("full.gd", savetest::Fixture("full")).string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << "one JSON object on one line";
  // The ordered variant keeps the keys as they stand in the text; the plain json type sorts them,
  // and the order could not be checked.
  const auto json = nlohmann::ordered_json::parse(run.out);
  std::vector<std::string> keys;
  for (const auto& item : json.items()) keys.push_back(item.key());
  std::vector<std::string> fields;
  // The visitor needs a record to walk, but only the field names are used here.
  const CGameData fresh;
  save::VisitGameDataFields(fresh, [&](const char* name, const auto&) { fields.emplace_back(name); });
  EXPECT_EQ(keys, fields);

  EXPECT_EQ(json["m_CoinValue"], (nlohmann::json{{"notation", 30}, {"value", 999.5}}));
  // Seven decimals are steps of 100 nanoseconds, so the leading zeros in .0004567 must survive.
  EXPECT_EQ(json["m_LastLocalExitTime"], "2026-12-23T01:02:03.0004567Z");
  // An exact comparison: a single-precision value merely widened to double would read about
  // 0.34999999 and fail.
  EXPECT_EQ(json["m_MusicVolumeDecrease"], 0.35);
  // The lowest 32-bit integer, whose positive counterpart does not fit in 32 bits.
  EXPECT_EQ(json["m_TotalGemAdd"], -2147483648LL);
  // The literal is split before "es" because a hex escape takes every hex digit that follows, so
  // the "e" would become part of it.
  EXPECT_EQ(json["m_PlayerName"], "Pyr\xc3\xa9n\xc3\xa9" "es \xe2\x9c\xa8 Shop");
  EXPECT_EQ(json["m_CardCollectedList"].size(), 2600u);
  EXPECT_EQ(json["m_ShowBottomButtonNotification"], (nlohmann::json{true, false, true, false, false, true}));

  const auto nulls = nlohmann::json::parse(Tool({"dump", SaveFile("nulls.gd", savetest::Fixture("nulls")).string()}).out);
  EXPECT_TRUE(nulls["m_PlayerName"].is_null());
  EXPECT_TRUE(nulls["m_CardCollectedList"].is_null());
  EXPECT_EQ(nulls["m_LastLocalExitTime"], "0001-01-01T00:00:00.0000000") << "unspecified kind: no zone";
}

// The dump is fed back through standard input, named by "-", so null and empty values must stay
// distinct in the text for all three records to return unchanged.
TEST_F(LumenSave, DumpThenWriteGivesTheSameRecord) {
  for (const char* fixture : {"full", "nulls", "empty"}) {
    const ToolRun dump = Tool({"dump", SaveFile("in.gd", savetest::Fixture(fixture)).string()});
    ASSERT_EQ(dump.status, 0) << dump.err;
    const ToolRun write = Tool({"write", "-", Path("out.gd").string()}, dump.out);
    ASSERT_EQ(write.status, 0) << fixture << ": " << write.err;
    EXPECT_EQ(ReadSave(Path("out.gd")), savetest::Fixture(fixture)) << fixture;
  }
}

TEST_F(LumenSave, WriteFillsLeftOutFieldsWithAFreshRecord) {
  std::ofstream(Path("some.json")) << R"({"m_Coin": 50, "m_PlayerName": "Ada", "m_CardCollectedList": [0, 3],
    "m_LastLocalExitTime": "2026-12-23T08:00:00.0000000Z", "m_OfflineMoneyGathered": {"notation": 2, "value": 1.5}})";
  const ToolRun run = Tool({"write", Path("some.json").string(), Path("some.gd").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  // Starts from the defaults, so every field the JSON leaves out must come back with its default
  // value.
  CGameData expected;
  expected.m_Coin = 50;
  expected.m_PlayerName = "Ada";
  expected.m_CardCollectedList = std::vector<int32_t>{0, 3};
  expected.m_LastLocalExitTime = *engine::DateTime::ParseIso8601("2026-12-23T08:00:00.0000000Z");
  expected.m_OfflineMoneyGathered = BigNumberValue(ENumberNotation::M, 1.5f);
  EXPECT_EQ(ReadSave(Path("some.gd")), expected);
}

TEST_F(LumenSave, WriteRefusesWhatIsNotARecordAndKeepsTheFile) {
  // All the refused writes aim at this one valid save, and the last line proves that none of them
  // touched it.
  const fs::path target = SaveFile("keep.gd", savetest::Fixture("full"));
  const struct {
    const char* json;
    const char* reason;
  } cases[] = {
      {"{\"m_Coin\": \"5\"}", "m_Coin: expected an integer"},
      {"{\"m_Coin\": 2147483648}", "m_Coin: outside the 32-bit range"},
      {"{\"m_Coinz\": 5}", "m_Coinz: not a field"},
      {"{\"m_CardCollectedList\": [1, true]}", "m_CardCollectedList[1]"},
      {"{\"m_CoinValue\": {\"notation\": 1}}", "m_CoinValue"},
      {"{\"m_LastLocalExitTime\": \"yesterday\"}", "m_LastLocalExitTime"},
      {"[1, 2]", "expected a JSON object"},
      {"{\"m_Coin\": ", "not valid JSON"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Tool({"write", "-", target.string()}, c.json);
    EXPECT_EQ(run.status, 1) << c.json;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.json << " -> " << run.err;
  }
  EXPECT_EQ(ReadSave(target), savetest::Fixture("full"));
}

TEST_F(LumenSave, CheckSaysWhetherTheGameWouldLoad) {
  const fs::path good = SaveFile("good.gd", savetest::Fixture("full"));
  std::ifstream in(good, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  std::ofstream(Path("empty.gd"), std::ios::binary) << "";
  // A single missing byte at the end must be enough for the file to be called truncated.
  std::ofstream(Path("cut.gd"), std::ios::binary) << bytes.substr(0, bytes.size() - 1);
  EXPECT_EQ(Tool({"check", good.string()}).status, 0);
  const struct {
    const char* file;
    const char* reason;
  } bad[] = {{"empty.gd", "empty"}, {"cut.gd", "truncated"}, {"missing.gd", "no such file"}};
  for (const auto& c : bad) {
    const ToolRun run = Tool({"check", Path(c.file).string()});
    EXPECT_EQ(run.status, 1) << c.file;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.file << " -> " << run.err;
  }
}

TEST_F(LumenSave, BadArgumentsExitTwoWithUsage) {
  // In order: no command, an unknown command, too few arguments twice, too many arguments, and an
  // unknown option.
  const std::vector<std::vector<std::string>> cases = {
      {}, {"frob", "x"}, {"dump"}, {"write", "only-one"}, {"check", "a", "b"}, {"dump", "--bogus", "x"}};
  for (const auto& args : cases) {
    const ToolRun run = Tool(args);
    EXPECT_EQ(run.status, 2) << testing::PrintToString(args);
    // A search from the back limited to position 0 matches only at the start, so nothing may be
    // printed before the usage text.
    EXPECT_EQ(run.err.rfind("usage: lumen-save", 0), 0u) << run.err;
  }
}

}  // namespace
