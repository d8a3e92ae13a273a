#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace engine {

// Surface settings of a world-layer object, shared by every renderer that uses it: a colour, named float
// properties and named textures with an offset and a scale (a glow that pans scrolls its offset).
class Material {
 public:
  explicit Material(std::string name = {}) : name_(std::move(name)) {}

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }

  [[nodiscard]] bool HasFloat(std::string_view property) const { return floats_.find(property) != floats_.end(); }
  [[nodiscard]] float GetFloat(std::string_view property) const;  // 0 when never set
  void SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }

  // Textures by property; the first one set is also the main texture.
  [[nodiscard]] std::string GetTexture(std::string_view property) const;
  void SetTexture(std::string_view property, std::string sprite);
  [[nodiscard]] Vector2 GetTextureOffset(std::string_view property) const;  // (0, 0) when never set
  void SetTextureOffset(std::string_view property, Vector2 offset) { Slot(property).offset = offset; }
  [[nodiscard]] Vector2 GetTextureScale(std::string_view property) const;  // (1, 1) when never set
  void SetTextureScale(std::string_view property, Vector2 scale) { Slot(property).scale = scale; }
  [[nodiscard]] const std::string& mainTextureProperty() const { return mainTexture_; }

 private:
  struct TextureSlot {
    std::string sprite;
    Vector2 offset{};
    Vector2 scale{1.0f, 1.0f};
  };
  TextureSlot& Slot(std::string_view property);

  std::string name_;
  Color color_{};
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
  std::string mainTexture_;
};

}  // namespace engine
