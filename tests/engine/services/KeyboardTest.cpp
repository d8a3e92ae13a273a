/*
 * Takes a keyboard session from Open through typing to Submit or Cancel, then Close. The World
 * hands out one Keyboard, which holds the text and status that the tests read after each step.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/services/Keyboard.h"

namespace {

using Status = engine::Keyboard::Status;

TEST(Keyboard, OpensOnceTypesAndFinishes) {
  engine::World world;
  auto& keyboard = engine::Keyboard::Of(world);
  ASSERT_TRUE(keyboard.Open({.text = "Sho", .characterLimit = 5}));
  EXPECT_FALSE(keyboard.Open({}));  // one at a time
  // "Sho" plus "p Name" is cut after five characters, which keeps the space; Backspace then
  // removes it, leaving "Shop".
  keyboard.Type("p Name");
  EXPECT_EQ(keyboard.text(), "Shop ");  // cut to the limit
  keyboard.Backspace();
  keyboard.Submit();
  EXPECT_EQ(keyboard.status(), Status::Done);
  EXPECT_EQ(keyboard.text(), "Shop");
  keyboard.Type("x");  // a finished keyboard takes nothing more
  EXPECT_EQ(keyboard.text(), "Shop");
  keyboard.Close();
  EXPECT_FALSE(keyboard.IsOpen());
  ASSERT_TRUE(keyboard.Open({}));
  keyboard.Cancel();
  EXPECT_EQ(keyboard.status(), Status::Canceled);
}

TEST(Keyboard, LimitCountsCharactersNotBytes) {
  engine::World world;
  auto& keyboard = engine::Keyboard::Of(world);
  ASSERT_TRUE(keyboard.Open({.text = "", .characterLimit = 3}));
  // Each letter is two bytes, so three letters fill six bytes. A limit counted in bytes would
  // split the second letter.
  keyboard.Type("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");  // four e-acute
  EXPECT_EQ(keyboard.text(), "\xC3\xA9\xC3\xA9\xC3\xA9");
  keyboard.Backspace();  // takes a whole letter, not a byte of it
  EXPECT_EQ(keyboard.text(), "\xC3\xA9\xC3\xA9");
}

TEST(Keyboard, ANewlineSubmitsASingleLineField) {
  engine::World world;
  auto& keyboard = engine::Keyboard::Of(world);
  ASSERT_TRUE(keyboard.Open({}));
  // The newline ends the session and is not stored, and what follows it is dropped.
  keyboard.Type("abc\ndef");
  EXPECT_EQ(keyboard.status(), Status::Done);
  EXPECT_EQ(keyboard.text(), "abc");
}

}  // namespace
