/*
 * Checks that a device id is made once, stored in the world's data folder and read back by later
 * worlds. A run of the game is played by a World in its own scope, and a second World on the same
 * folder stands for the next run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/platform/DeviceId.h"

namespace {

engine::WorldOptions At(const std::filesystem::path& folder) {
  engine::WorldOptions options;
  options.dataFolder = folder;
  return options;
}

// A folder of its own that outlives the worlds of one test (a world removes only its own temporary folder).
class DeviceIdTest : public ::testing::Test {
 protected:
  engine::World holder;
  // Built from holder, so it must stay declared after it.
  std::filesystem::path folder = holder.DataFolder() / "device";
};

TEST_F(DeviceIdTest, MadeOnceAndKeptAcrossRuns) {
  std::string first;
  {
    engine::World world(At(folder));
    first = engine::DeviceId::Get();
    EXPECT_TRUE(engine::DeviceId::IsWellFormed(first)) << first;
    EXPECT_EQ(engine::DeviceId::Get(), first);
  }
  {
    engine::World world(At(folder));
    EXPECT_EQ(engine::DeviceId::Get(), first);
  }
}

TEST_F(DeviceIdTest, TwoDevicesDiffer) {
  engine::World a;
  engine::World b;
  EXPECT_NE(engine::DeviceId::Of(a), engine::DeviceId::Of(b));
}

TEST_F(DeviceIdTest, AnUnreadableFileIsReplacedByANewStoredId) {
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of this statement, so the bad content is on disk before
  // the world starts.
  std::ofstream(folder / "device_id") << "../../etc/passwd";
  std::string made;
  {
    engine::World world(At(folder));
    made = engine::DeviceId::Get();
    EXPECT_TRUE(engine::DeviceId::IsWellFormed(made));
  }
  // A replacement kept only in memory would come out different here.
  engine::World again(At(folder));
  EXPECT_EQ(engine::DeviceId::Get(), made);
}

}  // namespace
