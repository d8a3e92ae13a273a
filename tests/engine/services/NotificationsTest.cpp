/*
 * Schedules local notifications and moves a manual clock to see which become delivered. Advancing
 * the clock is enough; no World tick is needed. The permission test sets the answer first and then
 * asks.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/services/Notifications.h"

namespace {

TEST(Notifications, ScheduledOnesAreDeliveredWhenTheirTimeComes) {
  engine::World world;
  auto& notes = engine::Notifications::Of(world);
  // The cast to a reference throws if the World runs on another kind of clock, so the test cannot
  // go on with the wrong one.
  auto& clock = dynamic_cast<engine::ManualClock&>(world.GetClock());
  notes.Schedule("notif_nextday", "Title", "Body", 100);
  notes.Schedule("notif_longtimeOffline", "Other", "Body", 1000);
  notes.Schedule("notif_nextday", "Title 2", "Body", 200);  // the same identifier replaces
  ASSERT_EQ(notes.Scheduled().size(), 2u);
  // Past the 100 of the replaced request, one short of the new 200. The next step lands exactly on
  // 200, which already counts as due.
  clock.Advance(199);
  EXPECT_TRUE(notes.Delivered().empty());
  clock.Advance(1);
  const auto delivered = notes.Delivered();
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].title, "Title 2");
  ASSERT_EQ(notes.Scheduled().size(), 1u);
  notes.Cancel("notif_longtimeOffline");
  // Well past 1000, so the cancelled one would have shown up.
  clock.Advance(5000);
  EXPECT_EQ(notes.Delivered().size(), 1u);
  notes.RemoveAllDelivered();
  EXPECT_TRUE(notes.Delivered().empty());
}

TEST(Notifications, PermissionAnswerIsConfigurable) {
  engine::World world;
  auto& notes = engine::Notifications::Of(world);
  EXPECT_FALSE(notes.settings().requested);
  notes.SetPermissionAnswer(false);
  const auto settings = notes.RequestPermission(true, true, true);
  // Having asked is recorded even when the answer is no.
  EXPECT_TRUE(settings.requested);
  EXPECT_FALSE(settings.authorized);
  EXPECT_FALSE(settings.alerts);
}

TEST(Notifications, CancelAllClearsEverythingPending) {
  engine::World world;
  auto& notes = engine::Notifications::Of(world);
  notes.Schedule("a", "t", "b", 10);
  notes.Schedule("b", "t", "b", 20);
  notes.CancelAll();
  EXPECT_TRUE(notes.Scheduled().empty());
}

}  // namespace
