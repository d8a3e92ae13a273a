/*
 * Builds the chat box on its own canvas, or returns the one that already exists. The canvas is
 * kept inactive while the labels, badge and clips are handed to StreamingChatScreen, and is
 * switched on as the last step. New references therefore belong before that step.
 */
#include "game/scene/collection/ChatOverlayBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/StreamingChatScreen.h"
#include "game/scene/collection/CollectionWidgets.h"
#include "game/scene/economy/EconomyWidgets.h"

using W = EconomyWidgets;
using engine::TextAnchor;

namespace {

// Between the shop's earning line and the main menu's bottom bar.
constexpr engine::Vector2 kBoxCentre{-196.0f, -580.0f};
// Around its centre the box reaches from -526 to 134 across and from -780 to -380 in height.
constexpr engine::Vector2 kBoxSize{660.0f, 400.0f};

}  // namespace

// When a chat is found it is returned untouched, so sortingOrder counts only for the call that
// creates it.
StreamingChatScreen& BuildChatOverlay(engine::World& world, int sortingOrder) {
  // The chat lives across scene loads: a reload finds the one already made.
  if (auto existing = world.FindComponents<StreamingChatScreen>(); !existing.empty()) return *existing.front();
  engine::Canvas& canvas = engine::Canvas::Create(world, "ChatCanvas");
  canvas.SetSortingOrder(sortingOrder);
  canvas.gameObject().SetActive(false);  // wakes once wired
  engine::GameObject& root = W::Node(canvas.gameObject(), "StreamingChat", kBoxCentre, kBoxSize);
  W::Picture(root, "Box", "chat_box", {0.0f, 0.0f}, kBoxSize);
  // The component sits on the canvas object while the show and hide clips sit on the box below it,
  // so the clips animate the box and not the object that runs the chat.
  auto& chat = canvas.gameObject().AddComponent<StreamingChatScreen>();
  chat.m_Anim = &CollectionWidgets::ShowHideClips(root, "StreamingScreenShow", "StreamingScreenHide", 0.3f);

  chat.m_ChannelNameText = &W::Label(root, "ChannelName", "", 30, W::kWhite, {-70.0f, 162.0f}, {460.0f, 50.0f},
                                     TextAnchor::MiddleLeft);
  // A long channel name runs on in one line instead of wrapping into the viewer row below.
  chat.m_ChannelNameText->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  engine::Image& badge = W::Picture(root, "Verified", "chat_verified", {-258.0f, 162.0f}, {36.0f, 36.0f});
  chat.m_VerifiedIcon = badge.gameObject().GetComponent<engine::RectTransform>();
  // The badge follows the title: at its left end for an empty title, at the header's end for the longest.
  chat.m_VerifiedIconStartPos = {-258.0f, 162.0f};
  // The start position repeats the place the badge was created at, so a change to one needs the
  // other. Both ends share y = 162, which keeps the badge on the title's line.
  chat.m_VerifiedIconEndPos = {156.0f, 162.0f};

  W::Picture(root, "Live", "chat_live", {224.0f, 162.0f}, {96.0f, 42.0f});
  W::Label(root, "LiveText", "LIVE", 22, W::kWhite, {236.0f, 163.0f}, {60.0f, 36.0f});
  W::Picture(root, "ViewerIcon", "chat_viewers", {-296.0f, 110.0f}, {34.0f, 34.0f});
  chat.m_ViewerCountText = &W::Label(root, "ViewerCount", "0", 24, CollectionWidgets::kMist, {-120.0f, 110.0f},
                                     {320.0f, 40.0f}, TextAnchor::MiddleLeft);

  engine::Text& box = W::Label(root, "ChatText", "", 21, W::kWhite, {0.0f, -40.0f}, {612.0f, 290.0f},
                               TextAnchor::LowerLeft, false);
  // The text is anchored at the bottom, so its last line stays in place and lines that do not fit
  // run out at the top instead of being cut.
  box.SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  box.SetRichText(true);
  box.SetLineSpacing(1.0f);
  chat.m_Text = &box;
  // Must come after the title label and the badge with its two end positions are set, since these
  // belong to the header it updates.
  chat.UpdateChannelName();
  canvas.gameObject().SetActive(true);
  return chat;
}
