/*
 * Owns the game's objects and runs them frame by frame. Tick keeps a fixed order: clock, frame
 * hooks, Start calls, updates, routines, destruction and last a requested scene change. Game code
 * may create, destroy or cancel things during a frame, so Tick works from copies and counts taken
 * beforehand, and removal waits for FlushDestroyed or the sweep of the routine list. The current
 * world is kept per thread; Tick, SetPaused, Quit and the destructor make this one current through
 * a Scope while they run.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/core/Log.h"

namespace engine {

namespace {

thread_local World* tCurrent = nullptr;

std::filesystem::path MakeTempFolder() {
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[64];
    std::snprintf(name, sizeof name, "lumen-world-%08x%08x", rd(), rd());
    auto path = base / name;
    std::error_code ec;
    // True only when the folder was really made, so a name already in use leads to another try
    // with new random digits.
    if (std::filesystem::create_directory(path, ec)) return path;
  }
  std::fprintf(stderr, "lumen: cannot create a temporary data folder in %s\n", base.c_str());
  std::abort();
}

}  // namespace

World::World(WorldOptions options)
    : clock_(std::move(options.clock)), app_(std::move(options.app)), random_(options.seed) {
  if (!clock_) clock_ = std::make_unique<ManualClock>(SystemClock().UtcNow());
  if (options.dataFolder.empty()) {
    dataFolder_ = MakeTempFolder();
    ownsDataFolder_ = true;
  } else {
    dataFolder_ = options.dataFolder;
    std::error_code ec;
    std::filesystem::create_directories(dataFolder_, ec);
  }
  // Construction makes this world current on the thread and remembers the one before, which the
  // destructor puts back.
  previousCurrent_ = tCurrent;
  tCurrent = this;
}

World::~World() {
  {
    // Destroy hooks and the destructors of statics may ask for the current world, so it stays set
    // until both are done. Statics go last because the hooks may still use them. The scope has to
    // close before tCurrent is handed back below, or its own restore would overwrite that value.
    const Scope scope(*this);
    DestroyAll();
    statics_.clear();
  }
  tCurrent = previousCurrent_ == this ? nullptr : previousCurrent_;
  if (ownsDataFolder_) {
    std::error_code ec;
    std::filesystem::remove_all(dataFolder_, ec);
  }
}

World* World::Current() { return tCurrent; }

World& World::Require() {
  if (tCurrent == nullptr) {
    std::fprintf(stderr, "lumen: no current world on this thread\n");
    std::abort();
  }
  return *tCurrent;
}

World::Scope::Scope(World& world) : previous_(tCurrent) { tCurrent = &world; }
World::Scope::~Scope() { tCurrent = previous_; }

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& obj = *objects_.back();
  if (parent != nullptr) obj.SetParent(parent);
  return obj;
}

GameObject* World::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& obj : objects_) {
    if (obj->parent_ != nullptr || obj->destroyPending_ || obj->name_ != head) continue;
    if (slash == std::string_view::npos) return obj.get();
    // Roots may share a name: when the rest of the path is not found below this one, the search
    // goes on with the next.
    if (auto* found = obj->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> roots;
  for (const auto& obj : objects_)
    if (obj->parent_ == nullptr && !obj->destroyPending_) roots.push_back(obj.get());
  return roots;
}

void World::DontDestroyOnLoad(GameObject& object) {
  // Only roots are recorded, because a scene load decides root by root; keeping a child therefore
  // keeps its whole tree.
  GameObject* root = &object;
  while (root->parent_ != nullptr) root = root->parent_;
  if (std::find(persistent_.begin(), persistent_.end(), root) == persistent_.end()) persistent_.push_back(root);
}

void World::RegisterScene(std::string name, std::function<void(World&)> build) {
  scenes_[std::move(name)] = std::move(build);
}

void World::LoadScene(std::string name) {
  // Only a request: a second call before the end of the frame replaces the first.
  pendingScene_ = std::move(name);
  hasPendingScene_ = true;
}

int World::AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
  sceneLoaded_.emplace_back(nextId_, std::move(listener));
  return nextId_++;
}

void World::RemoveSceneLoadedListener(int id) {
  std::erase_if(sceneLoaded_, [id](const auto& p) { return p.first == id; });
}

int World::AddFrameHook(std::function<void()> hook) {
  frameHooks_.emplace_back(nextId_, std::move(hook));
  return nextId_++;
}

void World::RemoveFrameHook(int id) {
  std::erase_if(frameHooks_, [id](const auto& p) { return p.first == id; });
}

void World::Tick(float deltaSeconds) {
  const Scope scope(*this);
  deltaTime_ = deltaSeconds;
  timeSinceStart_ += deltaSeconds;
  ++frameCount_;
  clock_->OnFrame(deltaSeconds);

  // The copy lets a hook add or remove hooks while this loop runs; one removed now still gets its
  // call this frame.
  const auto hooks = frameHooks_;
  for (const auto& [id, hook] : hooks) hook();

  // Objects made during this frame wait for the next one; the size is taken once.
  const size_t count = objects_.size();
  std::vector<Component*> live;
  for (size_t i = 0; i < count; ++i) {
    GameObject& obj = *objects_[i];
    if (obj.destroyPending_ || !obj.activeInHierarchy()) continue;
    for (auto& c : obj.components_) live.push_back(c.get());
  }
  // All Start calls come before the first Update. The state is asked again for each component,
  // since an earlier one may have switched it off during this frame.
  for (Component* c : live)
    if (!c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  for (Component* c : live)
    if (c->started_ && c->isActiveAndEnabled()) c->Update();

  // Routines started during this pass run from the next frame on.
  const size_t routineCount = routines_.size();
  auto it = routines_.begin();
  for (size_t i = 0; i < routineCount && it != routines_.end(); ++i) {
    // Steps on before the routine runs. The list keeps its iterators valid when the routine starts
    // others, which are appended at the end.
    auto current = it++;
    if (!current->cancelled && current->startedFrame != frameCount_) StepRoutine(*current, deltaSeconds);
  }
  std::erase_if(routines_, [](const RoutineEntry& e) {
    if (!e.cancelled && !e.handle.done()) return false;
    // Destroying the outer frame also frees a nested one, because the awaited Routine object
    // inside it owns that frame.
    e.handle.destroy();
    return true;
  });

  FlushDestroyed();
  if (hasPendingScene_) LoadPendingScene();
}

void World::StartRoutine(Component& owner, Routine routine) {
  if (!routine.Valid()) return;
  // Listed before its first run, so that CancelRoutines can already find it; that run goes at once
  // up to the first wait.
  routines_.push_back(RoutineEntry{&owner, routine.Release(), frameCount_});
  const auto pos = std::prev(routines_.end());
  ResumeTracked(*pos, pos->handle);
  // Its first run may have started other routines behind it: remove this one by position.
  if (pos->handle.done() && !pos->cancelled) {
    pos->handle.destroy();
    routines_.erase(pos);
  }
}

void World::CancelRoutines(const Component& owner) {
  // Only marked: the frame loop may be walking the list (or running one of these) right now.
  for (auto& entry : routines_)
    if (entry.owner == &owner) entry.cancelled = true;
}

void World::ResumeTracked(RoutineEntry& entry, Routine::Handle leaf) {
  // The wait condition or hook that ran just before may have cancelled this entry.
  if (!entry.cancelled) leaf.resume();
}

void World::StepRoutine(RoutineEntry& entry, double dt) {
  // Only the innermost routine has a wait to count down; the outer ones are held by it. When it
  // ends, FinalAwaiter resumes its parent directly.
  Routine::Handle leaf = entry.handle;
  while (leaf.promise().child) leaf = leaf.promise().child;
  auto& p = leaf.promise();
  bool ready = false;
  if (p.waitUntil) {
    ready = p.waitUntil();
    if (ready) p.waitUntil = nullptr;
  } else if (p.waitFrame) {
    p.waitFrame = false;
    ready = true;
  } else {
    // With Wait{0.5f} and frames of 0.2 s, 0.3, 0.1 and then -0.1 remain, so it resumes on the
    // third frame; the overshoot is dropped, not carried into the next wait.
    p.waitSeconds -= dt;
    ready = p.waitSeconds <= 0.0;
  }
  if (ready) {
    // Has to come before the resume: the resumed code may set a new wait here, and a nested
    // routine's promise may be gone afterwards.
    p.waitSeconds = 0.0;
    ResumeTracked(entry, leaf);
  }
}

void World::FlushDestroyed() {
  bool any = false;
  for (const auto& obj : objects_) any = any || obj->destroyPending_;
  if (!any) return;
  // Hooks first (they may look at other objects, or make new ones), then detach and free.
  std::vector<GameObject*> snapshot;
  for (const auto& obj : objects_) snapshot.push_back(obj.get());
  // DestroyNow goes down through the children itself, so it is called only on the topmost marked
  // object; calling it on a marked child as well would repeat that child's hooks.
  for (GameObject* obj : snapshot)
    if (obj->destroyPending_ && (obj->parent_ == nullptr || !obj->parent_->destroyPending_)) obj->DestroyNow();
  // Only links from surviving parents need cutting, since a marked parent is freed together with
  // its list.
  for (const auto& obj : objects_)
    if (obj->destroyPending_ && obj->parent_ != nullptr && !obj->parent_->destroyPending_) {
      auto& siblings = obj->parent_->children_;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), obj.get()), siblings.end());
    }
  // Must come before the objects are freed, because the test reads each object's flag.
  std::erase_if(persistent_, [](GameObject* o) { return o->destroyPending_; });
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyPending_; });
}

void World::LoadPendingScene() {
  // The flag is cleared and the name copied first, so a LoadScene call from the build or a
  // listener becomes a new request for a later frame and leaves this load untouched.
  hasPendingScene_ = false;
  const std::string name = pendingScene_;
  const auto scene = scenes_.find(name);
  if (scene == scenes_.end()) {
    Log().error("Scene '{}' is not registered", name);
    return;
  }
  for (auto* root : Roots()) {
    const bool keep = std::find(persistent_.begin(), persistent_.end(), root) != persistent_.end();
    if (!keep) root->Destroy();
  }
  // The old objects are gone before the build runs, so it cannot find them by name.
  FlushDestroyed();
  activeScene_ = name;
  scene->second(*this);
  const auto listeners = sceneLoaded_;
  for (const auto& [id, listener] : listeners) listener(name);
}

void World::SetPaused(bool paused) {
  const Scope scope(*this);
  if (paused_ == paused) return;
  paused_ = paused;
  for (Component* c : FindComponents<Component>())
    if (c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

void World::Quit() {
  const Scope scope(*this);
  if (quitting_) return;
  for (Component* c : FindComponents<Component>())
    if (c->isActiveAndEnabled()) c->OnApplicationQuit();
  // Set after the hooks, so IsQuitting still reads false while they run on the first call.
  quitting_ = true;
}

void World::DestroyAll() {
  tearingDown_ = true;
  std::vector<GameObject*> snapshot;
  for (const auto& obj : objects_) {
    // Marking everything before the first hook keeps a component that a hook adds to one of these
    // objects from being awakened.
    obj->destroyPending_ = true;
    snapshot.push_back(obj.get());
  }
  for (GameObject* obj : snapshot)
    if (obj->parent_ == nullptr) obj->DestroyNow();
  // Routine frames go while the objects still exist, since their locals may refer to them.
  for (auto& e : routines_) e.handle.destroy();
  routines_.clear();
  persistent_.clear();
  objects_.clear();
}

}  // namespace engine
