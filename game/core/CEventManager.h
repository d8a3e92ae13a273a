#pragma once

#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/core/CEvent.h"
#include "game/core/CSingleton.h"

// The event bus: events queue up and reach, on the next frame, every listener of their exact class in
// registration order. An event of a class nobody listens to is dropped when queued.
class CEventManager final : public CSingleton<CEventManager> {
 public:
  // A listener is identified by its owner and its handler: two values built from the same pair are equal.
  struct ListenerId {
    const void* owner = nullptr;
    std::type_index handlerType = typeid(void);
    std::string handlerBytes;
    bool operator==(const ListenerId&) const = default;
  };

  bool m_limitQueueProcessing = false;
  float m_queueProcessTime = 0.0f;

  // Returns whether the event was queued (false when nobody listens to its class or the bus is closing).
  static bool QueueEvent(std::unique_ptr<CEvent> evt);
  template <class E, class... Args>
  static bool Queue(Args&&... args) {
    return QueueEvent(std::make_unique<E>(std::forward<Args>(args)...));
  }

  template <class T, class Owner>
  static void AddListener(Owner* owner, void (Owner::*handler)(const T&)) {
    CEventManager* bus = Live();
    if (bus == nullptr) return;
    bus->Add(typeid(T), MakeId(owner, handler), [owner, handler](const CEvent& e) {
      (owner->*handler)(static_cast<const T&>(e));
    });
  }
  template <class T, class Owner>
  static void RemoveListener(Owner* owner, void (Owner::*handler)(const T&)) {
    CEventManager* bus = Live();
    if (bus == nullptr) return;
    bus->Remove(typeid(T), MakeId(owner, handler));
  }
  template <class T, class Owner>
  static bool HasListener(Owner* owner, void (Owner::*handler)(const T&)) {
    CEventManager* bus = Live();
    return bus != nullptr && bus->Has(MakeId(owner, handler));
  }

  // Runs one frame's delivery; the frame loop calls it through Update.
  void DeliverQueuedEvents(float frameDuration);
  [[nodiscard]] size_t QueuedCount() const { return m_queueEvent.size(); }

 protected:
  void Update() override;

 private:
  using Wrapper = std::function<void(const CEvent&)>;
  struct Registered {
    ListenerId id;
    Wrapper wrapper;
  };
  // Lists are replaced, never changed in place, so a delivery keeps the list it started with.
  using ListenerList = std::shared_ptr<const std::vector<Registered>>;

  template <class Owner, class Handler>
  static ListenerId MakeId(Owner* owner, Handler handler) {
    ListenerId id{static_cast<const void*>(owner), typeid(Handler), std::string(sizeof handler, '\0')};
    std::memcpy(id.handlerBytes.data(), &handler, sizeof handler);
    return id;
  }
  static CEventManager* Live();  // the bus, or null once it is closing

  void Add(std::type_index type, ListenerId id, Wrapper wrapper);
  void Remove(std::type_index type, const ListenerId& id);
  [[nodiscard]] bool Has(const ListenerId& id) const;

  std::deque<std::unique_ptr<CEvent>> m_queueEvent;
  std::unordered_map<std::type_index, ListenerList> m_listeners;
  std::vector<ListenerId> m_listenerLookup;  // the registered identities; small, so a flat list
};
