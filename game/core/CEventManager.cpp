/*
 * Holds queued events and hands each one to the listeners registered for its class. QueueEvent
 * drops an event without listeners, Update drains the queue, and Add and Remove swap in a new list
 * for a class rather than editing the one a delivery may be walking.
 */
#include "game/core/CEventManager.h"

#include <algorithm>

CEventManager* CEventManager::Live() {
  if (IsQuitting()) return nullptr;
  return Instance();
}

bool CEventManager::QueueEvent(std::unique_ptr<CEvent> evt) {
  CEventManager* bus = Live();
  if (bus == nullptr || !evt) return false;
  const CEvent& ref = *evt;
  // The reference makes typeid see the event's dynamic class, which must equal the class used in
  // AddListener; a base class does not match.
  if (!bus->m_listeners.contains(typeid(ref))) return false;
  bus->m_queueEvent.push_back(std::move(evt));
  return true;
}

void CEventManager::Add(std::type_index type, ListenerId id, Wrapper wrapper) {
  if (Has(id)) return;
  m_listenerLookup.push_back(id);
  ListenerList& list = m_listeners[type];
  auto grown = list ? std::make_shared<std::vector<Registered>>(*list) : std::make_shared<std::vector<Registered>>();
  grown->push_back(Registered{std::move(id), std::move(wrapper)});
  list = std::move(grown);
}

void CEventManager::Remove(std::type_index type, const ListenerId& id) {
  if (!Has(id)) return;
  if (const auto it = m_listeners.find(type); it != m_listeners.end()) {
    auto shrunk = std::make_shared<std::vector<Registered>>(*it->second);
    std::erase_if(*shrunk, [&](const Registered& r) { return r.id == id; });
    // An emptied list is removed with its key, because QueueEvent takes the key's presence to mean
    // that somebody listens.
    if (shrunk->empty()) m_listeners.erase(it);
    else it->second = std::move(shrunk);
  }
  std::erase(m_listenerLookup, id);
}

bool CEventManager::Has(const ListenerId& id) const {
  return std::find(m_listenerLookup.begin(), m_listenerLookup.end(), id) != m_listenerLookup.end();
}

void CEventManager::Update() { DeliverQueuedEvents(world().DeltaTime()); }

void CEventManager::DeliverQueuedEvents(float frameDuration) {
  float elapsed = 0.0f;
  bool first = true;  // the first event of a frame goes out whatever the limit, even a negative one
  while (!m_queueEvent.empty() && (!m_limitQueueProcessing || first || !(elapsed > m_queueProcessTime))) {
    first = false;
    // The event leaves the queue before its handlers run, so they may queue more; those join the
    // end of this same loop.
    const std::unique_ptr<CEvent> evt = std::move(m_queueEvent.front());
    m_queueEvent.pop_front();
    const CEvent& ref = *evt;
    if (const auto it = m_listeners.find(typeid(ref)); it != m_listeners.end()) {
      // The list as it was: listeners added while delivering miss this event, removed ones still get it.
      const ListenerList listeners = it->second;
      for (const Registered& r : *listeners) r.wrapper(*evt);
    }
    // Each event costs one whole frame time: with a limit of 0.05 and frames of 0.02, three events
    // go out.
    if (m_limitQueueProcessing) elapsed += frameDuration;
  }
}
