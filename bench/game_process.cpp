// The real game binary, run as a player or a script runs it, one process per measurement:
//   headless_speed   game seconds simulated per wall second for a scripted location-0 battle,
//                    frames only simulated and then every frame drawn (--draw)
//   startup          medians over 10 starts of the time to the first frame shown and to the
//                    menu taking presses, headless (drawn) and, with a display, in a window
//   peak_rss         peak resident memory of a 100-battle headless demo run, and of the menu
//                    in a window with a display
//   idle_hidden_cpu  CPU of an idle menu whose window is hidden, over 10 s (needs a display
//                    and xdotool)
//   idle_menu_cpu    CPU of the idle menu in a shown window, over 10 s (needs a display)
//   demo_speed       the headless demo bot for 60,000 frames: game seconds (frames ÷ 60) per
//                    wall second, with the data folder where the system keeps temporary files,
//                    and per CPU second of the game (user and system), which waiting on the disk
//                    does not count
//   drawn_rss        peak resident memory of the headless demo drawing every frame, after 10
//                    and after 27 battles
//   window_first_frame  over 10 starts in a window (needs a display): medians of the time from
//                    the start to the window being mapped and to its first picture read back
//                    from the X server (read as fast as it answers), the starts in which a
//                    read-back of the mapped window was all black, and those read-backs
// EPOCH_GAME in the environment runs another build of the game (paired comparisons).
// The windowed cases are skipped without DISPLAY; run under xvfb-run for them.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A location-0 battle won by tapping the first card whenever its food has grown.
constexpr const char* kBattleScript = R"(wait 3
tap BattleButton
wait 2.5
tap UnitCard0
wait 3.5
tap UnitCard0
wait 3.5
tap UnitCard0
wait 3.5
tap UnitCard0
wait 3.5
tap UnitCard0
wait 30
dump end.json
)";

constexpr int kStarts = 10;

struct Finished {
  int exitCode = -1;
  double wallSeconds = 0;
  // Kilobytes.
  long maxRss = 0;
  // User and system time of the game process.
  double cpuSeconds = 0;
  std::string output;
};

fs::path Work(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / ("epoch-bench-" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// A running game with its output going to a file in its work folder.
const char* GameBinary() {
  const char* other = std::getenv("EPOCH_GAME");
  return other && *other ? other : EPOCH_GAME;
}

class GameProcess {
 public:
  GameProcess(const fs::path& work, std::vector<std::string> args) : log_(work / "game.log") {
    args.insert(args.begin(), GameBinary());
    args.insert(args.end(), {"--data-dir", (work / "data").string()});
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&files, work.c_str());
    started_ = Clock::now();
    if (posix_spawn(&pid_, GameBinary(), &files, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&files);
  }

  pid_t pid() const { return pid_; }

  Finished Wait() {
    Finished result;
    int status = 0;
    rusage usage{};
    if (pid_ > 0 && wait4(pid_, &status, 0, &usage) == pid_) {
      result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      result.maxRss = usage.ru_maxrss;
      const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
      };
      result.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }
    result.wallSeconds = std::chrono::duration<double>(Clock::now() - started_).count();
    std::ifstream in(log_);
    std::stringstream text;
    text << in.rdbuf();
    result.output = text.str();
    return result;
  }

  // CPU seconds (user and system) used so far.
  double CpuSeconds() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string field;
    std::vector<std::string> fields;
    while (in >> field) fields.push_back(field);
    if (fields.size() < 15) return 0;
    return (std::stod(fields[13]) + std::stod(fields[14])) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
  }

 private:
  fs::path log_;
  pid_t pid_ = -1;
  Clock::time_point started_;
};

Finished Run(const fs::path& work, std::vector<std::string> args) {
  return GameProcess(work, std::move(args)).Wait();
}

std::optional<double> LoggedSeconds(const std::string& output, const std::string& what) {
  std::smatch match;
  if (!std::regex_search(output, match, std::regex("Start-up: " + what + " after ([0-9.]+) s")))
    return std::nullopt;
  return std::stod(match[1]);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

bool HasDisplay() {
  return std::getenv("DISPLAY") != nullptr;
}

void HeadlessSpeed(benchmark::State& state) {
  const bool draw = state.range(0) == 1;
  const fs::path work = Work(draw ? "speed-drawn" : "speed");
  std::ofstream(work / "battle.script") << kBattleScript;
  std::vector<std::string> args{
      "--headless", "--seed", "1", "--clock", "2026-12-23T10:00:00Z", "--script", "battle.script"};
  if (draw) args.push_back("--draw");
  double gameSeconds = 0;
  double wall = 0;
  for (auto _ : state) {
    const Finished run = Run(work, args);
    if (run.exitCode != 0) {
      state.SkipWithError(("the game failed: " + run.output).c_str());
      return;
    }
    std::ifstream dump(work / "end.json");
    gameSeconds = nlohmann::json::parse(dump).at("playTime").get<double>();
    wall = run.wallSeconds;
    state.SetIterationTime(wall);
  }
  state.counters["game_s"] = gameSeconds;
  state.counters["game_s_per_wall_s"] = gameSeconds / wall;
}
BENCHMARK(HeadlessSpeed)
    ->Name("headless_speed")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

void Startup(benchmark::State& state) {
  const bool windowed = state.range(0) == 1;
  if (windowed && !HasDisplay()) {
    state.SkipWithError("no DISPLAY for a window");
    return;
  }
  const fs::path work = Work(windowed ? "startup-window" : "startup");
  const std::vector<std::string> args =
      windowed ? std::vector<std::string>{"--seconds", "2.5"}
               : std::vector<std::string>{"--headless", "--draw", "--frames", "150"};
  std::vector<double> shown;
  std::vector<double> ready;
  for (auto _ : state) {
    for (int start = 0; start < kStarts; ++start) {
      fs::remove_all(work / "data");
      const Finished run = Run(work, args);
      const auto first = LoggedSeconds(run.output, "first frame shown");
      const auto presses = LoggedSeconds(run.output, "ready for presses");
      if (!first || !presses) {
        state.SkipWithError(("no start-up times in: " + run.output).c_str());
        return;
      }
      shown.push_back(*first);
      ready.push_back(*presses);
    }
    state.SetIterationTime(Median(ready));
  }
  state.counters["first_frame_s"] = Median(shown);
  state.counters["ready_s"] = Median(ready);
}
BENCHMARK(Startup)->Name("startup")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kSecond);

void PeakRss(benchmark::State& state) {
  const bool windowed = state.range(0) == 1;
  if (windowed && !HasDisplay()) {
    state.SkipWithError("no DISPLAY for a window");
    return;
  }
  const fs::path work = Work(windowed ? "rss-window" : "rss");
  const std::vector<std::string> args =
      windowed ? std::vector<std::string>{"--seconds", "5"}
               : std::vector<std::string>{"--headless", "--seed", "1", "--battles", "100"};
  Finished run;
  for (auto _ : state) {
    run = Run(work, args);
    state.SetIterationTime(run.wallSeconds);
  }
  if (run.exitCode != 0) state.SkipWithError(("the game failed: " + run.output).c_str());
  state.counters["peak_rss_MB"] = static_cast<double>(run.maxRss) / 1024.0;
}
BENCHMARK(PeakRss)
    ->Name("peak_rss")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// A fixed number of frames of the demo bot, so every build covers the same game time.
constexpr int kDemoFrames = 60000;

void DemoSpeed(benchmark::State& state) {
  const fs::path work = Work("demo-speed");
  const std::vector<std::string> args{
      "--headless", "--seed", "1", "--battles", "100000", "--frames", std::to_string(kDemoFrames)};
  double wall = 0;
  double cpu = 0;
  for (auto _ : state) {
    fs::remove_all(work / "data");
    const Finished run = Run(work, args);
    if (run.exitCode != 0) return state.SkipWithError(("the game failed: " + run.output).c_str());
    wall = run.wallSeconds;
    cpu = run.cpuSeconds;
    state.SetIterationTime(wall);
  }
  state.counters["times_real_time"] = kDemoFrames / 60.0 / wall;
  state.counters["times_real_time_cpu"] = kDemoFrames / 60.0 / cpu;
}
BENCHMARK(DemoSpeed)->Name("demo_speed")->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void DrawnRss(benchmark::State& state) {
  const fs::path work = Work("rss-drawn");
  const std::vector<std::string> args{"--headless", "--draw",    "--seed",
                                      "1",          "--battles", std::to_string(state.range(0))};
  Finished run;
  for (auto _ : state) {
    fs::remove_all(work / "data");
    run = Run(work, args);
    state.SetIterationTime(run.wallSeconds);
  }
  if (run.exitCode != 0) state.SkipWithError(("the game failed: " + run.output).c_str());
  state.counters["peak_rss_MB"] = static_cast<double>(run.maxRss) / 1024.0;
}
BENCHMARK(DrawnRss)
    ->Name("drawn_rss")
    ->Arg(10)
    ->Arg(27)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// CPU share of a process over 10 s, from 4 s after its start.
double CpuShareOfIdle(GameProcess& game) {
  std::this_thread::sleep_for(std::chrono::seconds(4));
  const double before = game.CpuSeconds();
  std::this_thread::sleep_for(std::chrono::seconds(10));
  return (game.CpuSeconds() - before) / 10.0;
}

void IdleMenuCpu(benchmark::State& state) {
  if (!HasDisplay()) return state.SkipWithError("no DISPLAY for a window");
  const fs::path work = Work("idle-shown");
  double share = 0;
  for (auto _ : state) {
    fs::remove_all(work / "data");
    GameProcess game(work, {"--seconds", "30"});
    share = CpuShareOfIdle(game);
    kill(game.pid(), SIGTERM);
    game.Wait();
    state.SetIterationTime(10);
  }
  state.counters["cpu_percent_of_a_core"] = share * 100.0;
}
BENCHMARK(IdleMenuCpu)
    ->Name("idle_menu_cpu")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

void IdleHiddenCpu(benchmark::State& state) {
  if (!HasDisplay() || std::system("command -v xdotool > /dev/null") != 0) {
    state.SkipWithError("needs a DISPLAY and xdotool to hide the window");
    return;
  }
  const fs::path work = Work("idle");
  double share = 0;
  for (auto _ : state) {
    GameProcess game(work, {"--seconds", "30"});
    // The menu up, then the window unmapped as a window manager hides it.
    std::this_thread::sleep_for(std::chrono::seconds(4));
    const std::string hide =
        "xdotool search --pid " + std::to_string(game.pid()) + " | xargs -n1 xdotool windowunmap";
    if (std::system(hide.c_str()) != 0) {
      state.SkipWithError("xdotool could not hide the window");
      kill(game.pid(), SIGTERM);
      game.Wait();
      return;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double before = game.CpuSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    share = (game.CpuSeconds() - before) / 10.0;
    kill(game.pid(), SIGTERM);
    game.Wait();
    state.SetIterationTime(10);
  }
  state.counters["cpu_percent_of_a_core"] = share * 100.0;
}
BENCHMARK(IdleHiddenCpu)
    ->Name("idle_hidden_cpu")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// What one windowed start showed, seen from the X server.
struct FirstSight {
  double mappedSeconds = -1;
  double pictureSeconds = -1;
  int blackReads = 0;
  int reads = 0;
};

// Whether every pixel of the mapped window reads black; nullopt when it cannot be read.
std::optional<bool> AllBlack(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
    return std::nullopt;
  XImage* image =
      XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  bool black = true;
  for (int y = 0; y < image->height && black; ++y)
    for (int x = 0; x < image->width && black; ++x)
      black = (XGetPixel(image, x, y) & 0xFFFFFF) == 0;
  XDestroyImage(image);
  return black;
}

int IgnoreXErrors(Display*, XErrorEvent*) {
  return 0;
}

// Starts the game in a window and watches the root window for its map, then reads the window
// back until it has shown a picture for half a second.
FirstSight WatchOneStart(Display* display, const fs::path& work) {
  FirstSight sight;
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, True);
  const auto started = Clock::now();
  auto since = [started] { return std::chrono::duration<double>(Clock::now() - started).count(); };
  GameProcess game(work, {"--seconds", "4"});
  Window shown = 0;
  while (!shown && since() < 10) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify) {
        shown = event.xmap.window;
        sight.mappedSeconds = since();
      }
    }
    if (!shown) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  while (shown && since() < 10 &&
         (sight.pictureSeconds < 0 || since() < sight.pictureSeconds + 0.5)) {
    const std::optional<bool> black = AllBlack(display, shown);
    if (!black) continue;
    ++sight.reads;
    sight.blackReads += *black;
    if (!*black && sight.pictureSeconds < 0) sight.pictureSeconds = since();
  }
  XSelectInput(display, DefaultRootWindow(display), NoEventMask);
  kill(game.pid(), SIGTERM);
  game.Wait();
  return sight;
}

void WindowFirstFrame(benchmark::State& state) {
  if (!HasDisplay()) return state.SkipWithError("no DISPLAY for a window");
  Display* display = XOpenDisplay(nullptr);
  if (!display) return state.SkipWithError("cannot open the display");
  XSetErrorHandler(&IgnoreXErrors);
  const fs::path work = Work("first-frame");
  std::vector<double> mapped, picture;
  int blackStarts = 0, blackReads = 0, reads = 0, neverShown = 0;
  for (auto _ : state) {
    for (int start = 0; start < kStarts; ++start) {
      fs::remove_all(work / "data");
      const FirstSight sight = WatchOneStart(display, work);
      if (sight.mappedSeconds < 0 || sight.pictureSeconds < 0) {
        ++neverShown;
        continue;
      }
      mapped.push_back(sight.mappedSeconds);
      picture.push_back(sight.pictureSeconds);
      blackStarts += sight.blackReads > 0;
      blackReads += sight.blackReads;
      reads += sight.reads;
    }
    state.SetIterationTime(Median(picture));
  }
  XCloseDisplay(display);
  if (neverShown > 0) state.SkipWithError("a start showed no window or no picture");
  state.counters["mapped_s"] = Median(mapped);
  state.counters["picture_s"] = Median(picture);
  state.counters["black_starts"] = blackStarts;
  state.counters["black_reads"] = blackReads;
  state.counters["reads"] = reads;
}
BENCHMARK(WindowFirstFrame)
    ->Name("window_first_frame")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
