/*
 * Builds a JSON snapshot of an object by asking for each known component in turn and writing a
 * block for the ones it finds. Floats pass through Round and colours through Colour, so two
 * snapshots can be compared directly. The object itself is only read.
 */
#include "engine/ui/UiState.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Works in double, so 0.1f comes out as 0.1 and not 0.10000000149 in the JSON; 0.33333 becomes
// 0.333.
double Round(float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; }

// Four plain numbers make a JSON array, in the order r, g, b, a.
nlohmann::json Colour(const Color& c) { return {Round(c.r), Round(c.g), Round(c.b), Round(c.a)}; }

}  // namespace

nlohmann::json UiState::Of(const GameObject& object) {
  // Starts as an object, because a default json value is null and would stay so when no part is
  // found.
  nlohmann::json out = nlohmann::json::object();
  // The rectangle is the one CanvasRect gives, while the position is the local one and is written
  // only when there is no RectTransform.
  if (const auto* rt = object.GetComponent<RectTransform>()) {
    const Rect r = rt->CanvasRect();
    out["rect"] = {Round(r.x), Round(r.y), Round(r.width), Round(r.height)};
  } else if (const auto* t = object.GetComponent<Transform>()) {
    const Vector3 p = t->localPosition();
    out["position"] = {Round(p.x), Round(p.y), Round(p.z)};
  }
  // A braced list whose entries are all pairs starting with a string becomes a JSON object; one
  // entry of another shape would turn the whole block into an array.
  if (const auto* image = object.GetComponent<Image>())
    out["image"] = {{"sprite", image->sprite()},
                    {"color", Colour(image->color())},
                    {"fill", Round(image->fillAmount())},
                    {"enabled", image->enabled()}};
  if (const auto* text = object.GetComponent<Text>())
    out["text"] = {{"text", text->PlainText()},
                   {"color", Colour(text->color())},
                   {"width", Round(text->PreferredWidth())},
                   {"enabled", text->enabled()}};
  // These are the group's own values, without the effect of groups above it.
  if (const auto* group = object.GetComponent<CanvasGroup>())
    out["group"] = {{"alpha", Round(group->alpha())}, {"interactable", group->interactable()},
                    {"blocksRaycasts", group->blocksRaycasts()}};
  if (const auto* button = object.GetComponent<Button>()) out["button"] = {{"interactable", button->IsInteractable()}};
  if (const auto* anim = object.GetComponent<Animation>())
    out["animation"] = {
        {"clip", anim->CurrentClip()}, {"playing", anim->IsPlaying()}, {"time", Round(anim->NormalizedTime())}};
  if (const auto* animator = object.GetComponent<Animator>()) {
    const AnimatorStateInfo info = animator->CurrentStateInfo();
    out["animator"] = {{"state", info.name}, {"time", Round(info.normalizedTime)}, {"speed", Round(animator->speed())}};
  }
  if (const auto* camera = object.GetComponent<Camera>())
    out["camera"] = {{"fieldOfView", Round(camera->fieldOfView())}, {"orthographic", camera->orthographic()}};
  return out;
}

}  // namespace engine
