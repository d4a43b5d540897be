/*
 * Runs a particle system on fixed settings and checks how many particles live, how they look and
 * where they go, then checks the pixels they draw. The first fixture hands each test a stopped
 * system with no steady emission, so a test adds just the bursts, rate or Emit call it is about.
 * Time is advanced either through the application, which also runs the emission schedule, or by
 * Simulate for exact ages. The drawing tests put still dots on a canvas and read the picture back.
 */
#include "engine/particles/particle_system.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/application.h"
#include "engine/engine_fixture.h"
#include "engine/render/render_context.h"
#include "engine/render/window.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    emitter_ = GameObject::Create("sparks");
    emitter_->transform()->SetPosition({400, 300, 0});
    system_ = emitter_->AddComponent<ParticleSystem>();
    auto& s = system_->settings();
    s.randomSeed = 7;
    s.rateOverTime = 0;
    // Equal ends turn a random range into a fixed value, so the times of death can be worked out.
    // Tests that need other lifetimes overwrite the pair.
    s.startLifetime = {0.5f, 0.5f};
    s.looping = false;
    s.duration = 1.0f;
    // Stopping comes last, so that no test starts with a system already under way; each one calls
    // Play or Emit when its settings are complete.
    system_->Stop(true);
  }

  GameObject* emitter_ = nullptr;
  ParticleSystem* system_ = nullptr;
};

TEST_F(ParticleSystemTest, BurstEmitsItsCountAndParticlesDieAfterTheirLifetime) {
  system_->settings().bursts = {{0.0f, 12}, {0.2f, 5}};
  system_->Play();
  // One frame is 1/60 s, enough for the burst at time 0. The later checks fall at about 0.27,
  // 0.57, 0.87 and 1.07 s: the second burst has come by the first, the 12 die at 0.5, the 5 die
  // near 0.7, and the 1 s duration is over by the last.
  Application::StepFrames(1);
  EXPECT_EQ(system_->particleCount(), 12);
  Application::StepSeconds(0.25f);
  EXPECT_EQ(system_->particleCount(), 17);
  Application::StepSeconds(0.3f);
  EXPECT_EQ(system_->particleCount(), 5);
  Application::StepSeconds(0.3f);
  EXPECT_EQ(system_->particleCount(), 0);
  // Not looping: playing until the duration has passed with no particle left.
  EXPECT_TRUE(system_->isPlaying());
  Application::StepSeconds(0.2f);
  EXPECT_FALSE(system_->isPlaying());
}

TEST_F(ParticleSystemTest, RateLoopsAndMaxParticlesCapThePool) {
  auto& s = system_->settings();
  s.rateOverTime = 60;
  s.looping = true;
  s.startLifetime = {10, 10};
  system_->Play();
  Application::StepSeconds(2.5f);
  // 60 per second for 2.5 s makes 150, with one particle of slack for rounding at the frame edges.
  // Looping is needed, as the duration is only 1 s, and with lifetimes of 10 s none die meanwhile.
  EXPECT_NEAR(system_->particleCount(), 150, 1);
  EXPECT_TRUE(system_->isEmitting());

  // Lowered while the system runs. Another second would bring the count to 210, so the cap is what
  // holds it at 160.
  s.maxParticles = 160;
  Application::StepSeconds(1.0f);
  EXPECT_EQ(system_->particleCount(), 160);
  system_->Stop();
  EXPECT_FALSE(system_->isPlaying());
  // Stop without an argument ends emission but leaves the living particles in place.
  EXPECT_EQ(system_->particleCount(), 160);
}

// What one particle should look like at `age` seconds, with the size in pixels.
struct ColorCase {
  float age;
  glm::vec4 color;
  float size;
};

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheirCurvesOverLife) {
  auto& s = system_->settings();
  s.startLifetime = {2, 2};
  s.startSize = {10, 10};
  s.startColor = {1, 0.5f, 1, 1};
  // Curve keys run over the fraction of life, not seconds, and their values multiply the start
  // values. At age 0.5 of 2 the fraction is 0.25, halfway between the first two keys: (0.5, 1,
  // 0.5, 1) times the start colour gives (0.5, 0.5, 0.5, 1), and the size is 10 * 1.5 = 15.
  s.colorOverLifetime.keys = {{0.0f, {1, 1, 0, 1}}, {0.5f, {0, 1, 1, 1}}, {1.0f, {0, 0, 1, 0}}};
  s.sizeOverLifetime.keys = {{0.0f, 1.0f}, {1.0f, 3.0f}};
  const ColorCase cases[] = {
      {0.0f, {1, 0.5f, 0, 1}, 10},
      {0.5f, {0.5f, 0.5f, 0.5f, 1}, 15},
      {1.0f, {0, 0.5f, 1, 1}, 20},
      {1.5f, {0, 0.25f, 1, 0.5f}, 25},
  };
  system_->Emit(1);
  float age = 0;
  for (const auto& c : cases) {
    // Simulate takes a time step, not an absolute time, so the ages in the table must not
    // decrease.
    system_->Simulate(c.age - age);
    age = c.age;
    ASSERT_EQ(system_->particleCount(), 1);
    const auto& particle = system_->particles()[0];
    const glm::vec4 color = system_->ColorOf(particle);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(color[i], c.color[i], 1e-5f) << "age " << c.age;
    EXPECT_NEAR(system_->SizeOf(particle), c.size, 1e-4f);
  }
}

TEST_F(ParticleSystemTest, ShapeAndSpaceDecideWhereParticlesGo) {
  auto& s = system_->settings();
  s.startSpeed = {100, 100};
  s.startLifetime = {5, 5};
  s.gravity = {0, -200};
  s.shape = {ParticleShapeType::Cone, 0.0f, 30.0f};
  s.simulationSpace = ParticleSpace::World;
  // The emitter is turned 90° to the left: its up axis points along -X.
  emitter_->transform()->SetEulerAngles({0, 0, 90});
  system_->Emit(50);
  std::vector<glm::vec2> startVelocities;
  for (const auto& p : system_->particles()) {
    EXPECT_EQ(p.position, glm::vec2(400, 300));
    const glm::vec2 direction = glm::normalize(p.velocity);
    // The dot product of two unit vectors is the cosine of the angle between them, so at least cos
    // 30° means within 30° of -X. The small allowance covers rounding on the cone's edge.
    EXPECT_GE(glm::dot(direction, glm::vec2(-1, 0)), std::cos(glm::radians(30.0f)) - 1e-4f);
    startVelocities.push_back(p.velocity);
  }
  // World particles stay behind when the emitter moves; gravity pulls in canvas axes.
  emitter_->transform()->SetPosition({1500, 300, 0});
  system_->Simulate(0.5f);
  ASSERT_EQ(system_->particleCount(), 50);
  for (size_t i = 0; i < startVelocities.size(); ++i) {
    const auto& p = system_->particles()[i];
    // At 100 px/s and at most 30° off the axis, a particle travels at least 50 * cos 30° = 43 px
    // left in half a second. Gravity changes the vertical speed by -200 * 0.5 = -100 in the same
    // time.
    EXPECT_LT(p.position.x, 400 - 40);
    EXPECT_NEAR(p.velocity.y, startVelocities[i].y - 100, 1e-3f);
  }
}

}  // namespace

namespace {

class ParticleSystemDrawTest : public UiTest {
 protected:
  // A still red dot of 40 px at the emitter, drawn through the canvas.
  static bool IsRed(uint32_t pixel) { return (pixel >> 16) > 0xF0 && (pixel & 0xFFFF) == 0; }

  // Stacks `count` motionless particles on one spot. The start values have to be set before Emit,
  // which creates the particles at once.
  ParticleSystem* AddDots(glm::vec2 at, int count) {
    auto* object = GameObject::Create("dots", canvas->transform());
    object->transform()->SetPosition({at, 0});
    auto* dots = object->AddComponent<ParticleSystem>();
    dots->Stop(true);
    auto& s = dots->settings();
    s.startSpeed = {0, 0};
    s.startSize = {40, 40};
    s.startColor = {1, 0, 0, 1};
    s.startLifetime = {5, 5};
    dots->Emit(count);
    return dots;
  }
};

TEST_F(ParticleSystemDrawTest, ParticlesDrawAsOneBatchOfQuadsWhereTheyAre) {
  ParticleSystem* dots = AddDots({600, 400}, 30);
  Draw();
  EXPECT_TRUE(IsRed(PixelAt({600, 400})));
  // A 40 px dot reaches 20 px from its centre, to x = 620, so 640 must still be background.
  EXPECT_EQ(PixelAt({640, 400}), kBlack);

  // Local particles follow their emitter.
  dots->transform()->SetPosition({900, 700, 0});
  Draw();
  EXPECT_EQ(PixelAt({600, 400}), kBlack);
  EXPECT_TRUE(IsRed(PixelAt({900, 700})));

  // A separate context counts only the Draw call below it: thirty particles have to go out as a
  // single piece of geometry.
  RenderContext context(Window::Current()->renderer(), Window::Current()->size());
  dots->Draw(context);
  EXPECT_EQ(context.geometryCount(), 1);
}

}  // namespace
