/*
 * Drives the settings window with injected pointer input and checks that the volume sliders, their
 * percent labels, the sound manager and the stored preferences agree. Sliders work in fractions
 * from 0 to 1, while the manager and the preferences hold whole percents. The tests open the
 * window from the menu and let it settle before they touch or measure anything, because positions
 * are taken from the live layout.
 */
#include "game/ui/settings_window.h"

#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/services/sound_manager.h"
#include "game/ui/menu_fixture.h"

namespace {

using game_test::MenuTest;

class SettingsWindowTest : public MenuTest {
 protected:
  // A tap at a fraction of the widget's width, at its middle height.
  static void TapAlong(const std::string& name, float fraction) {
    auto* rect = static_cast<engine::RectTransform*>(Widget(name)->transform());
    const engine::Rect area = rect->worldRect();
    // Widget rectangles are in canvas units, but input is injected in screen coordinates, so the
    // point has to be converted.
    const glm::vec2 screen =
        engine::Canvas::CanvasToScreen({area.x + area.width * fraction, area.y + area.height / 2});
    engine::Input::InjectPointerDown(screen);
    // Press and release go into separate frames, so the UI handles one after the other as with a
    // real tap.
    engine::Application::StepFrames(1);
    engine::Input::InjectPointerUp(screen);
    engine::Application::StepFrames(1);
  }
  static std::string Text(const std::string& name) {
    return Widget(name)->GetComponent<engine::Text>()->text();
  }
};

TEST_F(SettingsWindowTest, ASliderTapSetsTheVolumeThereShowsItAndKeepsIt) {
  LoadMenu();
  Tap("SettingsButton");
  engine::Application::StepSeconds(0.2f);
  // Both volumes start away from the tapped values, so the 25% and 80% below can only come from
  // the taps.
  EXPECT_EQ(Text("SettingsEffectsVolumeValue"), "100%");
  TapAlong("SettingsEffectsVolume", 0.25f);
  TapAlong("SettingsMusicVolume", 0.8f);

  game::SoundManager& sound = *game::SoundManager::Instance();
  EXPECT_EQ(sound.effectsVolume(), 25);
  EXPECT_EQ(sound.musicVolume(), 80);
  EXPECT_EQ(Text("SettingsEffectsVolumeValue"), "25%");
  EXPECT_EQ(Text("SettingsMusicVolumeValue"), "80%");
  EXPECT_FLOAT_EQ(Widget("SettingsEffectsVolume")->GetComponent<engine::Slider>()->value(), 0.25f);
  EXPECT_TRUE(Active("SettingsEffectsOn")) << "the switches keep their meaning";

  engine::Preferences::Reload();  // what the disk holds
  EXPECT_EQ(engine::Preferences::GetInt(game::SoundManager::kEffectsVolumeKey), 25);
  EXPECT_EQ(engine::Preferences::GetInt(game::SoundManager::kMusicVolumeKey), 80);
}

TEST_F(SettingsWindowTest, TheWindowOpensOnTheVolumesKept) {
  // Only the effects volume is stored, and before the menu loads; the music has no stored value
  // and must open at 100%.
  engine::Preferences::SetInt(game::SoundManager::kEffectsVolumeKey, 60);
  LoadMenu();
  Tap("SettingsButton");
  engine::Application::StepSeconds(0.2f);
  EXPECT_EQ(Text("SettingsEffectsVolumeValue"), "60%");
  EXPECT_EQ(Text("SettingsMusicVolumeValue"), "100%");
}

TEST_F(SettingsWindowTest, TheKnobAtFullVolumeCanBeGrabbedByItsHalfPastTheTrack) {
  LoadMenu();
  Tap("SettingsButton");
  engine::Application::StepSeconds(0.2f);
  // A press on the knob's right half, past the track's end, then a drag to the left.
  const engine::Rect track =
      static_cast<engine::RectTransform*>(Widget("SettingsEffectsVolume")->transform())
          ->worldRect();
  const engine::Rect knob =
      static_cast<engine::RectTransform*>(Widget("SettingsEffectsVolumeHandle")->transform())
          ->worldRect();
  // At full volume the knob is centred on the track's end, so 0.5 of its width is the end itself
  // and 0.8 lies 0.3 of a width beyond it. If the layout changed so that this point fell on the
  // track, the test would no longer prove anything.
  ASSERT_GT(knob.x + knob.width * 0.8f, track.x + track.width) << "the press lands off the track";
  const float y = track.y + track.height / 2;
  engine::Input::InjectPointerDown(engine::Canvas::CanvasToScreen({knob.x + knob.width * 0.8f, y}));
  engine::Application::StepFrames(1);
  // The pointer stays down while it moves, which makes this a drag that began outside the track.
  engine::Input::InjectPointerMove(engine::Canvas::CanvasToScreen({track.x + track.width / 2, y}));
  engine::Application::StepFrames(1);
  engine::Input::InjectPointerUp(engine::Canvas::CanvasToScreen({track.x + track.width / 2, y}));
  engine::Application::StepFrames(1);
  // Half the track gives 50%: the value follows the pointer's place, without keeping the distance
  // between the grab point and the knob's centre.
  EXPECT_EQ(Text("SettingsEffectsVolumeValue"), "50%");
}

TEST_F(SettingsWindowTest, TheVolumeBarsKeepClearOfThePanelsFrame) {
  LoadMenu();
  Tap("SettingsButton");
  engine::Application::StepSeconds(0.2f);
  const engine::Rect panel =
      static_cast<engine::RectTransform*>(Widget("SettingsWindowPanel")->transform())->worldRect();
  // The panel's frame is about 30 units wide; the knob at 0 % reaches a radius past the track.
  constexpr float kFrame = 30;
  for (const char* bar : {"SettingsEffectsVolume", "SettingsMusicVolume"}) {
    SCOPED_TRACE(bar);
    const engine::Rect track =
        static_cast<engine::RectTransform*>(Widget(bar)->transform())->worldRect();
    // The knob is centred on the value, so half its width hangs over the track's left end at 0%.
    const float knobRadius =
        static_cast<engine::RectTransform*>(Widget(std::string(bar) + "Handle")->transform())
            ->worldRect()
            .width /
        2;
    // With a knob radius of 20, for example, the track would have to start at least 50 units
    // inside the panel's left edge.
    EXPECT_GE(track.x - knobRadius, panel.x + kFrame);
  }
}

}  // namespace
