/*
 * Checks that the settings' link button shows only with a configured page and opens only https
 * addresses, and that the privacy page stays inside the game. The fixture swaps the web opener for
 * one that records addresses in opened and starts no browser. OpenSettings sets the configured
 * address before it loads the menu, and TearDown puts the old one back so that later tests do not
 * inherit it.
 */
#include "game/ui/open_link_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/platform/web_link.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/core/game_config.h"
#include "game/ui/menu_fixture.h"

namespace game {
namespace {

class OpenLinkButtonTest : public game_test::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    engine::WebLink::SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    RestoreLinks();
    // The recording opener captures this, so it has to be replaced before the fixture object is
    // destroyed.
    engine::WebLink::SetOpener({});
    MenuTest::TearDown();
  }

  // With moreGames as the configured address of that page ("": none).
  void OpenSettings(const std::string& moreGames) {
    LinkSettings& links = CurrentConfig().services.links;
    saved = links.moreGames;
    links.moreGames = moreGames;
    changed = true;
    LoadMenu();
    Tap("SettingsButton");
    engine::Application::StepSeconds(0.3f);
  }
  // Without the flag, a test that never called OpenSettings would overwrite the configured address
  // with the empty saved one. Clearing it makes a second call do nothing.
  void RestoreLinks() {
    if (changed) CurrentConfig().services.links.moreGames = saved;
    changed = false;
  }

  std::vector<std::string> opened;
  std::string saved;
  bool changed = false;
};

TEST_F(OpenLinkButtonTest, ALinkShowsOnlyWhereItsPageIsConfiguredAndOpensIt) {
  OpenSettings("");
  EXPECT_FALSE(Active("SettingsMoreGames")) << "no placeholder address to open";
  // Called by hand to launch a second time within one test; the framework still runs its own
  // TearDown at the end. The address is restored in between, or the next OpenSettings would save
  // the empty one as the original.
  TearDown();
  SetUp();
  OpenSettings("https://example.com/games");
  ASSERT_TRUE(Active("SettingsMoreGames"));
  Tap("SettingsMoreGames");
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/games"}));
}

TEST_F(OpenLinkButtonTest, ThePrivacyButtonShowsTheGamesOwnPageInAWindow) {
  OpenSettings("");
  Tap("SettingsPrivacy");
  engine::Application::StepSeconds(0.3f);
  ASSERT_TRUE(Active("PrivacyWindow"));
  const std::string page =
      engine::GameObject::Find("PrivacyText")->GetComponent<engine::Text>()->text();
  EXPECT_NE(page.find(CurrentConfig().services.links.privacyText.front()), std::string::npos);
  EXPECT_NE(page.find("Nothing is sent anywhere"), std::string::npos);
  EXPECT_TRUE(opened.empty()) << "nothing outside the game";
  Tap("PrivacyClose");
  engine::Application::StepSeconds(0.3f);
  EXPECT_FALSE(Active("PrivacyWindow"));
  EXPECT_TRUE(Active("SettingsWindow"));
}

TEST_F(OpenLinkButtonTest, AnythingButAnHttpsAddressIsRefusedWithALogLine) {
  OpenSettings("https://example.com/games");
  auto* button = Widget("SettingsMoreGames")->GetComponent<OpenLinkButton>();
  ASSERT_NE(button, nullptr);
  for (const char* link :
       {"http://epochlanes.example.com/privacy", "file:///etc/passwd", "javascript:alert(1)",
        "https://", "https:///etc/passwd", "https://example.com/a b", "https://example.com/\n--x",
        "", "HTTPS://example.com"}) {
    SCOPED_TRACE(link);
    // The link is changed on a button that is already showing thanks to its valid configured
    // address, so the refusal has to come from the tap itself. Each round captures its own log,
    // and an earlier refusal cannot count for a later link.
    button->link = link;
    engine::Log::Capture log;
    Tap("SettingsMoreGames");
    EXPECT_TRUE(log.Contains("Link refused, only https addresses are opened"));
  }
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace game
