#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"

// Readable class name of T, for the singleton's warnings.
template <class T>
std::string_view TypeNameOf() {
  constexpr std::string_view fn = __PRETTY_FUNCTION__;
  constexpr std::string_view marker = "T = ";
  const auto start = fn.find(marker) + marker.size();
  const auto end = fn.find_first_of(";]", start);
  return fn.substr(start, end - start);
}

// Base of every long-lived manager: one instance per class in the current world, found among the loaded
// objects or created on first use, kept across scene loads, and none once the application is quitting.
template <class T>
class CSingleton : public engine::Component {
 public:
  static T* Instance() {
    Slot& slot = GetSlot();
    const std::lock_guard lock(slot.padlock);
    engine::World& world = engine::World::Require();
    if (world.IsTearingDown()) return slot.instance;  // nothing new is made while the world goes away
    if (slot.isQuitting) {
      engine::Log().warn("[Singleton] Cancel creating '{}' , application is closing.", TypeNameOf<T>());
      return nullptr;
    }
    if (slot.instance == nullptr) {
      const auto found = world.FindComponents<T>();
      if (found.size() > 1) engine::Log().warn("[Singleton] More than 1 {} in the game", TypeNameOf<T>());
      if (!found.empty()) {
        slot.instance = found.front();
      } else {
        engine::GameObject& obj = world.CreateObject("(singleton)" + std::string(TypeNameOf<T>()));
        world.DontDestroyOnLoad(obj);
        slot.instance = &obj.AddComponent<T>();
      }
    }
    return slot.instance;
  }

  static bool IsQuitting() { return GetSlot().isQuitting; }

 protected:
  void OnApplicationQuit() override { GetSlot().isQuitting = true; }
  // Derived managers that override OnDestroy call this, so a destroyed instance is never handed out.
  void OnDestroy() override {
    Slot& slot = GetSlot();
    if (slot.instance == static_cast<const void*>(this)) slot.instance = nullptr;
  }

 private:
  struct Slot {
    T* instance = nullptr;
    bool isQuitting = false;
    std::recursive_mutex padlock;
  };
  static Slot& GetSlot() { return engine::WorldStatic<Slot>(); }
};
