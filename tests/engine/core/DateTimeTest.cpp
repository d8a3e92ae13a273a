/*
 * Checks that ISO 8601 text and date values convert into each other without loss, and that the
 * text's ending decides the kind: Z gives UTC, no zone gives unspecified, an offset gives local
 * time. Malformed text yields an empty result.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

TEST(DateTime, IsoRoundTripOfUtcAndUnspecified) {
  struct Case {
    const char* text;
    DateTimeKind kind;
  };
  // The cases cover all seven decimals, the earliest date and a leap day one step before midnight.
  const Case cases[] = {{"2026-12-23T00:01:35.1234567Z", DateTimeKind::Utc},
                        {"0001-01-01T00:00:00.0000000", DateTimeKind::Unspecified},
                        {"2024-02-29T23:59:59.9999999Z", DateTimeKind::Utc}};
  for (const auto& c : cases) {
    const auto parsed = DateTime::ParseIso8601(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->kind, c.kind);
    EXPECT_EQ(parsed->ToIso8601(), c.text);
  }
}

TEST(DateTime, UnixEpochAndSecondsBetween) {
  const auto epoch = DateTime::FromUnixSeconds(0);
  EXPECT_EQ(epoch.ToIso8601(), "1970-01-01T00:00:00.0000000Z");
  EXPECT_DOUBLE_EQ(epoch.AddSeconds(61).SecondsSince(epoch), 61.0);
}

TEST(DateTime, RejectsMalformedText) {
  for (const char* bad : {"", "2026-13-01T00:00:00Z", "2026-12-23 00:00", "2026-12-23T00:00:00.Z",
                          "2026-12-23T00:00:00+0100", "x026-12-23T00:00:00Z"})
    EXPECT_FALSE(DateTime::ParseIso8601(bad)) << bad;
}

TEST(DateTime, OffsetTextBecomesLocalOfTheSameInstant) {
  const auto local = DateTime::ParseIso8601("2026-06-01T12:00:00.0000000+02:00");
  ASSERT_TRUE(local);
  EXPECT_EQ(local->kind, DateTimeKind::Local);
  // Compared in UTC because the local text depends on the machine's zone: 12:00 at +02:00 is 10:00
  // UTC.
  EXPECT_EQ(local->ToUtc().ToIso8601(), "2026-06-01T10:00:00.0000000Z");
}

}  // namespace
