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
  if (!bus->m_listeners.contains(typeid(ref))) return false;
  bus->m_queueEvent.push_back(std::move(evt));
  return true;
}

void CEventManager::Add(std::type_index type, ListenerId id, Wrapper wrapper) {
  if (Has(id)) return;
  Registered reg{std::move(id), std::make_shared<Wrapper>(std::move(wrapper))};
  m_listenerLookup.push_back(reg);
  m_listeners[type].push_back(std::move(reg));
}

void CEventManager::Remove(std::type_index type, const ListenerId& id) {
  if (!Has(id)) return;
  if (const auto it = m_listeners.find(type); it != m_listeners.end()) {
    std::erase_if(it->second, [&](const Registered& r) { return r.id == id; });
    if (it->second.empty()) m_listeners.erase(it);
  }
  std::erase_if(m_listenerLookup, [&](const Registered& r) { return r.id == id; });
}

bool CEventManager::Has(const ListenerId& id) const {
  return std::any_of(m_listenerLookup.begin(), m_listenerLookup.end(),
                     [&](const Registered& r) { return r.id == id; });
}

void CEventManager::Update() { DeliverQueuedEvents(world().DeltaTime()); }

void CEventManager::DeliverQueuedEvents(float frameDuration) {
  float elapsed = 0.0f;
  while (!m_queueEvent.empty() && (!m_limitQueueProcessing || !(elapsed > m_queueProcessTime))) {
    const std::unique_ptr<CEvent> evt = std::move(m_queueEvent.front());
    m_queueEvent.pop_front();
    const CEvent& ref = *evt;
    if (const auto it = m_listeners.find(typeid(ref)); it != m_listeners.end()) {
      // A copy: listeners added while delivering miss this event, removed ones still get it.
      const std::vector<Registered> listeners = it->second;
      for (const Registered& r : listeners) (*r.wrapper)(*evt);
    }
    if (m_limitQueueProcessing) elapsed += frameDuration;
  }
}
