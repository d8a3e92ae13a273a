#include "game/scene/tutorial/TutorialBuilder.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/core/events/CardEvents.h"
#include "game/scene/kit/KitButton.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitLayout.h"
#include "game/scene/kit/KitPanel.h"
#include "game/scene/kit/KitText.h"
#include "game/scene/tutorial/TutorialSteps.h"
#include "game/screens/TutorialManager.h"

namespace {

// Above every screen of the game (the reveal at 50, the trade table at 55), below the name screen's keyboard
// (58) and the particles: the tutorial talks over whatever is open.
constexpr int kTutorialSortingOrder = 56;

engine::RectTransform& Rect(engine::GameObject& o) {
  auto* rt = o.GetComponent<engine::RectTransform>();
  return rt != nullptr ? *rt : o.AddComponent<engine::RectTransform>();
}

engine::GameObject& Child(engine::World& world, engine::GameObject& parent, const std::string& name) {
  engine::GameObject& o = world.CreateObject(name, &parent);
  o.AddComponent<engine::RectTransform>();
  return o;
}

constexpr engine::Vector2 kBubbleSize{960.0f, 340.0f};

void PlaceBubble(engine::GameObject& bubble, TutorialStepData::Bubble where) {
  using B = TutorialStepData::Bubble;
  switch (where) {
    case B::Top: kit::Place(bubble, {0.5f, 0.80f}, {0.0f, 0.0f}, kBubbleSize); break;
    case B::Middle: kit::Place(bubble, {0.5f, 0.5f}, {0.0f, 0.0f}, kBubbleSize); break;
    case B::Bottom: kit::Place(bubble, {0.5f, 0.17f}, {0.0f, 0.0f}, kBubbleSize); break;
    // Pinned to the top edge whatever the screen's height: a revealed card starts some 430 units below it.
    case B::TopEdge: kit::Place(bubble, kit::kTop, {0.0f, -20.0f}, kBubbleSize); break;
    // The trade table is laid out from the centre: the trader's cards land above 230, the player's below -80.
    case B::Table: kit::Place(bubble, {0.5f, 0.5f}, {0.0f, 75.0f}, kBubbleSize); break;
  }
}

// A downward arrow whose tip sits on the object's origin, bobbing so the eye finds it.
engine::GameObject& BuildPointer(engine::World& world, engine::GameObject& parent) {
  engine::GameObject& pointer = Child(world, parent, "Pointer");
  Rect(pointer).SetSizeDelta({0.0f, 0.0f});
  engine::GameObject& arrow = Child(world, pointer, "Arrow");
  auto& rt = Rect(arrow);
  rt.SetPivot({0.5f, 0.0f});
  rt.SetSizeDelta({120.0f, 150.0f});
  auto& image = arrow.AddComponent<engine::Image>();
  image.SetSprite("tutorial_pointer");
  image.SetRaycastTarget(false);
  engine::AnimationClip bob("Bob", 1.0f, engine::WrapMode::Loop);
  bob.Track("Arrow", engine::AnimatedProperty::AnchoredY, engine::AnimationCurve({{0.0f, 10.0f}, {0.5f, 46.0f}, {1.0f, 10.0f}}));
  auto& animation = pointer.AddComponent<engine::Animation>();
  animation.AddClip(std::move(bob));
  animation.SetDefaultClip("Bob");
  pointer.SetActive(false);
  return pointer;
}

void SetAdvance(TutorialSubGroup& step, const TutorialStepData& data) {
  using A = TutorialStepData::Advance;
  switch (data.advance) {
    case A::Button: break;
    case A::Time: step.m_GoNextAfterTime = data.seconds; break;
    case A::SelectPack: step.m_GoNextAfterSelectPack = true; break;
    case A::BuyPack: step.m_GoNextAfterBuyPack = true; break;
    case A::FinalizeCardPack: step.m_GoNextAfterFinalizeCardPack = true; break;
    case A::FinishOpenPack: step.m_GoNextAfterFinishOpenPack = true; break;
    case A::CloseNameScreen: step.m_GoNextAfterCloseNameScreen = true; break;
    case A::OpenTradeScreen: step.m_GoNextAfterOpenTradeScreen = true; break;
    case A::SelectTradeCard: step.m_GoNextAfterSelectTradeCard = true; break;
  }
}

TutorialSubGroup& BuildStep(engine::World& world, engine::GameObject& overlay, int index, const TutorialStepData& data,
                            const TutorialSceneLinks& links) {
  const bool tapToGoOn = data.advance == TutorialStepData::Advance::Button;
  std::string name = "Step" + std::string(index < 10 ? "0" : "") + std::to_string(index);
  engine::GameObject& stepObject = Child(world, overlay, name);
  Rect(stepObject).Stretch();
  auto& step = stepObject.AddComponent<TutorialSubGroup>();
  SetAdvance(step, data);
  step.m_CallPlayerRenameScreenOnStart = data.renameScreen;
  step.m_ShowChannelName = data.channelName;
  step.m_UnhideObjectIndex = data.unhide;

  const kit::PanelParts bubble = kit::Panel(stepObject, "Bubble", kBubbleSize);
  PlaceBubble(*bubble.root, data.bubble);
  // The bubble only talks: every tap but one on its Next button goes through to the game.
  bubble.root->GetComponent<engine::Image>()->SetRaycastTarget(false);

  const float textTop = data.channelName ? 70.0f : 0.0f;
  const float textBottom = tapToGoOn ? 104.0f : 0.0f;
  if (data.channelName) {
    engine::GameObject& title = kit::Node(*bubble.content, "Title");
    kit::Band(title, 0.0f, 268.0f - 60.0f);
    auto& text = title.AddComponent<engine::Text>();
    kit::ApplyStyle(text, kit::TextStyle::Heading);
    text.SetColor(kit::color::kAccent);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    step.m_FillText = &text;
  }
  engine::GameObject& body = kit::Node(*bubble.content, "Body");
  kit::Band(body, textTop, textBottom);
  kit::AddText(body, "Text", data.term, kit::TextStyle::Body);

  if (tapToGoOn) {
    engine::Button& next = kit::Button(*bubble.root, "NextButton", "Tutorial_Next", kit::ButtonStyle::Primary,
                                       {300.0f, 100.0f});
    kit::Place(next.gameObject(), kit::kBottom, {0.0f, 28.0f}, {300.0f, 100.0f});
    TutorialSubGroup* self = &step;
    next.onClick.AddListener([self] { self->OnPressGoNextButton(true); });
  }

  if (!data.pointer.empty()) {
    const auto place = links.places.find(data.pointer);
    engine::GameObject* target = place != links.places.end() ? world.Find(place->second) : nullptr;
    auto* targetRect = target != nullptr ? target->GetComponent<engine::RectTransform>() : nullptr;
    if (targetRect != nullptr) {
      step.m_FollowObjectChild = &BuildPointer(world, stepObject);
      step.m_FollowTargetTransform = targetRect;
      // The arrow rides on its target, so it hides with it: after a restart at the trade step the buy button waits
      // for a pack to be picked, and an arrow at its empty place would point at nothing.
      step.m_ParentToTarget = true;
      // Near the top of the screen the arrow points up from below, so it stays in view.
      if (targetRect->CanvasRect().center().y > 1600.0f)
        Rect(*step.m_FollowObjectChild).SetLocalScale({1.0f, -1.0f, 1.0f});
    } else {
      engine::Log().debug("Tutorial step {} points at {}, which this scene does not have", index, data.pointer);
    }
  }
  if (!data.hideOver.empty()) {
    const auto place = links.places.find(data.hideOver);
    step.m_HideBubbleWhileShown = place != links.places.end() ? world.Find(place->second) : nullptr;
    step.m_Bubble = bubble.root;
  }
  if (!data.openScreen.empty()) {
    if (const auto screen = links.screens.find(data.openScreen); screen != links.screens.end())
      step.m_OpenScreen = screen->second;
  }
  return step;
}

}  // namespace

TutorialManager* BuildTutorial(engine::World& world, const TutorialSceneLinks& links) {
  std::string error;
  const auto steps = TutorialSteps::LoadFromContent(error);
  if (!steps || steps->tutorials.empty()) {
    engine::Log().error("The tutorial cannot be read: {}", steps ? "it has no tutorial" : error);
    return nullptr;
  }
  engine::Canvas& canvas = engine::Canvas::Create(world, "TutorialCanvas");
  canvas.SetSortingOrder(kTutorialSortingOrder);
  TutorialManager* first = nullptr;
  for (const TutorialData& data : steps->tutorials) {
    engine::GameObject& root = Child(world, canvas.gameObject(), "Tutorial" + std::to_string(data.index));
    Rect(root).Stretch();
    auto& manager = root.AddComponent<TutorialManager>();
    manager.m_TutorialIndex = data.index;
    engine::GameObject& overlay = Child(world, root, "Overlay");
    Rect(overlay).Stretch();
    manager.m_ScreenGroup = &overlay;
    for (const std::string& part : data.hidden) {
      const auto place = links.places.find(part);
      manager.m_HiddenObjectList.push_back(place != links.places.end() ? world.Find(place->second) : nullptr);
    }
    for (size_t i = 0; i < data.steps.size(); ++i)
      manager.m_SubGroupList.push_back(&BuildStep(world, overlay, static_cast<int>(i), data.steps[i], links));
    manager.m_StartPlayerNameScreen =
        links.openNameScreen ? links.openNameScreen : [] { CEventManager::Queue<CEventPlayer_OnCloseRenameShopScreen>(); };
    overlay.SetActive(false);  // shown by the manager's start once the loading is over
    if (first == nullptr) first = &manager;
  }
  return first;
}
