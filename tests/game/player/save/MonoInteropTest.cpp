/*
 * Checks that the save codec and mono's own serializer understand each other's files, in both
 * directions and under a second assembly name. Each test gets the compiled program first, lets
 * mono write a named fixture into a temporary folder, and compares the result with the record of
 * the same name built in C++. A missing program ends the test early, since nothing after it could
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "game/player/save/GameDataCodec.h"
#include "game/player/save/GameDataReader.h"
#include "tests/game/player/save/MonoInterop.h"
#include "tests/game/player/save/SaveFixtures.h"

namespace {

namespace fs = std::filesystem;
using save::GameDataCodec;

const char* const kFixtures[] = {"full", "nulls", "empty"};

class MonoInterop : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's
    // folders, which TearDown deletes whole.
    folder_ = fs::temp_directory_path() / ("lumen-interop-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path Program(const std::string& assembly) {
    std::string error;
    fs::path program = savetest::InteropProgram(assembly, error);
    // ASSERT_ returns from a void function and cannot be used here, so this records the failure
    // and the callers stop on the empty path themselves.
    EXPECT_FALSE(program.empty()) << error;
    return program;
  }

  // The record as mono's serializer reads it back, one line per field.
  std::string MonoDump(const fs::path& program, const fs::path& file) {
    const auto result = savetest::RunMono(program, {"dump", file.string()});
    EXPECT_EQ(result.status, 0) << "mono could not read " << file;
    return result.out;
  }

  // The path comes back even when mono fails; the failure is already recorded by then.
  fs::path MonoWrite(const fs::path& program, const std::string& fixture) {
    const fs::path file = folder_ / (fixture + ".mono.gd");
    EXPECT_EQ(savetest::RunMono(program, {"write", fixture, file.string()}).status, 0);
    return file;
  }

  fs::path folder_;
};

std::vector<uint8_t> ReadAll(const fs::path& file) {
  // A read without a result becomes an empty vector, leaving the decoder to report the failure.
  return engine::ReadFileBytes(file, size_t{1} << 24).value_or(std::vector<uint8_t>{});
}

TEST_F(MonoInterop, WeReadWhatMonoWrites) {
  const fs::path program = Program("Lumen");
  ASSERT_FALSE(program.empty());
  for (const char* fixture : kFixtures) {
    const std::vector<uint8_t> bytes = ReadAll(MonoWrite(program, fixture));
    CGameData read;
    std::string error;
    ASSERT_TRUE(GameDataCodec::DecodeThroughGraph(bytes, read, &error)) << fixture << ": " << error;
    EXPECT_EQ(read, savetest::Fixture(fixture)) << fixture;
    // The same bytes go through two decoders. The graph result is checked against the fixture
    // first, so comparing the direct result with it ties all three together.
    CGameData direct;
    ASSERT_TRUE(save::GameDataReader::Read(bytes, direct)) << fixture << ": the runtime's layout is read directly";
    EXPECT_EQ(direct, read) << fixture;
  }
}

TEST_F(MonoInterop, MonoReadsWhatWeWrite) {
  const fs::path program = Program("Lumen");
  ASSERT_FALSE(program.empty());
  for (const char* fixture : kFixtures) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(GameDataCodec::Encode(savetest::Fixture(fixture), bytes));
    const fs::path ours = folder_ / (std::string(fixture) + ".ours.gd");
    ASSERT_TRUE(engine::WriteFileAtomic(ours, bytes));
    // The expected text is mono's dump of the file mono wrote itself, so both dumps come from the
    // same formatter and differ only if the files do.
    const std::string expected = MonoDump(program, MonoWrite(program, fixture));
    // The line count keeps two empty or cut-off dumps from passing as equal.
    EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 44) << expected;
    EXPECT_EQ(MonoDump(program, ours), expected) << fixture;
  }
}

TEST_F(MonoInterop, AnyAssemblyNameReads) {
  const fs::path program = Program("SomeOtherStudio.Cards");
  ASSERT_FALSE(program.empty());
  const std::vector<uint8_t> bytes = ReadAll(MonoWrite(program, "full"));
  const std::string library = "SomeOtherStudio.Cards, Version=1.0.0.0";
  // Without this check the decode below could pass on a file that names the usual assembly, and
  // the test would prove nothing about foreign names.
  ASSERT_NE(std::search(bytes.begin(), bytes.end(), library.begin(), library.end()), bytes.end())
      << "mono names its own assembly in the file";
  CGameData read;
  std::string error;
  ASSERT_TRUE(GameDataCodec::Decode(bytes, read, &error)) << error;
  EXPECT_EQ(read, savetest::Fixture("full"));
}

}  // namespace
