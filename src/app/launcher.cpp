#include "app/launcher.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <fmt/core.h>

#include "app/asset_root.h"
#include "app/engine_script_target.h"
#include "app/frame_pacer.h"
#include "app/main_loop.h"
#include "app/run_options.h"
#include "app/script_inbox.h"
#include "app/script_parser.h"
#include "app/script_runner.h"
#include "app/window_memory.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip_cache.h"
#include "engine/automation/launch_options.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/clock.h"
#include "engine/platform/culture.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/platform/storage.h"
#include "engine/render/assets.h"
#include "engine/render/font_cache.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/window.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/event_system.h"

namespace app {
namespace {

using engine::Application;

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
// The game's designer data is broken: the player sees why instead of a crash.
constexpr int kExitData = 3;
// Headless, SDL's queue only ever holds a quit signal: half a game second is soon enough.
constexpr int kHeadlessPollFrames = 30;

// As near the process's start as the program can see: static initialisation, before main.
const auto kLaunched = std::chrono::steady_clock::now();

double SecondsSinceLaunch() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - kLaunched).count();
}

// Logs, once a start, when its first frame reached the screen and when the game took presses.
class StartupTimes {
 public:
  explicit StartupTimes(const LaunchTarget& target) : target_(target) {}

  // After the start's first picture and after every frame.
  void Check() {
    const engine::Window* window = engine::Window::Current();
    if (!shown_ && window && window->presentedFrames() > 0) {
      shown_ = true;
      engine::Log::Info("Start-up: first frame shown after {:.3f} s", SecondsSinceLaunch());
    }
    if (!ready_ && target_.ready && target_.ready()) {
      ready_ = true;
      engine::Log::Info("Start-up: ready for presses after {:.3f} s", SecondsSinceLaunch());
    }
  }

 private:
  const LaunchTarget& target_;
  bool shown_ = false;
  bool ready_ = false;
};

void ApplyOptions(const RunOptions& options) {
  const bool headless = options.windowMode == WindowMode::Headless;
  if (options.dataDir) engine::Storage::SetDataFolder(*options.dataDir);
  if (options.seed) engine::Random::Seed(*options.seed);
  // The parser only lets known cultures through.
  if (options.culture) (void)engine::Culture::SetCurrent(*options.culture);
  // Headless, the game's clock moves with the frames, so a run repeats exactly.
  if (headless) engine::Clock::Freeze();
  if (options.clock) engine::Clock::Set(*options.clock);
  if (options.uptime) engine::Time::StartClocksAt(*options.uptime);
  engine::LaunchOptions::Set({.adsMode = options.adsMode,
                              .demo = options.demo,
                              .headless = headless,
                              .window = !headless,
                              .seed = options.seed,
                              .demoShots = options.demoShots.value_or(""),
                              .demoBattles = options.battles.value_or(0),
                              .demoLog = options.demoLog.value_or("")});
}

// The window (or headless framebuffer) and, with a window, the audio device; a game without
// sound still runs.
bool OpenDevices(const RunOptions& options, const LaunchTarget& target) {
  engine::WindowOptions window;
  window.title = target.windowTitle;
  window.fullscreen = options.windowMode == WindowMode::Fullscreen;
  window.headless = options.windowMode == WindowMode::Headless;
  // A window opens where the player left it, in the mode they left it in unless told otherwise.
  if (const auto last = WindowMemory::Recall(); last && !window.headless) {
    window.position = last->rect.position;
    window.width = last->rect.size.x;
    window.height = last->rect.size.y;
    if (!options.windowModeGiven) window.fullscreen = last->fullscreen;
  }
  if (window.headless && options.size) {
    window.width = options.size->x;
    window.height = options.size->y;
  }
  // Nobody looks at a headless frame: it is drawn only when a picture is asked for.
  window.drawFrames = !window.headless || options.draw;
  window.showOnFirstFrame = !window.headless;
  engine::RenderContext::SetCachedDrawing(!options.plainDrawing);
  if (!engine::Window::Open(window)) return false;
  engine::Input::SetPollInterval(window.headless ? kHeadlessPollFrames : 1);
  // Nobody listens either: sounds keep their time by their length without a device, and no
  // mixing thread running on the wall clock touches a run that must repeat exactly.
  if (!window.headless) engine::Audio::Open();
  return true;
}

// Every fault of the designer data, logged; empty when the data is sound.
std::vector<std::string> LoadData(const LaunchTarget& target) {
  if (!target.loadData) return {};
  auto faults = target.loadData(engine::Assets::root());
  for (const auto& fault : faults) engine::Log::Error(fault);
  return faults;
}

// Before any window opens, so the message is all there is to see.
void ShowDataFaults(const RunOptions& options, const LaunchTarget& target,
                    const std::vector<std::string>& faults) {
  std::string message = "The game data is broken and the game cannot start:\n";
  for (const auto& fault : faults) message += "  " + fault + "\n";
  std::fputs(message.c_str(), stderr);
  if (options.windowMode != WindowMode::Headless) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, target.windowTitle.c_str(), message.c_str(),
                             nullptr);
  }
}

// Builds scene 0 and shows it at once, before the first frame loads whatever comes next.
void StartGame(const LaunchTarget& target) {
  target.registerScenes();
  engine::SceneManager::LoadScene(0);
  engine::SceneManager::ApplyPendingLoad();
  Application::Render();
}

// A player's quit followed by a fresh start in this process; the window, the data folder and
// the clock stay.
engine::Result<void> RestartGame(const LaunchTarget& target) {
  Application::Quit();
  Application::Shutdown();
  engine::Input::Reset();
  engine::EventSystem::Reset();
  // A fresh process reads its data again: run-time flags of the last run are gone.
  if (const auto faults = LoadData(target); !faults.empty()) return engine::Failure{faults.front()};
  StartGame(target);
  return {};
}

// What the caches opened goes back before the devices close.
void ReleaseCaches() {
  engine::AudioClipCache::Clear();
  engine::SpriteCache::Clear();
  engine::FontCache::Clear();
}

void KeepScreenAwake() {
  const bool never = Application::sleepTimeout() == Application::kNeverSleep;
  if (never && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
  if (!never && !SDL_IsScreenSaverEnabled()) SDL_EnableScreenSaver();
}

// Moves the frozen headless clock by a frame step, to the nearest nanosecond.
void AdvanceClock(float step) {
  // The clock's tick is a nanosecond with libstdc++, a microsecond with libc++.
  engine::Clock::Advance(std::chrono::duration_cast<engine::Clock::Duration>(
      std::chrono::nanoseconds(std::llround(step * 1e9))));
}

// Runs frames until the game quits, the script stops or a --frames/--seconds limit is reached;
// scripts posted to the ScriptInbox run on the way without ending the run.
class FrameLoop {
 public:
  FrameLoop(RunOptions options, LaunchTarget target, std::optional<Script> script)
      : options_(std::move(options)),
        target_(std::move(target)),
        headless_(options_.windowMode == WindowMode::Headless),
        pacer_(headless_, FramesFromBrowser()),
        scriptTarget_([this] { return RestartGame(target_); }),
        startup_(target_) {
    if (script) runner_.emplace(std::move(*script), scriptTarget_);
    startup_.Check();
    // The player has waited since launch, not since the first frame; a headless run keeps to its
    // frames so it repeats exactly.
    if (!headless_) engine::Time::SetStartupSeconds(SecondsSinceLaunch());
  }

  // One frame, or none when the browser called before the game is due (unless now); false once
  // the run is over (the game then quit as a player's quit does).
  bool Frame(bool now) {
    if (Over()) {
      // A player's quit, also when the window was closed; a no-op when the game quit itself.
      Application::Quit();
      return false;
    }
    if (!now && !pacer_.Due()) return true;
    if (auto posted = ScriptInbox::Take()) {
      runner_.emplace(std::move(*posted), scriptTarget_);
      runnerEndsRun_ = false;
    }
    const float step = pacer_.NextFrame();
    if (runner_ && !RunScript(step)) {
      Application::Quit();
      return false;
    }
    if (headless_) AdvanceClock(step);
    if (!headless_) KeepScreenAwake();
    Application::RunFrame(step);
    startup_.Check();
    ++frames_;
    seconds_ += step;
    return true;
  }

  int exitCode() const { return exitCode_; }

 private:
  bool Over() const {
    return Application::quitRequested() || (options_.frames && frames_ >= *options_.frames) ||
           (options_.seconds && seconds_ >= *options_.seconds - 1e-6);
  }

  // Runs the script's commands due before this frame; false when its end ends the run.
  bool RunScript(float step) {
    const auto status = runner_->BeforeFrame(step);
    if (status == ScriptRunner::Status::Running) return true;
    if (status == ScriptRunner::Status::Failed)
      std::fprintf(stderr, "%s\n", runner_->error().c_str());
    if (runnerEndsRun_) {
      if (status == ScriptRunner::Status::Failed) exitCode_ = kExitFailure;
      return false;
    }
    ScriptInbox::Report(status == ScriptRunner::Status::Failed ? ScriptInbox::State::Failed
                                                               : ScriptInbox::State::Finished,
                        runner_->error());
    runner_.reset();
    return true;
  }

  RunOptions options_;
  LaunchTarget target_;
  bool headless_;
  FramePacer pacer_;
  EngineScriptTarget scriptTarget_;
  std::optional<ScriptRunner> runner_;
  // A --script run ends with its script; a posted one leaves the game running.
  bool runnerEndsRun_ = true;
  StartupTimes startup_;
  std::int64_t frames_ = 0;
  double seconds_ = 0;
  int exitCode_ = kExitOk;
};

// After the last frame: what the run leaves behind, then the devices close.
void CloseDown() {
  if (const engine::Window* window = engine::Window::Current(); window && !window->headless())
    WindowMemory::Keep(window->geometry());
  Application::Shutdown();
  ReleaseCaches();
  engine::Audio::Close();
  engine::Window::Close();
  // SDL's own helpers (D-Bus for the screen saver) go too.
  SDL_Quit();
}

}  // namespace

int RunLauncher(int argc, const char* const* argv, const LaunchTarget& target) {
  const auto parsed = ParseCommandLine(argc, argv);
  if (!parsed) {
    std::fprintf(stderr, "%s: %s\n%s", target.program.c_str(), parsed.Error().c_str(),
                 Usage(target.program).c_str());
    return kExitUsage;
  }
  const RunOptions& options = *parsed;
  if (options.help) {
    std::fputs(Usage(target.program).c_str(), stdout);
    return kExitOk;
  }
  if (options.version) {
    std::printf("%s %s\n", target.program.c_str(), EPOCH_VERSION);
    return kExitOk;
  }

  std::optional<Script> script;
  if (options.script) {
    auto loaded = LoadScript(*options.script);
    if (!loaded) {
      std::fprintf(stderr, "%s\n", loaded.Error().c_str());
      return kExitFailure;
    }
    script = std::move(loaded).Value();
  }

  const auto executable = ExecutablePath();
  const auto assets = FindAssetRoot(executable);
  if (!assets) {
    engine::Log::Error("no assets folder beside {}", executable.string());
    return kExitFailure;
  }
  engine::Assets::SetRoot(assets->string());
  ApplyOptions(options);
  if (const auto usable = engine::Storage::CheckWritable(); !usable) {
    std::fprintf(stderr, "%s: cannot keep progress in the data folder %s: %s\n",
                 target.program.c_str(), engine::Storage::DataFolder().string().c_str(),
                 usable.Error().c_str());
    return kExitFailure;
  }
  if (const auto faults = LoadData(target); !faults.empty()) {
    ShowDataFaults(options, target, faults);
    return kExitData;
  }
  if (!OpenDevices(options, target)) {
    if (options.windowMode != WindowMode::Headless)
      std::fputs("no display to open a window on; use --headless\n", stderr);
    return kExitFailure;
  }

  // What the scene starts before its first frame keeps real time from launch.
  if (options.windowMode != WindowMode::Headless)
    engine::Time::SetStartupSeconds(SecondsSinceLaunch());
  StartGame(target);
  // In the browser the loop outlives this call: it owns everything its frames use.
  auto loop = std::make_shared<FrameLoop>(options, target, std::move(script));
  return RunMainLoop([loop](bool now) { return loop->Frame(now); },
                     [loop] {
                       CloseDown();
                       return loop->exitCode();
                     });
}

}  // namespace app
