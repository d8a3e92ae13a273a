/*
 * Moves two page sides between a top and a bottom parent and plays the flip clips; a reverse turn
 * swaps the parents at once, a forward turn when the clip time is over.
 */
#include "game/collection/AlbumBook.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"

namespace {

constexpr const char* kForward = "FlipCollectionPage";
constexpr const char* kReverse = "FlipCollectionPageReverse";

void Replay(engine::Animation* anim, const char* clip) {
  if (anim == nullptr) return;
  anim->Rewind(clip);
  anim->Play(clip);
}

}  // namespace

void AlbumBook::Relayer(int frontSide) const {
  engine::Animation* front = flip_[frontSide == 0 ? 0 : 1];
  engine::Animation* back = flip_[frontSide == 0 ? 1 : 0];
  if (front != nullptr && top_ != nullptr) front->gameObject().SetParent(top_);
  if (back != nullptr && bottom_ != nullptr) back->gameObject().SetParent(bottom_);
}

void AlbumBook::Turn(engine::Component& owner, int frontSide, bool reverse) const {
  const int next = frontSide == 0 ? 1 : 0;
  engine::Animation* frontAnim = flip_[frontSide == 0 ? 0 : 1];
  engine::Animation* nextAnim = flip_[next];
  if (reverse) {
    Relayer(next);
    Replay(nextAnim, kReverse);
    return;
  }
  // The new page waits flat beneath the one turning away, then takes the top once the turn is over.
  if (nextAnim != nullptr) nextAnim->SampleAt(kForward, 0.0f);
  Replay(frontAnim, kForward);
  // The callback keeps its own copy because the screens call Turn on a temporary book, which is
  // gone long before kTurnSeconds have passed.
  const AlbumBook book = *this;
  owner.After(kTurnSeconds, [book, next, frontAnim] {
    book.Relayer(next);
    // Lays the turned page flat again, now underneath, ready for a later turn.
    if (frontAnim != nullptr) frontAnim->SampleAt(kForward, 0.0f);
  });
}
