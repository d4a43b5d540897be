/*
 * Taps the link buttons in the settings window of a loaded menu and compares what reaches the
 * web-link opener, which is swapped for a recorder so that no browser starts. The first test
 * expects the configured pages in tap order; the second puts bad links on one button and expects a
 * log line for each and no call to the opener.
 */
#include "game/ui/open_link_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/platform/web_link.h"
#include "game/core/game_config.h"
#include "game/ui/menu_fixture.h"

namespace game {
namespace {

class OpenLinkButtonTest : public game_test::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // Set after the base SetUp and cleared before the base TearDown: the lambda holds this, so it
    // must not outlive the fixture.
    engine::WebLink::SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    engine::WebLink::SetOpener({});
    MenuTest::TearDown();
  }

  void OpenSettings() {
    LoadMenu();
    Tap("SettingsButton");
    engine::Application::StepSeconds(0.3f);
  }

  std::vector<std::string> opened;
};

TEST_F(OpenLinkButtonTest, TheSettingsLinksOpenTheirConfiguredPages) {
  OpenSettings();
  Tap("SettingsPrivacy");
  Tap("SettingsMoreGames");
  const LinkSettings& links = CurrentConfig().services.links;
  EXPECT_EQ(opened, (std::vector<std::string>{links.privacyPolicy, links.moreGames}));
}

TEST_F(OpenLinkButtonTest, AnythingButAnHttpsAddressIsRefusedWithALogLine) {
  OpenSettings();
  auto* button = Widget("SettingsPrivacy")->GetComponent<OpenLinkButton>();
  ASSERT_NE(button, nullptr);
  for (const char* link :
       {"http://epochlanes.example.com/privacy", "file:///etc/passwd", "javascript:alert(1)",
        "https://", "https:///etc/passwd", "https://example.com/a b", "https://example.com/\n--x",
        "", "HTTPS://example.com"}) {
    SCOPED_TRACE(link);
    button->link = link;
    engine::Log::Capture log;
    Tap("SettingsPrivacy");
    EXPECT_TRUE(log.Contains("Link refused, only https addresses are opened"));
  }
  // Checked once, since opened would have kept an address from any of the nine links.
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace game
