#pragma once

#include <memory>
#include <utility>

#include "engine/core/World.h"

namespace engine {

// Holds the implementation of a replaceable service inside a world: the headless default `Default` is made on
// first use, and a backend or a test can install its own in its place.
template <class Service, class Default = Service>
class ServiceSlot {
 public:
  static Service& Of(World& world) {
    auto& slot = world.Static<ServiceSlot>();
    if (!slot.instance_) slot.instance_ = std::make_unique<Default>();
    return *slot.instance_;
  }
  static Service& Current() { return Of(World::Require()); }
  // Replaces the world's service; returns the new one.
  template <class Impl>
  static Impl& Install(World& world, std::unique_ptr<Impl> impl) {
    Impl& ref = *impl;
    world.Static<ServiceSlot>().instance_ = std::move(impl);
    return ref;
  }

 private:
  std::unique_ptr<Service> instance_;
};

}  // namespace engine
