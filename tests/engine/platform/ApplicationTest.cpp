/*
 * Checks that accepted addresses reach the installed opener and the opened list while malformed or
 * foreign ones reach neither, and that text is escaped as form data.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Application.h"

namespace {

TEST(Application, OpensOnlyWebMailAndStoreAddresses) {
  engine::World world;
  auto& app = engine::Application::Of(world);
  std::vector<std::string> handed;
  app.SetOpener([&](const std::string& url) {
    handed.push_back(url);
    return true;
  });
  EXPECT_TRUE(app.OpenURL("https://example.org/privacy"));
  EXPECT_TRUE(app.OpenMailDraft("mailto:care@example.org?subject=Hi%20there"));
  EXPECT_TRUE(app.OpenStorePage("market://details?id=lumen"));
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a.org/x y", "https://a.org/\nx", "",
                          "https://", "--help"})
    EXPECT_FALSE(app.OpenURL(bad)) << bad;
  // Counted after the refused addresses, so a bad one that slipped through to the opener would
  // make this more than three.
  ASSERT_EQ(handed.size(), 3u);
  ASSERT_EQ(app.opened().size(), 3u);
  EXPECT_EQ(app.opened()[1].kind, engine::Application::OpenKind::MailDraft);
}

TEST(Application, EscapesLikeAWebForm) {
  EXPECT_EQ(engine::Application::EscapeURL("Feedback\r\nYour feedback here:."), "Feedback%0D%0AYour+feedback+here%3A.");
  // A literal plus must become %2B, because a bare plus already stands for a space.
  EXPECT_EQ(engine::Application::EscapeURL("a+b&c=d_e-f*"), "a%2Bb%26c%3Dd_e-f*");
  // Each byte of a UTF-8 character is escaped separately.
  EXPECT_EQ(engine::Application::EscapeURL("\xC3\xA9"), "%C3%A9");
}

}  // namespace
