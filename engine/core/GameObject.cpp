/*
 * Keeps a tree of named nodes and turns changes of activity into component hooks. A node is active
 * only when its own flag and those of all its ancestors are set, so SetActive and SetParent
 * compare that result before and after a change and pass a difference down through
 * PropagateActive. Destruction has two steps: Destroy only marks a subtree, and World later calls
 * DestroyNow to run the hooks before it frees the objects.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component* c = component.get();
  components_.push_back(std::move(component));
  // On an inactive object the hooks wait: PropagateActive runs them once the object becomes
  // active.
  if (activeInHierarchy() && !destroyPending_) {
    c->DoAwake();
    c->DoEnable();
  }
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  // Under an inactive parent both readings are false, so only the flag changes and no hook runs;
  // the parent's own activation picks up the new flag later.
  const bool wasActive = activeInHierarchy();
  activeSelf_ = value;
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) PropagateActive(nowActive);
}

void GameObject::PropagateActive(bool nowActive) {
  // Only what this change actually switches: children switched off by their own flag stay as they are.
  // By index: a hook may add components or children while this runs (those already handled themselves).
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (nowActive) {
      c->DoAwake();
      c->DoEnable();
    } else {
      c->DoDisable();
    }
  }
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->activeSelf_) children_[i]->PropagateActive(nowActive);
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_ || parent == this) return;
  for (const GameObject* p = parent; p != nullptr; p = p->parent_)
    if (p == this) return;  // refuse a cycle
  const bool wasActive = activeInHierarchy();
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive && activeSelf_) PropagateActive(nowActive);
}

int GameObject::SiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& s = parent_->children_;
  // The object leaves the list first, so the index counts places among the others: in A, B, C,
  // moving A to 1 gives B, A, C, and 2 or more puts it last.
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  // An empty path gives this object itself. Each pass follows the first live child with a matching
  // name and never goes back to try a later one of the same name.
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto* child : node->children_)
      if (!child->destroyPending_ && child->name_ == part) {
        next = child;
        break;
      }
    if (next == nullptr) return nullptr;
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(node);
}

std::string GameObject::Path() const {
  return parent_ == nullptr ? name_ : parent_->Path() + "/" + name_;
}

void GameObject::Destroy() {
  if (destroyPending_) return;
  destroyPending_ = true;
  for (auto* child : children_) child->Destroy();
}

void GameObject::DestroyNow() {
  // Children finish before their parent, and within one object every component is disabled before
  // the first one is destroyed.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->DestroyNow();
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->DoDisable();
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->DoDestroy();
}

}  // namespace engine
