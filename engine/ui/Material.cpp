/*
 * Stores named float and texture properties; reads of an unknown name return a neutral default
 * without creating an entry, while texture writes create their slot on demand.
 */
#include "engine/ui/Material.h"

namespace engine {

float Material::GetFloat(std::string_view property) const {
  const auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

// The returned reference stays valid when other slots are added, as std::map does not move its
// elements.
Material::TextureSlot& Material::Slot(std::string_view property) {
  auto it = textures_.find(property);
  if (it == textures_.end()) {
    it = textures_.emplace(std::string(property), TextureSlot{}).first;
    // The first slot created becomes the main texture even if only its offset or scale was set.
    if (mainTexture_.empty()) mainTexture_ = std::string(property);
  }
  return it->second;
}

std::string Material::GetTexture(std::string_view property) const {
  const auto it = textures_.find(property);
  return it == textures_.end() ? std::string() : it->second.sprite;
}

void Material::SetTexture(std::string_view property, std::string sprite) { Slot(property).sprite = std::move(sprite); }

Vector2 Material::GetTextureOffset(std::string_view property) const {
  const auto it = textures_.find(property);
  return it == textures_.end() ? Vector2{} : it->second.offset;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
  const auto it = textures_.find(property);
  return it == textures_.end() ? Vector2{1.0f, 1.0f} : it->second.scale;
}

}  // namespace engine
