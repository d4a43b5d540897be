// One fixed physics step of a battle: N units marching in four lanes, half from each side,
// colliding with each other and with the lane walls.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/application.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"

using namespace engine;

namespace {

constexpr int kLanes = 4;
constexpr int kRowsPerLane = 4;
constexpr float kLaneHeight = 220.0f;
constexpr float kFirstLaneY = 170.0f;
// A unit is 36 across on a 44 grid, so neighbours start 8 apart and nothing overlaps before the
// first step.
constexpr float kRadius = 18.0f;
constexpr float kSpacing = 44.0f;
constexpr float kSpeed = 100.0f;
constexpr float kStep = 1.0f / 60.0f;
constexpr int kLeftLayer = 8;
constexpr int kRightLayer = 9;
// Five seconds of marching: the fronts have met and push into each other.
constexpr int kWarmUpSteps = 300;

struct Unit {
  Rigidbody2D* body;
  float direction;
};

// The largest run, 2000 units, fills 63 columns a side, the last one 2988 from the centre. The
// wall reaches 4000 either way, so no unit starts beyond its ends.
void AddWall(float y) {
  auto* wall = GameObject::Create("wall");
  wall->transform()->SetPosition({960, y, 0});
  wall->AddComponent<BoxCollider2D>()->SetSize({8000, 10});
}

Unit AddUnit(glm::vec2 position, float direction) {
  auto* object = GameObject::Create("unit");
  object->transform()->SetPosition({position, 0});
  auto* body = object->AddComponent<Rigidbody2D>();
  body->SetFreezeRotation(true);
  auto* collider = object->AddComponent<CircleCollider2D>();
  collider->SetRadius(kRadius);
  collider->SetLayer(direction > 0 ? kLeftLayer : kRightLayer);
  return {body, direction};
}

// Each side lines up in blocks of kRowsPerLane rows, its front 260 px from the centre.
std::vector<Unit> BuildBattle(int count) {
  // Four lanes need five walls, hence the inclusive bound. The half-lane shift puts them on the
  // lane borders, at y 60, 280, 500, 720 and 940.
  for (int lane = 0; lane <= kLanes; ++lane) AddWall(kFirstLaneY + (lane - 0.5f) * kLaneHeight);
  std::vector<Unit> units;
  units.reserve(count);
  for (int i = 0; i < count; ++i) {
    const float direction = i % 2 == 0 ? 1.0f : -1.0f;
    // Units i and i + 1 of a pair share this index, so the two sides are mirror images.
    const int perSide = i / 2;
    const int lane = perSide % kLanes;
    const int slot = perSide / kLanes;
    const float row = static_cast<float>(slot % kRowsPerLane) - (kRowsPerLane - 1) * 0.5f;
    const float column = static_cast<float>(slot / kRowsPerLane);
    // For i = 34 the direction is 1, perSide 17, lane 1, slot 4, row -1.5 and column 1, which
    // gives x = 960 - 304 = 656 and y = 170 + 220 - 66 = 324.
    const float x = 960.0f - direction * (260.0f + column * kSpacing);
    const float y = kFirstLaneY + lane * kLaneHeight + row * kSpacing;
    units.push_back(AddUnit({x, y}, direction));
  }
  return units;
}

// Called before every step, because collisions change the velocities. Without it, blocked units
// would lose their push and the crowd would settle.
void March(const std::vector<Unit>& units) {
  for (const auto& unit : units) unit.body->SetVelocity({unit.direction * kSpeed, 0});
}

void BM_PhysicsStep(benchmark::State& state) {
  Application::Shutdown();
  const auto units = BuildBattle(static_cast<int>(state.range(0)));
  for (int i = 0; i < kWarmUpSteps; ++i) {
    March(units);
    Physics2D::Simulate(kStep);
  }
  for (auto _ : state) {
    March(units);
    Physics2D::Simulate(kStep);
  }
  // Box2D also counts pairs whose bounding boxes merely overlap, so this can exceed the number of
  // touching pairs. It has to be read before the shutdown.
  state.counters["contacts"] = static_cast<double>(PhysicsWorld::Get().world().GetContactCount());
  Application::Shutdown();
}

BENCHMARK(BM_PhysicsStep)
    ->Name("physics_step")
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
