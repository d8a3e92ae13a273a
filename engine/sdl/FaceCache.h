#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/sdl/DrawnBounds.h"
#include "engine/sdl/FrameDamage.h"
#include "engine/sdl/PixelRect.h"
#include "engine/ui/UiDrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class UiRenderer;

// Finished faces kept as pictures (software renderer): a run of layers that starts with a picture opaque but
// for its corners and stays inside it — a card's background, frame, art and texts — is drawn once into a texture and then copied
// in one go while it stays the same, so a halo pulsing behind it or a neighbour repainting over it costs one
// copy instead of every layer. A run is cached once it has looked the same for two frames running (a card
// sliding or a sheen moving over it is drawn layer by layer, as before) and drawn again when any of its
// layers changes (a new kind, foil, text or language).
class FaceCache {
 public:
  struct Face {
    size_t first = 0;  // the items it stands for, first..last
    size_t last = 0;
    PixelRect box;     // the opaque picture's pixels: the texture's place
    PixelRect shown;   // the part of the box its masks let through
    int cornerSide = 0;  // the picture's see-through corner squares
    SDL_Texture* texture = nullptr;
    std::vector<PixelRect> drawn;  // where each item landed, as the frame records it
  };

  FaceCache(SDL_Renderer* renderer, UiRenderer& ui) : renderer_(renderer), ui_(&ui) {}
  ~FaceCache();
  FaceCache(const FaceCache&) = delete;
  FaceCache& operator=(const FaceCache&) = delete;

  // This frame's faces among `items`, whose things (same order, keys and signatures planned) are `things`;
  // makes the pictures of the faces that need one.
  void Prepare(const std::vector<UiDrawItem>& items, const FrameDamage::Thing* things, int outputWidth,
               int outputHeight);
  // The face whose run starts at this item, with its picture; null when the item is drawn itself.
  [[nodiscard]] const Face* StartingAt(size_t index) const {
    return index < faceAt_.size() && faceAt_[index] >= 0 ? &faces_[static_cast<size_t>(faceAt_[index])] : nullptr;
  }
  // Where drawing may stop before `index` and go on from it later: `index`, or the first item of a face that
  // holds both it and the item before it (a face is copied in one go).
  [[nodiscard]] size_t SplitPoint(size_t index) const;
  // Off: every layer is drawn itself, as without the cache.
  void SetEnabled(bool enabled);
  [[nodiscard]] size_t size() const { return faces_.size(); }

  // Fewer layers than this are drawn themselves: a picture costs no less than its copy.
  static constexpr size_t kMinLayers = 3;
  // A face larger than this share of the output is a screen, not a card: not kept twice.
  static constexpr double kMaxShare = 0.25;

 private:
  struct Kept {
    uint64_t signature = 0;
    int sameFrames = 0;
    bool refused = false;  // its drawing reached past the box: drawn layer by layer
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool painted = false;
    std::vector<PixelRect> drawn;
    long long lastSeen = 0;
  };

  // How far the run that starts at `base` reaches (its last item), or `base` when it is no face.
  size_t RunEnd(const std::vector<UiDrawItem>& items, size_t base, const PixelRect& box) const;
  bool Paint(Kept& kept, const std::vector<UiDrawItem>& items, const Face& face, int outputWidth, int outputHeight);
  void Release(Kept& kept);

  SDL_Renderer* renderer_;
  UiRenderer* ui_;
  bool enabled_ = true;
  int outputWidth_ = 0, outputHeight_ = 0;
  long long frame_ = 0;
  std::unordered_map<uint64_t, Kept> kept_;  // by the key of the face's opaque picture
  std::vector<Face> faces_;
  std::vector<int> faceAt_;
  std::vector<bool> only_;
  std::vector<DrawnBounds> drawn_;
};

}  // namespace engine::sdl
