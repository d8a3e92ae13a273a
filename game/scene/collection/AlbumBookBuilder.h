#pragma once

#include <array>
#include <string>

class CardUI;

namespace engine {
class Animation;
class GameObject;
class Text;
}  // namespace engine

// The parts both albums share: the dark backdrop, the book with its two page sides and their turning clips,
// the page and title texts, and the detail view of one card.
struct AlbumBookParts {
  engine::GameObject* worldUI = nullptr;
  engine::GameObject* blocker = nullptr;
  engine::Animation* backdropAnim = nullptr;
  engine::GameObject* book = nullptr;
  engine::Animation* bookAnim = nullptr;
  engine::GameObject* topLayer = nullptr;
  engine::GameObject* bottomLayer = nullptr;
  std::array<engine::Animation*, 2> flip{};
  std::array<std::array<CardUI*, 12>, 2> cards{};
  std::array<std::array<engine::Text*, 12>, 2> counts{};
  std::array<engine::GameObject*, 2> pages{};
  engine::GameObject* screen = nullptr;
  engine::Text* pageText = nullptr;
  engine::Text* titleText = nullptr;
  engine::GameObject* view = nullptr;
  CardUI* viewCard = nullptr;
  engine::GameObject* viewGlow = nullptr;
  engine::Text* viewType = nullptr;
  engine::Animation* viewTypeAnim = nullptr;
  engine::GameObject* viewClose = nullptr;
};

// Builds under `root`: `champion` picks the champion book's colours and leaves out the counts.
AlbumBookParts BuildAlbumBook(engine::GameObject& root, bool champion, const std::string& title);
// Hands the book's parts to an album screen; both albums name them alike.
template <class Album>
void WireAlbumBook(Album& album, const AlbumBookParts& book) {
  album.m_WorldUIGrp = book.worldUI;
  album.m_WorldUIBlocker = book.blocker;
  album.m_BlackBGAnim = book.backdropAnim;
  album.m_WorldUICollectionGrp = book.book;
  album.m_WorldUIAlbumAnim = book.bookAnim;
  album.m_TopLayerParent = book.topLayer;
  album.m_BtmLayerParent = book.bottomLayer;
  album.m_FlipAnim1 = book.flip[0];
  album.m_FlipAnim2 = book.flip[1];
  album.m_CardList1 = book.cards[0];
  album.m_CardList2 = book.cards[1];
  album.m_ScreenGroup = book.screen;
  album.m_PageText = book.pageText;
  album.m_ViewCard = book.viewCard;
  album.m_ViewCardScreenGroup = book.view;
  album.m_ViewCardDimensionGlow = book.viewGlow;
  album.m_CardTypeText = book.viewType;
  album.m_FoilTextAnim = book.viewTypeAnim;
}

// The card centre of a page slot, in page coordinates (y up).
float AlbumSlotX(int slot);
float AlbumSlotY(int slot);
