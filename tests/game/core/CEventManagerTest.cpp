/*
 * Tests the event bus: listeners register an owner and a handler for an event class, events are
 * queued, and a world tick delivers them. Queueing returns whether the event was accepted, which
 * needs a listener at that moment. Handlers write to a shared log, so its order shows the order of
 * delivery. Further tests cover the limit on events per frame and the life of the single bus
 * object across scene loads and quitting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/CEventManager.h"
#include "game/core/events/AllEvents.h"

namespace {

// Each handler writes its tag and the event's value. The log pointer starts null, so Make has to
// set it before an event is delivered.
struct Listener : engine::Component {
  std::vector<std::string>* log = nullptr;
  std::string tag;
  void OnAdd(const CEventPlayer_AddGem& e) { log->push_back(tag + ":gem" + std::to_string(e.m_GemValue)); }
  void OnFame(const CEventPlayer_AddFame& e) { log->push_back(tag + ":fame" + std::to_string(e.m_FameValue)); }
  // Queues a second event during delivery, to show whether it still arrives in the same frame.
  void OnGemThenFame(const CEventPlayer_AddGem& e) {
    log->push_back(tag + ":gem" + std::to_string(e.m_GemValue));
    CEventManager::Queue<CEventPlayer_AddFame>(e.m_GemValue * 10, false);
  }
  // Unregisters during its own call, which the bus must survive while it goes through its
  // listeners.
  void OnOnce(const CEventPlayer_SetGem& e) {
    log->push_back(tag + ":once" + std::to_string(e.m_GemValue));
    CEventManager::RemoveListener(this, &Listener::OnOnce);
  }
};

class EventBusTest : public ::testing::Test {
 protected:
  engine::World world;
  std::vector<std::string> log;
  Listener& Make(const std::string& tag) {
    auto& l = world.CreateObject(tag).AddComponent<Listener>();
    l.log = &log;
    l.tag = tag;
    return l;
  }
  // The limit tests count on this step of 1/60 s when they work out events per frame.
  void Frame() { world.Tick(1.0f / 60); }
};

TEST_F(EventBusTest, DeliversNextFrameInRegistrationOrderToExactClass) {
  auto& a = Make("a");
  auto& b = Make("b");
  // b registers first although a was created first, so the expected log tells registration order
  // from creation order.
  CEventManager::AddListener(&b, &Listener::OnAdd);
  CEventManager::AddListener(&a, &Listener::OnAdd);
  CEventManager::AddListener(&a, &Listener::OnAdd);  // same owner and handler: one registration
  EXPECT_TRUE(CEventManager::Queue<CEventPlayer_AddGem>(3, false));
  EXPECT_TRUE(log.empty());
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"b:gem3", "a:gem3"}));
  EXPECT_TRUE(CEventManager::HasListener(&a, &Listener::OnAdd));
  EXPECT_FALSE(CEventManager::HasListener(&a, &Listener::OnFame));
}

TEST_F(EventBusTest, EventWithoutListenerIsDroppedAtQueueTime) {
  auto& a = Make("a");
  // False means that the event was not stored, so there is nothing for the later listener to
  // receive.
  EXPECT_FALSE(CEventManager::Queue<CEventPlayer_AddFame>(1, false));
  CEventManager::AddListener(&a, &Listener::OnFame);  // registering later in the frame does not revive it
  Frame();
  EXPECT_TRUE(log.empty());
}

TEST_F(EventBusTest, RemovingTheLastListenerSkipsQueuedEventsAndDropsNewOnes) {
  auto& a = Make("a");
  CEventManager::AddListener(&a, &Listener::OnAdd);
  // Accepted, as the listener still exists here. By the time of delivery it is gone and the event
  // is skipped, while the second event is already refused on queueing.
  CEventManager::Queue<CEventPlayer_AddGem>(1, false);
  CEventManager::RemoveListener(&a, &Listener::OnAdd);
  CEventManager::RemoveListener(&a, &Listener::OnFame);  // never added: nothing happens
  EXPECT_FALSE(CEventManager::Queue<CEventPlayer_AddGem>(2, false));
  Frame();
  EXPECT_TRUE(log.empty());
}

TEST_F(EventBusTest, HandlerQueuedEventsArriveSameFrameAndOneShotsRemoveThemselves) {
  auto& a = Make("a");
  CEventManager::AddListener(&a, &Listener::OnGemThenFame);
  CEventManager::AddListener(&a, &Listener::OnFame);
  CEventManager::AddListener(&a, &Listener::OnOnce);
  // The gem handler adds fame 20 behind the waiting SetGem, so the order is gem2, once7, fame20,
  // all in one frame.
  CEventManager::Queue<CEventPlayer_AddGem>(2, false);
  CEventManager::Queue<CEventPlayer_SetGem>(7);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"a:gem2", "a:once7", "a:fame20"}));
  // Refused because OnOnce removed itself and was the sole listener for this class.
  EXPECT_FALSE(CEventManager::Queue<CEventPlayer_SetGem>(8));
}

TEST_F(EventBusTest, LimitedDeliverySpreadsTheQueueOverFrames) {
  auto& a = Make("a");
  CEventManager::AddListener(&a, &Listener::OnAdd);
  CEventManager* bus = CEventManager::Instance();
  bus->m_limitQueueProcessing = true;
  bus->m_queueProcessTime = 0.02f;  // floor(0.02 / (1/60)) + 1 = 2 events a frame
  // Five events at two a frame need three frames: 0 and 1, then 2 and 3, then 4. What is left over
  // keeps its order.
  for (int i = 0; i < 5; ++i) CEventManager::Queue<CEventPlayer_AddGem>(i, false);
  Frame();
  EXPECT_EQ(log.size(), 2u);
  Frame();
  EXPECT_EQ(log.size(), 4u);
  Frame();
  EXPECT_EQ(log.back(), "a:gem4");
}

TEST_F(EventBusTest, ALimitBelowOneFrameStillDeliversOneEventAFrame) {
  auto& a = Make("a");
  CEventManager::AddListener(&a, &Listener::OnAdd);
  CEventManager* bus = CEventManager::Instance();
  bus->m_limitQueueProcessing = true;
  // The formula floor(limit * 60) + 1 gives 1 for 0 and for 0.01, but -59 for -1, so the count
  // needs a lower bound of one or the queue would stand still. Two frames empty the queue before
  // the next limit is tried.
  for (const float limit : {0.0f, 0.01f, -1.0f}) {
    log.clear();
    bus->m_queueProcessTime = limit;
    for (int i = 0; i < 2; ++i) CEventManager::Queue<CEventPlayer_AddGem>(i, false);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a:gem0"})) << "limit " << limit;
    Frame();
    EXPECT_EQ(log.size(), 2u) << "limit " << limit;
  }
}

TEST_F(EventBusTest, SingletonIsFoundOrCreatedAndRefusedAfterQuit) {
  engine::GameObject& placed = world.CreateObject("Bus");
  // A bus already placed in the world is adopted; no second one is created beside it.
  auto& mine = placed.AddComponent<CEventManager>();
  EXPECT_EQ(CEventManager::Instance(), &mine);
  world.Quit();
  // Capture starts before the call that logs. After quitting, Instance returns null and queueing
  // has to cope with that by returning false.
  engine::LogCapture capture;
  EXPECT_EQ(CEventManager::Instance(), nullptr);
  EXPECT_TRUE(capture.Contains("[Singleton] Cancel creating 'CEventManager' , application is closing."));
  EXPECT_FALSE(CEventManager::Queue<CEventPlayer_AddGem>(1, false));
}

TEST_F(EventBusTest, SingletonMadeOnFirstUseSurvivesSceneLoads) {
  world.RegisterScene("Start", [](engine::World&) {});
  CEventManager* bus = CEventManager::Instance();
  ASSERT_NE(bus, nullptr);
  EXPECT_EQ(bus->gameObject().name(), "(singleton)CEventManager");
  // A scene load destroys the ordinary objects, so the same pointer afterwards shows that the bus
  // was kept and not created again.
  world.LoadScene("Start");
  Frame();
  EXPECT_EQ(CEventManager::Instance(), bus);
}

}  // namespace
