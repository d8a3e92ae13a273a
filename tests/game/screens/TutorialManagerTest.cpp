/*
 * Runs tutorials made of bare steps and checks when they start, what moves them on, where they
 * resume and what finishing them changes. The fixture wires a TutorialManager and its
 * TutorialSubGroup steps by hand, then starts them with the event that reports the backend data as
 * loaded. From there a button, a game event or a timer ends the current step, and the manager
 * records the progress in the player data and shows the next one. Player data, game instance and
 * analytics are shared by the managers of a test, so a second manager sees what the first one left
 * behind. Whatever a step needs has to be set between building the tutorial and the moment that
 * step shows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/services/Analytics.h"
#include "engine/services/RecordingAnalyticsSink.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/core/CGameManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/AllEvents.h"
#include "game/player/CPlayerData.h"
#include "game/player/CSaveLoad.h"
#include "game/screens/TutorialManager.h"
#include "game/screens/TutorialSubGroup.h"
#include "tests/game/support/GameWorld.h"

namespace {

// Collects the flag of every finish event, so a test can check that exactly one was sent and what
// it said.
struct Heard : engine::Component {
  std::vector<bool> finished;
  void OnEnable() override { CEventManager::AddListener(this, &Heard::OnFinished); }
  void OnDisable() override { CEventManager::RemoveListener(this, &Heard::OnFinished); }
  void OnFinished(const CEventPlayer_TutorialFinished& e) { finished.push_back(e.m_IsFinished); }
};

// A tutorial of `steps` bare steps on a canvas, with two hidden interface parts, as a scene builder would wire it.
class TutorialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameInstance::Instance();
    CGameManager::Instance();
    engine::Analytics::Of(g.world).AddSink(analytics);
    heard = &g.world.CreateObject("Heard").AddComponent<Heard>();
    canvas = &engine::Canvas::Create(g.world, "Canvas").gameObject();
    for (int i = 0; i < 2; ++i) hidden.push_back(&g.world.CreateObject("Hidden" + std::to_string(i), canvas));
    g.Seconds(0.6);  // the start-up load, and the half second after which the game saves
    GameInstance::S().m_CanStartLoadingScreen = true;
  }

  // Wires a manager completely before any frame runs. The overlay is switched off before the steps
  // are added beneath it, so nothing is visible until the manager starts. The steps get no number
  // here: their place in m_SubGroupList decides it, and Shown relies on the m_SubGroupIndex that
  // follows from it.
  TutorialManager& Build(int steps, int tutorialIndex = 0) {
    auto& root = g.world.CreateObject("Tutorial" + std::to_string(tutorialIndex), canvas);
    root.AddComponent<engine::RectTransform>();
    auto& manager = root.AddComponent<TutorialManager>();
    manager.m_TutorialIndex = tutorialIndex;
    manager.m_ScreenGroup = &g.world.CreateObject("Overlay", &root);
    manager.m_ScreenGroup->AddComponent<engine::RectTransform>();
    manager.m_ScreenGroup->SetActive(false);
    manager.m_HiddenObjectList = hidden;
    for (int i = 0; i < steps; ++i) {
      auto& step = g.world.CreateObject("Step" + std::to_string(i), manager.m_ScreenGroup);
      step.AddComponent<engine::RectTransform>();
      manager.m_SubGroupList.push_back(&step.AddComponent<TutorialSubGroup>());
    }
    return manager;
  }
  TutorialSubGroup& Step(TutorialManager& m, int i) { return *m.m_SubGroupList[static_cast<size_t>(i)]; }
  // Returns the index of the step being shown, or -1 when there is none. It also fails the test if
  // more than one step is shown, so each use checks that rule as well.
  static int Shown(const TutorialManager& m) {
    int shown = -1;
    for (const TutorialSubGroup* s : m.m_SubGroupList)
      if (s->IsShown()) {
        EXPECT_EQ(shown, -1) << "two steps shown at once";
        shown = s->m_SubGroupIndex;
      }
    return shown;
  }
  // Reports the backend data as loaded, the usual start signal here, and gives the managers time
  // to act on it.
  void BackendLoaded() {
    CEventManager::Queue<CServerEvent_FinishBackendDataLoading>();
    g.Seconds(0.2);
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& e : analytics->events()) n += e.name == name ? 1 : 0;
    return n;
  }

  GameWorld g;
  // Shared with the world's analytics, which gets it as a sink in SetUp, so the tests can read the
  // events back from here.
  std::shared_ptr<engine::RecordingAnalyticsSink> analytics = std::make_shared<engine::RecordingAnalyticsSink>();
  Heard* heard = nullptr;
  engine::GameObject* canvas = nullptr;
  // Plain pointers to objects that live in g.world. Build gives the same two to every manager, so
  // managers in one test hide and uncover the same parts.
  std::vector<engine::GameObject*> hidden;
};

TEST_F(TutorialTest, AFreshPlayerGetsDefaultDataAndTheFirstStepOnceTheBackendDataHasLoaded) {
  CPlayerData::SetPlayerName("Left Over");  // not a new player's: the tutorial start replaces it
  GameInstance::S().m_OfflineTimeToEvaluate = 5000.0;
  TutorialManager& m = Build(3);
  g.Frame();
  // Building the tutorial is not enough to start it: a frame without the event shows no step.
  EXPECT_EQ(Shown(m), -1);
  BackendLoaded();
  EXPECT_TRUE(m.m_HasInit);
  EXPECT_EQ(Shown(m), 0);
  EXPECT_TRUE(m.m_ScreenGroup->activeSelf());
  EXPECT_EQ(CPlayerData::PlayerName(), "PlayerName");
  EXPECT_EQ(GameInstance::S().m_OfflineTimeToEvaluate, 0.0);
  for (const auto* h : hidden) EXPECT_FALSE(h->activeSelf());
  // The event's name carries the tutorial's index and then the step's, here tutorial 0 and step 0.
  EXPECT_EQ(Count("StartTutorial0_0"), 1);
}

// Gems granted by the server (or a restored cloud copy) before the first step are kept, not reset to a new
// player's data.
TEST_F(TutorialTest, AFirstStepPlayerKeepsWhatTheServerGave) {
  auto& player = CPlayerData::S();
  player.m_GemAmount = 50;
  // The list is given its size first, so that writing to index 62 is within bounds.
  player.m_CardCollectedList.assign(2600, 0);
  player.m_CardCollectedList[62] = 3;
  TutorialManager& m = Build(3);
  BackendLoaded();
  EXPECT_EQ(Shown(m), 0);
  EXPECT_EQ(player.m_GemAmount, 50);
  EXPECT_EQ(player.m_CardCollectedList[62], 3);
}

TEST_F(TutorialTest, WithoutBackendDataTheTutorialStartsWhenTheLoadingScreenIsGoneAndOnlyOnce) {
  TutorialManager& m = Build(3);
  CEventManager::Queue<CEventPlayer_FinishHideLoadingScreen>();
  g.Seconds(0.2);
  EXPECT_EQ(Shown(m), 0);
  // The step is showing, but m_HasInit is set only by the backend data. That is why the data, when
  // it arrives later, starts this manager a second time.
  EXPECT_FALSE(m.m_HasInit);

  // It has the same tutorial index as the first manager, so both add to the same analytics count:
  // one start so far, then one more for each of them when the backend data arrives, which makes 3.
  TutorialManager& other = Build(3, 0);
  BackendLoaded();  // first the backend data: the loading screen's end then starts nothing more
  CEventManager::Queue<CEventPlayer_FinishHideLoadingScreen>();
  g.Seconds(0.2);
  EXPECT_EQ(Shown(other), 0);
  EXPECT_EQ(Count("StartTutorial0_0"), 3);  // the first manager started twice (both signals), the second once
}

TEST_F(TutorialTest, AButtonMovesOnSavesTheStepAndUncoversWhatTheStepNames) {
  TutorialManager& m = Build(3);
  Step(m, 0).m_UnhideObjectIndex = {1, 7};  // 7 names nothing: passed over
  BackendLoaded();
  // Any save written earlier is removed, so that a file found below can only come from this step
  // change.
  std::filesystem::remove(CSaveLoad::MainFilePath());
  Step(m, 0).OnPressGoNextButton(true);
  Step(m, 0).OnPressGoNextButton(true);  // a second tap on a step already left does nothing
  EXPECT_EQ(Shown(m), 1);
  EXPECT_EQ(CPlayerData::S().m_TutorialSubgroupIndex, 1);
  EXPECT_TRUE(std::filesystem::exists(CSaveLoad::MainFilePath()));  // saved locally at the step
  EXPECT_FALSE(hidden[0]->activeSelf());
  EXPECT_TRUE(hidden[1]->activeSelf());
  // The exact list also proves that the second tap sent nothing, and that the end of a step is
  // reported before the start of the next.
  EXPECT_EQ(analytics->Names(), (std::vector<std::string>{"StartTutorial0_0", "EndTutorial0_0", "StartTutorial0_1"}));
}

TEST_F(TutorialTest, EachGameEventMovesOnOnlyTheShownStepWaitingForIt) {
  using Flag = bool TutorialSubGroup::*;
  // Pairs the flag that makes a step wait with the event that should end the wait. The flag is a
  // pointer to a member, so the loops below can set and test every kind of step with the same
  // code.
  struct Case {
    Flag flag;
    void (*queue)();
  };
  const Case cases[] = {
      {&TutorialSubGroup::m_GoNextAfterSelectPack, [] { CEventManager::Queue<CEventPlayer_OnSelectCardPack>(); }},
      {&TutorialSubGroup::m_GoNextAfterBuyPack, [] { CEventManager::Queue<CEventPlayer_OnBuyCardPack>(); }},
      {&TutorialSubGroup::m_GoNextAfterFinishOpenPack, [] { CEventManager::Queue<CEventPlayer_OnFinishGetNewCard>(); }},
      {&TutorialSubGroup::m_GoNextAfterCloseNameScreen,
       [] { CEventManager::Queue<CEventPlayer_OnCloseRenameShopScreen>(); }},
      {&TutorialSubGroup::m_GoNextAfterFinalizeCardPack,
       [] { CEventManager::Queue<CEventPlayer_ShowFinalizeCardOpened>(); }},
      {&TutorialSubGroup::m_GoNextAfterOpenTradeScreen, [] { CEventManager::Queue<CEventPlayer_OnGoTradeScreen>(); }},
      {&TutorialSubGroup::m_GoNextAfterSelectTradeCard, [] { CEventManager::Queue<CEventPlayer_OnSelectTradeCard>(); }},
  };
  const int n = static_cast<int>(std::size(cases));
  // Step i waits for event i; the step after it waits for the same event, so one event moves exactly one step.
  TutorialManager& m = Build(2 * n + 1);
  // Steps 2i and 2i + 1 both wait for event i. With seven events that makes fourteen steps, and
  // the extra last one gives the final event somewhere to go.
  for (int i = 0; i < n; ++i) {
    Step(m, 2 * i).*cases[i].flag = true;
    Step(m, 2 * i + 1).*cases[i].flag = true;
  }
  BackendLoaded();
  for (int i = 0; i < n; ++i) {
    // Takes the next event in the table, and the first one again after the last. For i = 0, the
    // buy event leaves step 0 in place, the first select event leads to step 1 and the second to
    // step 2, where i = 1 begins.
    const Case& other = cases[(i + 1) % n];
    other.queue();  // another step's event: nothing
    g.Frame();
    ASSERT_EQ(Shown(m), 2 * i) << "case " << i;
    cases[i].queue();
    g.Frame();
    ASSERT_EQ(Shown(m), 2 * i + 1) << "case " << i;
    cases[i].queue();
    g.Frame();
    ASSERT_EQ(Shown(m), 2 * i + 2) << "case " << i;
  }
}

TEST_F(TutorialTest, ATimedStepMovesOnByItselfAfterItsTime) {
  TutorialManager& m = Build(2);
  Step(m, 0).m_GoNextAfterTime = 2.0f;
  BackendLoaded();
  // The two waits place the checks on either side of the two-second limit.
  g.Seconds(1.9);
  EXPECT_EQ(Shown(m), 0);
  g.Seconds(0.2);
  EXPECT_EQ(Shown(m), 1);
  g.Seconds(30);
  EXPECT_EQ(Shown(m), 1);  // -1: never by itself
}

TEST_F(TutorialTest, ResumeRulesBringALeaverBackToWhereTheStepCanBeDoneAgain) {
  struct Case {
    int index, step;
    BigNumberValue coins;
    int energy;
    int wantStep;
    BigNumberValue wantCoins;
    int wantEnergy;
  };
  using N = ENumberNotation;
  // Steps 6, 9 and 14 go back to 5, while 15 stays where it is. On the way back, coins below 50
  // are raised to 50 and energy below 5 to 5: 10 coins and 2 energy become 50 and 5. In the third
  // row the number 2 is smaller than 50 but counts thousands, so the comparison has to respect the
  // notation. A player already at step 5 gets no top-up, even with nothing left.
  const Case cases[] = {
      {0, 9, {N::None, 10.0f}, 2, 5, {N::None, 50.0f}, 5},    // pack steps: the pack can be bought again
      {0, 6, {N::None, 60.0f}, 5, 5, {N::None, 60.0f}, 5},    // enough coins and energy stay
      {0, 14, {N::K, 2.0f}, 4, 5, {N::K, 2.0f}, 5},           // thousands are not below 50
      {0, 19, {N::None, 0.0f}, 0, 18, {N::None, 0.0f}, 0},    // the trade step goes back one
      {0, 5, {N::None, 0.0f}, 0, 5, {N::None, 0.0f}, 0},
      {0, 15, {N::None, 0.0f}, 0, 15, {N::None, 0.0f}, 0},
      {1, 9, {N::None, 0.0f}, 0, 9, {N::None, 0.0f}, 0},      // only the first tutorial
  };
  for (const Case& c : cases) {
    auto& player = CPlayerData::S();
    player.m_TutorialIndex = c.index;
    player.m_TutorialSubgroupIndex = c.step;
    // A player whose index is past 0 has finished the first tutorial, so the two values are kept
    // consistent.
    player.m_HasFinishedTutorial = c.index > 0;
    // The coins are set through an event, so the frame below must run before the manager is built
    // and reads them.
    CEventManager::Queue<CEventPlayer_SetCoin>(c.coins);
    player.m_EnergyPoint = c.energy;
    g.Frame();
    // 22 steps are enough for every index in the table, so no case is changed by the limit to the
    // last step.
    TutorialManager& m = Build(22, c.index);
    BackendLoaded();
    EXPECT_EQ(player.m_TutorialSubgroupIndex, c.wantStep) << c.step;
    EXPECT_EQ(player.m_CoinValue, c.wantCoins) << c.step;
    EXPECT_EQ(player.m_EnergyPoint, c.wantEnergy) << c.step;
    EXPECT_EQ(Shown(m), c.wantStep) << c.step;
    // Otherwise this manager would hear the next case's start signal too and work on the same
    // player data.
    m.gameObject().SetActive(false);  // the next case builds its own
  }
}

TEST_F(TutorialTest, FinishingTheFirstTutorialIsFinalAndTellsEveryone) {
  TutorialManager& m = Build(2);
  BackendLoaded();
  CPlayerData::S().m_GlobalPointCached = 12;
  Step(m, 0).OnPressGoNextButton(true);
  Step(m, 1).OnPressGoNextButton(true);
  g.Frame();
  const auto& player = CPlayerData::S();
  EXPECT_TRUE(player.m_HasFinishedTutorial);
  // The player's index moves on to the next tutorial and the step count starts again at 0.
  EXPECT_EQ(player.m_TutorialIndex, 1);
  EXPECT_EQ(player.m_TutorialSubgroupIndex, 0);
  // The finish is also written to the preferences, apart from the player data.
  EXPECT_EQ(engine::Prefs::Current().GetInt("HasFinishedTutorial"), 1);
  EXPECT_TRUE(GameInstance::S().m_NewlyFinishedTutorial);
  EXPECT_EQ(heard->finished, std::vector<bool>{true});
  EXPECT_TRUE(m.m_HasFinishedTutorial);
  EXPECT_FALSE(m.m_ScreenGroup->activeSelf());
  EXPECT_EQ(Count("TutorialFinished"), 1);
  EXPECT_EQ(Shown(m), -1);

  m.GoNextGroup(0, {});  // a late step of a finished tutorial does nothing
  EXPECT_EQ(Shown(m), -1);
  TutorialManager& again = Build(2);  // the next scene: the player's index is past this tutorial
  BackendLoaded();
  // The new manager is for tutorial 0 while the player is at 1, so the start signal leaves it
  // hidden.
  EXPECT_EQ(Shown(again), -1);
  EXPECT_FALSE(again.m_ScreenGroup->activeSelf());
}

TEST_F(TutorialTest, FinishingStartsTheLinkedTutorialAndEndsTheOneToHide) {
  TutorialManager& first = Build(1);
  // It has index 0 like the first tutorial, so the same signal starts both, and it is still at its
  // first step when the other one finishes.
  TutorialManager& side = Build(2, 0);
  side.m_IsMainMenuTutorial = false;
  TutorialManager& next = Build(1, 1);
  first.m_LinkToNextTutorialAfterFinish = &next;
  first.m_HideTutorialAfterFinish = &side;
  BackendLoaded();
  EXPECT_EQ(Shown(side), 0);
  // The first tutorial has a single step, so this press finishes it. That ends the side tutorial
  // although its own steps were never completed.
  Step(first, 0).OnPressGoNextButton(false);
  EXPECT_TRUE(side.m_HasFinishedTutorial);
  EXPECT_EQ(Shown(next), 0);  // the player's index became 1: the linked tutorial runs
}

TEST_F(TutorialTest, AStepIndexPastTheListResumesAtTheLastStep) {
  // 40 is far beyond a list of three, so the index is limited to the last step, 2, instead of
  // leaving the player without one.
  CPlayerData::S().m_TutorialSubgroupIndex = 40;
  TutorialManager& m = Build(3);
  BackendLoaded();
  EXPECT_EQ(Shown(m), 2);
}

TEST_F(TutorialTest, ThePointerGoesToItsTargetAndStaysOrKeepsThePlace) {
  auto& target = g.world.CreateObject("Target", canvas);
  auto& targetRect = target.AddComponent<engine::RectTransform>();
  targetRect.SetAnchoredPosition({300.0f, -500.0f});
  TutorialManager& m = Build(2);
  for (int i = 0; i < 2; ++i) {
    auto& pointer = g.world.CreateObject("Pointer" + std::to_string(i), &Step(m, i).gameObject());
    // Both pointers start away from the target, so finding one there later means that the step has
    // moved it.
    pointer.AddComponent<engine::RectTransform>().SetAnchoredPosition({-50.0f, 70.0f});
    Step(m, i).m_FollowObjectChild = &pointer;
    Step(m, i).m_FollowTargetTransform = &targetRect;
  }
  Step(m, 1).m_ParentToTarget = true;
  BackendLoaded();
  // The pointer and the target have different parents, so their centres are compared in canvas
  // coordinates.
  const engine::Vector2 centre = targetRect.LocalToCanvas().Apply({0.0f, 0.0f});
  auto* kept = Step(m, 0).m_FollowObjectChild;
  // Without m_ParentToTarget the pointer is moved to the target's place but remains a child of its
  // step, and so it disappears with it.
  EXPECT_EQ(kept->parent(), &Step(m, 0).gameObject());
  const engine::Vector2 at = kept->GetComponent<engine::RectTransform>()->LocalToCanvas().Apply({0.0f, 0.0f});
  EXPECT_NEAR(at.x, centre.x, 0.01f);
  EXPECT_NEAR(at.y, centre.y, 0.01f);
  EXPECT_TRUE(kept->activeSelf());

  auto* follower = Step(m, 1).m_FollowObjectChild;
  // The second step is not showing yet, but its pointer already hangs under the target. It is no
  // longer below its step, so the step has to show and hide it explicitly.
  EXPECT_EQ(follower->parent(), &target);
  Step(m, 0).OnPressGoNextButton(false);
  EXPECT_FALSE(kept->activeSelf());
  EXPECT_TRUE(follower->activeSelf());
  Step(m, 1).HideGroup();
  EXPECT_EQ(follower->parent(), &Step(m, 1).gameObject());  // back home when its step ends
}

// A step that ends when a result panel closes keeps quiet while the panel shows, and talks again if it goes.
TEST_F(TutorialTest, TheBubbleStepsAsideWhileThePanelItNamesShows) {
  TutorialManager& m = Build(2);
  auto& bubble = g.world.CreateObject("Bubble", &Step(m, 0).gameObject());
  auto& panel = g.world.CreateObject("Result", canvas);
  panel.SetActive(false);
  Step(m, 0).m_Bubble = &bubble;
  Step(m, 0).m_HideBubbleWhileShown = &panel;
  BackendLoaded();
  ASSERT_EQ(Shown(m), 0);
  EXPECT_TRUE(bubble.activeSelf());
  panel.SetActive(true);
  // The bubble is adjusted as frames run, not at the moment the panel changes, so both checks need
  // a frame first.
  g.Frame();
  EXPECT_FALSE(bubble.activeSelf());
  EXPECT_EQ(Shown(m), 0);  // still the current step: only its bubble stepped aside
  panel.SetActive(false);
  g.Frame();
  EXPECT_TRUE(bubble.activeSelf());
}

TEST_F(TutorialTest, StartActionsRunAsTheStepShows) {
  TutorialManager& m = Build(3);
  int nameScreens = 0;
  bool albumOpen = false;
  m.m_StartPlayerNameScreen = [&] { ++nameScreens; };
  auto& title = g.world.CreateObject("Title", &Step(m, 1).gameObject()).AddComponent<engine::Text>();
  Step(m, 0).m_CallPlayerRenameScreenOnStart = true;
  Step(m, 1).m_ShowChannelName = true;
  Step(m, 1).m_FillText = &title;
  // The first function tells whether the screen is open and the second opens it.
  Step(m, 2).m_OpenScreen = {[&] { return albumOpen; }, [&] { albumOpen = true; }};
  auto& offsetRow = g.world.CreateObject("WithOffset", canvas);
  auto& plainRow = g.world.CreateObject("WithoutOffset", canvas);
  Step(m, 2).m_OffsetUIObjectGroup = {&offsetRow};
  Step(m, 2).m_NoneOffsetUIObjectGroup = {&plainRow};
  BackendLoaded();
  // Set after the tutorial has started but before step 2 shows. That step reads it when it begins,
  // and so picks the row with the offset.
  CPlayerData::S().m_EnableTopUIOffset = true;
  EXPECT_EQ(nameScreens, 1);
  // The name is changed while step 0 is showing. The title must carry the new one, because step 1
  // fills its text only when it starts.
  CPlayerData::SetPlayerName("Moonlit Cards");
  Step(m, 0).OnPressGoNextButton(false);
  EXPECT_EQ(title.text(), "Moonlit Cards CHANNEL!!!");
  Step(m, 1).OnPressGoNextButton(false);
  EXPECT_TRUE(albumOpen);
  EXPECT_TRUE(offsetRow.activeSelf());
  EXPECT_FALSE(plainRow.activeSelf());
}

// The name screen, offline, closes as it opens: the step that opened it must already be listening.
TEST_F(TutorialTest, ANameScreenThatClosesAtOnceStillMovesTheStepOn) {
  TutorialManager& m = Build(2);
  // Imitates such a name screen by queueing its closing event while step 0 is still starting. If
  // the step began to listen only afterwards, the event could pass unheard and the tutorial would
  // stay at step 0.
  m.m_StartPlayerNameScreen = [] { CEventManager::Queue<CEventPlayer_OnCloseRenameShopScreen>(); };
  Step(m, 0).m_CallPlayerRenameScreenOnStart = true;
  Step(m, 0).m_GoNextAfterCloseNameScreen = true;
  BackendLoaded();
  EXPECT_EQ(Shown(m), 1);
}

}  // namespace
