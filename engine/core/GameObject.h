/*
 * Declares the scene node, which owns its components but not its neighbours in the tree. World
 * owns the nodes, so parent and child links are plain pointers that have to be cut before a node
 * is freed. AddComponent builds a component and hands it to Attach, and the lookups walk the same
 * list in the order of adding.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"

namespace engine {

class World;

// A named node of the scene: active flag, parent, children, components.
class GameObject {
 public:
  GameObject(World& world, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] World& world() const { return *world_; }

  [[nodiscard]] bool activeSelf() const { return activeSelf_; }
  [[nodiscard]] bool activeInHierarchy() const;
  void SetActive(bool value);

  [[nodiscard]] GameObject* parent() const { return parent_; }
  [[nodiscard]] const std::vector<GameObject*>& children() const { return children_; }
  // Moves this object under another (nullptr: to the roots); it keeps its own active flag.
  void SetParent(GameObject* parent);
  [[nodiscard]] int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // Path below this object, "A/B/C".
  [[nodiscard]] GameObject* Find(std::string_view path) const;
  [[nodiscard]] std::string Path() const;

  // The component lives on the heap, so the returned reference stays good when the list grows. On
  // an active object its awake and enable hooks have already run when this returns.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *made;
    Attach(std::move(made));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  // Depth first, starting with this object. Inactive objects are searched too, unlike in
  // World::FindComponents.
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : children_)
      if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Marks the object (and its children) to be destroyed at the end of the frame.
  void Destroy();
  // True from the call to Destroy on, while the object still exists and waits for World to free
  // it.
  [[nodiscard]] bool destroyed() const { return destroyPending_; }

 private:
  friend class World;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);
  void PropagateActive(bool nowActive);
  void DestroyNow();

  World* world_;
  std::string name_;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  GameObject* parent_ = nullptr;
  // Not owned; the order is the sibling order that SetSiblingIndex changes.
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Defined here because the body needs the complete GameObject, and this header already includes
// Component.h.
template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace engine
