/*
 * Small builders that the collection screens share: a card face sized by its width, a round icon
 * button, and fade clips added to an object. The clip helpers first make sure that a CanvasGroup
 * and an Animation are there and reuse the ones they find, so calls with different clip names can
 * build up one object. They return the Animation so that the caller can add more clips or keep a
 * pointer to it.
 */
#include "game/scene/collection/CollectionWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/CardUI.h"
#include "game/scene/gallery/GalleryCardBuilder.h"

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;

CardUI& CollectionWidgets::Card(engine::GameObject& parent, const std::string& name, engine::Vector2 centre,
                                float width) {
  CardUI& card = GalleryCardBuilder::Build(parent, name);
  auto* rt = card.gameObject().GetComponent<engine::RectTransform>();
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetAnchoredPosition(centre);
  // The card is sized by scale, not by its rect, so its children are measured in kCardWidth units:
  // at half that width the scale is 0.5 and a child 100 wide shows as 50.
  const float scale = width / GalleryCardBuilder::kCardWidth;
  rt->SetLocalScale({scale, scale, 1.0f});
  return card;
}

engine::Button& CollectionWidgets::IconAt(engine::GameObject& parent, const std::string& name, const std::string& icon,
                                          kit::ButtonStyle style, engine::Vector2 centre, engine::Vector2 size,
                                          std::function<void()> onClick) {
  // The button takes a single size, so only size.x has an effect here.
  engine::Button& button = kit::IconButton(parent, name, icon, style, size.x);
  if (auto* rt = button.gameObject().GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition(centre);
  // An empty function is not registered, since calling an empty std::function throws.
  if (onClick) button.onClick.AddListener(std::move(onClick));
  return button;
}

engine::Animation& CollectionWidgets::ShowHideClips(engine::GameObject& object, const std::string& show,
                                                    const std::string& hide, float seconds, float fromScale) {
  if (object.GetComponent<engine::CanvasGroup>() == nullptr) object.AddComponent<engine::CanvasGroup>();
  AnimationClip in(show, seconds);
  in.Track("", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 0.0f}, {seconds, 1.0f}});
  // At exactly 1 the clip gets no scale tracks and leaves the object's scale alone.
  if (fromScale != 1.0f) {
    in.Track("", AnimatedProperty::ScaleX, AnimationCurve{{0.0f, fromScale}, {seconds, 1.0f}});
    in.Track("", AnimatedProperty::ScaleY, AnimationCurve{{0.0f, fromScale}, {seconds, 1.0f}});
  }
  AnimationClip out(hide, seconds);
  // Hiding only brings the alpha to 0; the clip has no track that switches the object off.
  out.Track("", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 1.0f}, {seconds, 0.0f}});
  auto* anim = object.GetComponent<engine::Animation>();
  if (anim == nullptr) anim = &object.AddComponent<engine::Animation>();
  anim->AddClip(std::move(in));
  anim->AddClip(std::move(out));
  return *anim;
}

engine::Animation& CollectionWidgets::FadeClip(engine::GameObject& object, const std::string& name, float from,
                                               float to, float seconds) {
  if (object.GetComponent<engine::CanvasGroup>() == nullptr) object.AddComponent<engine::CanvasGroup>();
  AnimationClip clip(name, seconds);
  clip.Track("", AnimatedProperty::Alpha, AnimationCurve{{0.0f, from}, {seconds, to}});
  auto* anim = object.GetComponent<engine::Animation>();
  if (anim == nullptr) anim = &object.AddComponent<engine::Animation>();
  anim->AddClip(std::move(clip));
  // The newest fade becomes the default clip, so a second call on the same object replaces the
  // first one's choice.
  anim->SetDefaultClip(name, false);
  return *anim;
}
