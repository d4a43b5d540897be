/*
 * Checks that fading an audio source moves its volume over time and that the tween can be found
 * through the source.
 */
#include "engine/audio/audio_tweens.h"

#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_manager.h"

using namespace engine;

namespace {

class AudioTweensTest : public EngineTest {};

TEST_F(AudioTweensTest, FadeDrivesTheVolumeAndBelongsToTheSource) {
  auto* source = GameObject::Create("music")->AddComponent<AudioSource>();
  DOFade(source, 0.0f, 1.0f).SetEase(Ease::Linear);
  Application::StepSeconds(0.5f);
  EXPECT_NEAR(source->volume(), 0.5f, 0.03f);
  Application::StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);

  DOFade(source, 1.0f, 1.0f);
  Application::StepFrames(1);
  // The first fade has already finished, so only the second is found; completing it jumps straight
  // to the end volume.
  EXPECT_EQ(TweenManager::Complete(source), 1);
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);
}

}  // namespace
