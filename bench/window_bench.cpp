// Frame times of the window backend at the portrait canvas' full size, 1080×1920, and at half of it, each with
// its share of a 60 fps frame (16.7 ms) beside it:
// - the card gallery with SDL's software renderer, painting only what changed (its foil sheens move every
//   frame) and painting every frame whole; and with the default (accelerated where the machine has one)
//   renderer;
// - the game's Start scene in software as it stands, with each screen of the game shown over it in turn (the
//   costliest named), and with every screen shown over it at once, which no play does (a bound); each also
//   "layered", every layer drawn itself (no card faces nor what lies under a change kept as pictures, nothing
//   hidden skipped), beside it. The game plays offline, so its loading screen leaves and the shop is what the
//   screens lie over (with a backend that never answers, the loading screen would hide them all).
// LUMEN_BENCH_SCREEN=NAME shows only the screens of that name, to look at one.
// LUMEN_BENCH_SHOTS=FOLDER saves the first frame of each scene and size there. Without a display it draws on
// SDL's offscreen driver; run it under a display (or xvfb-run) for the default renderer to be a GPU one and for
// the window's pixels to reach a real window system.
#include <benchmark/benchmark.h>

#if __has_include(<SDL.h>)
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "bench/BenchWindow.h"
#include "engine/sdl/SdlHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/cards/CardOpeningSequence.h"
#include "game/scene/GalleryScene.h"
#include "game/scene/GameWorldOptions.h"
#include "game/scene/StartScene.h"

namespace {

enum class Painting { Changes, Whole };

// Frames the Start scene takes to start its managers and fade its loading screen out (offline).
constexpr int kSettlingFrames = 120;

// Arguments: window width and height. `scene` registers and loads what is drawn.
void Frames(benchmark::State& state, const std::string& shot, engine::World& world, bool software, Painting painting,
            const std::function<void(engine::World&, engine::sdl::SdlHost&)>& scene,
            const std::function<void(double)>& afterFrame = nullptr) {
  auto host = bench::OpenBenchWindow(state, world, software);
  if (!host) return;
  scene(world, *host);
  for (int i = 0; i < 5; ++i) host->Frame();  // the scene is built, the textures of its sprites and texts are made
  if (const char* folder = std::getenv("LUMEN_BENCH_SHOTS")) {  // what each benchmark draws, to look at
    host->SaveScreenshot(std::filesystem::path(folder) / (shot + "-" + std::to_string(state.range(0)) + ".png"));
  }
  const auto started = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const auto frameStarted = std::chrono::steady_clock::now();
    if (painting == Painting::Whole) host->Invalidate();
    host->Frame();
    Uint8 pixel[4];
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(host->renderer(), &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);  // waits for the GPU
    benchmark::DoNotOptimize(pixel);
    if (afterFrame) afterFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStarted).count());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(host->renderer(), &info) == 0) state.SetLabel(std::string(info.name) + " on " + SDL_GetCurrentVideoDriver());
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // The frame's share of the 60 fps budget: at most 1 keeps to 60 frames a second.
  state.counters["of_60fps"] = seconds / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations())) * 60.0;
}

void Gallery(benchmark::State& state, bool software, Painting painting) {
  engine::World world;
  Frames(state, software ? "gallery" : "gallery-default", world, software, painting, [](engine::World& w, engine::sdl::SdlHost&) {
    RegisterGalleryScene(w);
    w.LoadScene("Gallery");
  });
}

// Every object of the scene shown and every group opaque: each screen of the game over the room at once.
void ShowEverything(engine::GameObject& object) {
  object.SetActive(true);
  if (auto* group = object.GetComponent<engine::CanvasGroup>()) group->SetAlpha(1.0f);
  for (engine::GameObject* child : object.children()) ShowEverything(*child);
}

void Start(benchmark::State& state, bool everyScreen, Painting painting, bool layered = false) {
  engine::World world(GameWorldOptions());  // offline, so the loading screen leaves and the shop shows
  Frames(state, everyScreen ? "start-every-screen" : "start", world, true, painting, [everyScreen, layered](engine::World& w, engine::sdl::SdlHost& host) {
    host.SetFaceCache(!layered);
    host.SetOcclusion(!layered);
    host.SetUnderLayer(!layered);
    RegisterGameScenes(w);
    w.LoadScene("Start");
    for (int i = 0; i < kSettlingFrames; ++i) host.Frame();  // the managers start, the loading screen leaves
    if (everyScreen) {
      for (engine::GameObject* root : w.Roots()) ShowEverything(*root);
      w.AddSceneLoadedListener([&w](const std::string&) {  // the game loaded its scene again for a new try
        for (engine::GameObject* root : w.Roots()) ShowEverything(*root);
      });
    }
  });
}

// What a screen shows, to put back after showing it.
struct Shown {
  engine::GameObject* object;
  bool active;
  engine::CanvasGroup* group;
  float alpha;
};

void Remember(engine::GameObject& object, std::vector<Shown>& out) {
  auto* group = object.GetComponent<engine::CanvasGroup>();
  out.push_back({&object, object.activeSelf(), group, group != nullptr ? group->alpha() : 1.0f});
  for (engine::GameObject* child : object.children()) Remember(*child, out);
}

// The screens to show in turn: every hidden child of a canvas, or only those LUMEN_BENCH_SCREEN names.
std::vector<engine::GameObject*> HiddenScreens(engine::World& w) {
  const char* only = std::getenv("LUMEN_BENCH_SCREEN");
  std::vector<engine::GameObject*> screens;
  for (engine::GameObject* root : w.Roots()) {
    if (root->GetComponent<engine::Canvas>() == nullptr) continue;
    for (engine::GameObject* child : root->children()) {
      if (only != nullptr && child->name() != only) continue;
      const auto* group = child->GetComponent<engine::CanvasGroup>();
      if (!child->activeSelf() || (group != nullptr && group->alpha() <= 0.0f)) screens.push_back(child);
    }
  }
  return screens;
}

// Each screen of the game over the room in turn (every hidden child of a canvas, shown whole for a stretch of
// frames, then put back): the time is the mean frame, `worst_ms` the mean frame of the costliest screen,
// which the label names, and `worst_frame_ms` the costliest single frame. The frames that open and close a
// screen count; the frames in which the game loads its scene again (it does, without a backend, for a new try)
// and starts it do not. Apart: `steady_ms`, the mean frame of the costliest screen over its showings after the
// first, and `first_show_ms`, the costliest frame of a screen's first showing (its pictures and texts are made
// then), each naming its screen in the label.
// `layered`: every layer drawn itself, as before faces and what lies under a change were kept as pictures and
// hidden layers skipped.
void EachScreen(benchmark::State& state, bool layered) {
  constexpr int kFramesPerScreen = 30;
  engine::World world(GameWorldOptions());
  std::vector<engine::GameObject*> screens;
  std::vector<Shown> saved;
  size_t current = 0;
  int framesOnScreen = 0;
  bool reloaded = false;
  int settling = 0;
  // By screen name: without a backend the game may load its scene again for a new try, with new objects.
  std::map<std::string, std::pair<double, int>> spent, steady;
  std::map<std::string, double> firstShow;
  std::map<std::string, int> showings;
  double worstFrame = 0.0;
  std::string shown;  // the current screen's name, which outlives its objects
  const auto show = [&] {
    shown = screens[current]->name();
    ++showings[shown];
    Remember(*screens[current], saved);
    ShowEverything(*screens[current]);
    framesOnScreen = 0;
  };
  const auto next = [&] {
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
      it->object->SetActive(it->active);
      if (it->group != nullptr) it->group->SetAlpha(it->alpha);
    }
    saved.clear();
    current = (current + 1) % screens.size();
    show();
  };
  Frames(state, "start-each-screen", world, true, Painting::Changes,
         [&](engine::World& w, engine::sdl::SdlHost& host) {
           host.SetFaceCache(!layered);
           host.SetOcclusion(!layered);
           host.SetUnderLayer(!layered);
           RegisterGameScenes(w);
           w.LoadScene("Start");
           for (int i = 0; i < kSettlingFrames; ++i) host.Frame();
           w.AddSceneLoadedListener([&reloaded](const std::string&) { reloaded = true; });
           screens = HiddenScreens(w);
           if (!screens.empty()) {
             current = screens.size() - 1;
             next();
           }
         },
         [&](double seconds) {
           if (screens.empty()) return;
           if (settling > 0) {
             --settling;
             return;
           }
           if (reloaded) {  // the objects shown are gone: the same screen of the new scene goes on
             // The frames that build the scene again and start it are a scene load, not frames of this screen,
             // as before the first screen.
             reloaded = false;
             settling = kSettlingFrames;
             saved.clear();
             const std::string was = shown;
             screens = HiddenScreens(world);
             if (screens.empty()) return;
             current = 0;
             for (size_t i = 0; i < screens.size(); ++i)
               if (screens[i]->name() == was) current = i;
             show();
             return;
           }
           spent[shown].first += seconds;
           ++spent[shown].second;
           if (showings[shown] > 1) {
             steady[shown].first += seconds;
             ++steady[shown].second;
           } else {
             firstShow[shown] = std::max(firstShow[shown], seconds);
           }
           worstFrame = std::max(worstFrame, seconds);
           if (++framesOnScreen == kFramesPerScreen) next();
         });
  const auto costliestMean = [](const std::map<std::string, std::pair<double, int>>& by) {
    std::pair<std::string, double> worst{"", 0.0};
    for (const auto& [name, time] : by) {
      const double ms = time.first / std::max(1, time.second) * 1e3;
      if (time.second > 0 && ms > worst.second) worst = {name, ms};
    }
    return worst;
  };
  if (!spent.empty()) {
    const auto [worst, worstMs] = costliestMean(spent);
    const auto [steadiest, steadyMs] = costliestMean(steady);
    std::pair<std::string, double> opening{"", 0.0};
    for (const auto& [name, seconds] : firstShow)
      if (seconds * 1e3 > opening.second) opening = {name, seconds * 1e3};
    state.counters["worst_ms"] = worstMs;
    state.counters["worst_of_60fps"] = worstMs / (1000.0 / 60.0);
    state.counters["worst_frame_ms"] = worstFrame * 1e3;
    state.counters["steady_ms"] = steadyMs;
    state.counters["first_show_ms"] = opening.second;
    state.counters["screens"] = static_cast<double>(spent.size());
    state.SetLabel("worst: " + worst + ", steady: " + steadiest + ", first show: " + opening.first);
  }
}

// The Start scene loaded and settled in the shop; its pack reveal, or null.
CardOpeningSequence* OpenShop(engine::World& w, engine::sdl::SdlHost& host) {
  RegisterGameScenes(w);
  w.LoadScene("Start");
  for (int i = 0; i < kSettlingFrames; ++i) host.Frame();
  CardOpeningSequence* seq = nullptr;
  for (CardOpeningSequence* found : w.FindComponents<CardOpeningSequence>()) seq = found;
  return seq;
}

// The heaviest reveal a player meets: five premium packs of seven foil legendaries dealt onto the grid, every
// card glowing and its sheen sliding, over the shop, timed while the grid waits for the player's choice.
// `worst_ms` is the costliest single frame.
void RevealGrid(benchmark::State& state) {
  engine::World world(GameWorldOptions());
  double worst = 0.0;
  Frames(state, "reveal-grid", world, true, Painting::Changes,
         [](engine::World& w, engine::sdl::SdlHost& host) {
           if (CardOpeningSequence* seq = OpenShop(w, host)) seq->OpenScreen(104, true, true);
           for (int i = 0; i < 180; ++i) host.Frame();  // the 35 cards are dealt
         },
         [&worst](double seconds) { worst = std::max(worst, seconds); });
  state.counters["worst_ms"] = worst * 1e3;
}

// One pack opened start to end, again and again, as a player's taps drive it: torn, its burst and glow, each
// of its seven cards turned over and slid away, then the spread popping in and the buttons. `worst_ms` is the
// costliest single frame, `sequences` how many packs were opened.
void RevealPack(benchmark::State& state) {
  engine::World world(GameWorldOptions());
  CardOpeningSequence* seq = nullptr;
  double worst = 0.0;
  int opened = 0;
  const auto open = [&] {
    seq->OpenScreen(7, false, false);
    ++opened;
  };
  Frames(state, "reveal-pack", world, true, Painting::Changes,
         [&](engine::World& w, engine::sdl::SdlHost& host) {
           seq = OpenShop(w, host);
           if (seq != nullptr) open();
         },
         [&](double seconds) {
           worst = std::max(worst, seconds);
           if (seq == nullptr) return;
           switch (seq->StateIndex()) {
             case CardOpeningSequence::kTear:
               seq->m_Slider += 0.04f;  // the finger tears along the line
               break;
             case CardOpeningSequence::kWaitSwipe:
               seq->m_SlideTotalX = -1.0f;  // swiped away
               break;
             case CardOpeningSequence::kWaitChoice:
               seq->OnPressFinishGetCard();
               open();
               break;
             default:
               break;
           }
         });
  state.counters["worst_ms"] = worst * 1e3;
  state.counters["sequences"] = opened;
}

// A pack torn open and its first card turned over, timed while the player looks at it: the fanned stack under
// it, its glow pulsing and the hint to swipe.
void RevealCard(benchmark::State& state) {
  engine::World world(GameWorldOptions());
  double worst = 0.0;
  Frames(state, "reveal-card", world, true, Painting::Changes,
         [](engine::World& w, engine::sdl::SdlHost& host) {
           CardOpeningSequence* seq = OpenShop(w, host);
           if (seq == nullptr) return;
           seq->OpenScreen(7, false, false);
           for (int i = 0; i < 600 && seq->StateIndex() != CardOpeningSequence::kWaitSwipe; ++i) {
             if (seq->StateIndex() == CardOpeningSequence::kTear) seq->m_Slider += 0.04f;
             host.Frame();
           }
           for (int i = 0; i < 60; ++i) host.Frame();  // the card settles and the hint shows
         },
         [&worst](double seconds) { worst = std::max(worst, seconds); });
  state.counters["worst_ms"] = worst * 1e3;
}

void BM_GalleryFrameSoftware(benchmark::State& state) { Gallery(state, true, Painting::Changes); }
void BM_GalleryFrameSoftwareWhole(benchmark::State& state) { Gallery(state, true, Painting::Whole); }
void BM_GalleryFrameDefaultRenderer(benchmark::State& state) { Gallery(state, false, Painting::Changes); }
void BM_StartFrameSoftware(benchmark::State& state) { Start(state, false, Painting::Changes); }
void BM_StartFrameSoftwareWhole(benchmark::State& state) { Start(state, false, Painting::Whole); }
void BM_StartEveryScreenSoftware(benchmark::State& state) { Start(state, true, Painting::Changes); }
void BM_StartEveryScreenSoftwareLayered(benchmark::State& state) { Start(state, true, Painting::Changes, true); }
void BM_StartEachScreenSoftware(benchmark::State& state) { EachScreen(state, false); }
void BM_StartEachScreenSoftwareLayered(benchmark::State& state) { EachScreen(state, true); }
void BM_StartEveryScreenSoftwareWhole(benchmark::State& state) { Start(state, true, Painting::Whole); }
void BM_RevealGridSoftware(benchmark::State& state) { RevealGrid(state); }
void BM_RevealPackSoftware(benchmark::State& state) { RevealPack(state); }
void BM_RevealCardSoftware(benchmark::State& state) { RevealCard(state); }
// The wall clock is the measure: a GPU renderer (or Mesa's threads) works outside this thread's CPU time.
BENCHMARK(BM_GalleryFrameSoftware)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_GalleryFrameSoftwareWhole)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_GalleryFrameDefaultRenderer)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_StartFrameSoftware)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_StartFrameSoftwareWhole)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_StartEachScreenSoftware)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->MinTime(4.0)->UseRealTime();
BENCHMARK(BM_StartEachScreenSoftwareLayered)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->MinTime(4.0)->UseRealTime();
BENCHMARK(BM_StartEveryScreenSoftware)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_StartEveryScreenSoftwareLayered)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_RevealGridSoftware)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_RevealCardSoftware)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_RevealPackSoftware)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->MinTime(20.0)->UseRealTime();
BENCHMARK(BM_StartEveryScreenSoftwareWhole)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

#else

namespace {
void BM_WindowBackendNotBuilt(benchmark::State& state) {
  for (auto _ : state) {
  }
  state.SkipWithError("built without the SDL backend");
}
BENCHMARK(BM_WindowBackendNotBuilt);
}  // namespace

#endif

BENCHMARK_MAIN();
