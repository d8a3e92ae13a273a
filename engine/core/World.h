#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/AppSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"

namespace engine {

struct WorldOptions {
  std::filesystem::path dataFolder;  // empty: a fresh temporary folder, removed with the world
  uint64_t seed = 0x4c756d656eULL;
  AppSettings app;
  std::unique_ptr<Clock> clock;      // null: a manual clock starting at the real current time
};

// Everything the game keeps for the life of the process: objects, scenes, clocks, settings, the generator and
// the per-class state that the game treats as static. One world is current per thread.
class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();
  static World& Require();  // the current world; aborts with a message when there is none

  // Makes a world current for a scope, restoring the previous one after.
  class Scope {
   public:
    explicit Scope(World& world);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    World* previous_;
  };

  // ---- objects
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  [[nodiscard]] GameObject* Find(std::string_view path) const;  // "Canvas/Shop/BuyButton" from the roots
  [[nodiscard]] std::vector<GameObject*> Roots() const;
  void DontDestroyOnLoad(GameObject& object);
  template <class T>
  std::vector<T*> FindComponents() const {  // on active objects, in creation order
    std::vector<T*> found;
    for (const auto& obj : objects_) {
      if (obj->destroyPending_ || !obj->activeInHierarchy()) continue;
      for (const auto& c : obj->components_)
        if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) found.push_back(t);
    }
    return found;
  }

  // ---- scenes
  void RegisterScene(std::string name, std::function<void(World&)> build);
  // Replaces every object not kept across loads by a fresh build of the scene, at the end of this frame.
  void LoadScene(std::string name);
  [[nodiscard]] const std::string& ActiveSceneName() const { return activeScene_; }
  int AddSceneLoadedListener(std::function<void(const std::string&)> listener);
  void RemoveSceneLoadedListener(int id);

  // ---- the frame loop
  void Tick(float deltaSeconds);
  [[nodiscard]] float DeltaTime() const { return deltaTime_; }
  [[nodiscard]] double TimeSinceStart() const { return timeSinceStart_; }
  [[nodiscard]] uint64_t FrameCount() const { return frameCount_; }
  // Runs at the start of every frame, before any component (the backend client drains its answers here).
  int AddFrameHook(std::function<void()> hook);
  void RemoveFrameHook(int id);

  // ---- application state
  void SetPaused(bool paused);  // the platform's background/foreground notification
  [[nodiscard]] bool IsPaused() const { return paused_; }
  void Quit();  // delivers the quit notification; the host loop stops after the frame
  [[nodiscard]] bool IsQuitting() const { return quitting_; }
  // The world is being destroyed: nothing may be created any more.
  [[nodiscard]] bool IsTearingDown() const { return tearingDown_; }

  // ---- services of the world
  [[nodiscard]] Clock& GetClock() const { return *clock_; }
  void SetClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }
  [[nodiscard]] AppSettings& App() { return app_; }
  [[nodiscard]] const std::filesystem::path& DataFolder() const { return dataFolder_; }
  [[nodiscard]] Random& Rng() { return random_; }

  // A T owned by this world, made on first use: where the game keeps what it treats as static state.
  template <class T>
  T& Static() {
    auto& slot = statics_[std::type_index(typeid(T))];
    if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    return *static_cast<T*>(slot.get());
  }

  // ---- routines (used by Component)
  void StartRoutine(Component& owner, Routine routine);
  void CancelRoutines(const Component& owner);

 private:
  friend class GameObject;

  struct RoutineEntry {
    Component* owner;
    Routine::Handle handle;
    uint64_t startedFrame;   // a routine waits from the frame after the one it started in
    bool cancelled = false;  // freed at the end of the frame, never while the list is being walked
  };

  void StepRoutine(RoutineEntry& entry, double dt);
  void ResumeTracked(RoutineEntry& entry, Routine::Handle leaf);
  void FlushDestroyed();
  void LoadPendingScene();
  void DestroyAll();

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
  std::vector<GameObject*> persistent_;
  std::unordered_map<std::string, std::function<void(World&)>> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  bool hasPendingScene_ = false;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> sceneLoaded_;
  std::vector<std::pair<int, std::function<void()>>> frameHooks_;
  int nextId_ = 1;

  std::list<RoutineEntry> routines_;

  float deltaTime_ = 0.0f;
  double timeSinceStart_ = 0.0;
  uint64_t frameCount_ = 0;
  bool paused_ = false;
  bool quitting_ = false;
  bool tearingDown_ = false;

  std::unique_ptr<Clock> clock_;
  AppSettings app_;
  std::filesystem::path dataFolder_;
  bool ownsDataFolder_ = false;
  Random random_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> statics_;
  World* previousCurrent_ = nullptr;
};

// The current world's T (see World::Static).
template <class T>
T& WorldStatic() {
  return World::Require().Static<T>();
}

}  // namespace engine
