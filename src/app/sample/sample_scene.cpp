/*
 * Builds the engine sample's scene in code and registers it with the SceneManager. RegisterScenes
 * hands over BuildSample as the builder; BuildSample creates a canvas and hangs the other objects
 * below it, using Place for position and size and the Add helpers for what is drawn. It ends by
 * giving a SampleController references to the pieces it drives, so those must be created first.
 */
#include "app/sample/sample_scene.h"

#include <string>

#include "app/sample/sample_controller.h"
#include "app/sample/sample_layout.h"
#include "engine/audio/audio_clip_cache.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/assets.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace app::sample {
namespace {

using engine::GameObject;
using engine::RectTransform;

constexpr glm::vec4 kBackground{0.08f, 0.10f, 0.16f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
// Channels run from 0 to 1: hex 3f is 63, and 63/255 is 0.247.
constexpr glm::vec4 kButtonGreen{0.247f, 0.639f, 0.302f, 1};  // #3fa34d
constexpr glm::vec4 kTweenedOrange{0.96f, 0.55f, 0.12f, 1};
constexpr glm::vec4 kBallRed{0.88f, 0.28f, 0.28f, 1};
constexpr glm::vec4 kFloorGrey{0.45f, 0.48f, 0.55f, 1};
constexpr glm::vec4 kSparkYellow{1.0f, 0.85f, 0.29f, 1};  // #ffd84a

// A child placed by its centre in canvas units: anchored at the parent's bottom-left corner.
GameObject* Place(const std::string& name, engine::Transform* parent, glm::vec2 centre,
                  glm::vec2 size) {
  GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
  auto* rect = static_cast<RectTransform*>(object->transform());
  // Both anchors sit on one point, so the size delta below is the object's full size and does not
  // depend on the parent's.
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetAnchoredPosition(centre);
  rect->SetSizeDelta(size);
  return object;
}

engine::Image* AddImage(GameObject* object, glm::vec4 color, bool raycastTarget) {
  auto* image = object->AddComponent<engine::Image>();
  image->SetColor(color);
  image->SetRaycastTarget(raycastTarget);
  return image;
}

engine::Text* AddLabel(GameObject* object, const std::string& text, int fontSize) {
  auto* label = object->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(kWhite);
  // Labels stay out of hit testing: the button's label is as large as the button and lies over it,
  // so it would otherwise be in the way of presses.
  label->SetRaycastTarget(false);
  return label;
}

// Each collider gets the same size as the image, so the shapes touch where they appear to. The
// ball's lower edge starts at 900 - 40 = 860 and the floor's top is at 300 + 20 = 320, a drop of
// 540 units. Only the ball has a Rigidbody2D, so only it falls.
void BuildPhysics(engine::Transform* canvas) {
  engine::Physics2D::SetGravity(layout::kGravity);
  GameObject* floor = Place("_Floor", canvas, layout::kFloorCentre, layout::kFloorSize);
  AddImage(floor, kFloorGrey, false);
  floor->AddComponent<engine::BoxCollider2D>()->SetSize(layout::kFloorSize);

  GameObject* ball = Place("_Ball", canvas, layout::kBallStart, layout::kBallSize);
  AddImage(ball, kBallRed, false);
  auto* body = ball->AddComponent<engine::Rigidbody2D>();
  body->SetGravityScale(1);
  body->SetFreezeRotation(true);
  ball->AddComponent<engine::BoxCollider2D>()->SetSize(layout::kBallSize);
}

// Sparks that fly up out of the button when it is pressed, drawn over it.
engine::ParticleSystem* BuildSparks(engine::Transform* canvas) {
  GameObject* object = Place("_Sparks", canvas, layout::kSparksOrigin, {10, 10});
  auto* sparks = object->AddComponent<engine::ParticleSystem>();
  sparks->SetRaycastTarget(false);
  engine::ParticleSettings& settings = sparks->settings();
  // With looping and playOnAwake both off, no sparks appear until something plays the system; the
  // controller gets it for that purpose.
  settings.looping = false;
  settings.playOnAwake = false;
  settings.simulationSpace = engine::ParticleSpace::World;
  settings.startLifetime = {0.6f, 1.0f};
  settings.startSpeed = {400, 700};
  settings.startSize = {14, 24};
  settings.startColor = kSparkYellow;
  // Opaque white at half the lifetime and zero alpha at its end: a spark living 0.8 s starts to
  // fade at 0.4 s. Red, green and blue stay at 1, so only the opacity changes.
  settings.colorOverLifetime.keys = {{0.5f, glm::vec4(1)}, {1.0f, glm::vec4(1, 1, 1, 0)}};
  // The particles have a gravity of their own, apart from the one BuildPhysics sets for the ball.
  settings.gravity = {0, -500};
  settings.shape = {engine::ParticleShapeType::Cone, 20, 35};
  return sparks;
}

void BuildSample() {
  GameObject* canvasObject = GameObject::CreateWith<RectTransform>("SampleCanvas");
  canvasObject->AddComponent<engine::Canvas>();
  engine::Transform* canvas = canvasObject->transform();

  // Created first so that the later siblings are drawn over it. Its centre is half of 1920x1080,
  // so it covers the whole canvas.
  GameObject* background = Place("_Background", canvas, {960, 540}, {1920, 1080});
  AddImage(background, kBackground, false);

  AddLabel(Place("SampleTitle", canvas, layout::kTitleCentre, layout::kTitleSize), "Engine sample",
           64);

  GameObject* crystal =
      Place("SampleCrystal", canvas, layout::kCrystalCentre, layout::kCrystalSize);
  AddImage(crystal, kWhite, true)->SetSprite(engine::SpriteCache::Load("art/sample/crystal.svg"));

  GameObject* tweened = Place("SampleTweened", canvas, layout::kTweenedLeft, layout::kTweenedSize);
  AddImage(tweened, kTweenedOrange, true);

  BuildPhysics(canvas);

  GameObject* buttonObject =
      Place("SampleButton", canvas, layout::kButtonCentre, layout::kButtonSize);
  AddImage(buttonObject, kButtonGreen, true);
  auto* button = buttonObject->AddComponent<engine::Button>();
  // The label's parent is the button, so its centre is measured from the button's bottom-left
  // corner: half of 360x120 is (180, 60), the middle of the button.
  AddLabel(Place("SampleButtonLabel", buttonObject->transform(), layout::kButtonSize / 2.0f,
                 layout::kButtonSize),
           "Play", 48);
  auto* click = buttonObject->AddComponent<engine::AudioSource>();
  click->SetClip(engine::AudioClipCache::Get(engine::Assets::SoundPath("click")));

  // Must come after the button for the sparks to be drawn over it.
  engine::ParticleSystem* sparks = BuildSparks(canvas);

  // The controller expects these four references before its Awake, so they are assigned as soon as
  // it is added, in the same builder call.
  auto* controller = canvasObject->AddComponent<SampleController>();
  controller->button = button;
  controller->tweened = tweened->transform();
  controller->clickSound = click;
  controller->sparks = sparks;
}

}  // namespace

void RegisterScenes() {
  // Emptying the registry first gives "Sample" build index 0, where the game starts, whatever was
  // registered before, and keeps a second call from adding it twice.
  engine::SceneManager::ClearRegistry();
  engine::SceneManager::Register("Sample", BuildSample);
}

}  // namespace app::sample
