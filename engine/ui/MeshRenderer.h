#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Material.h"

namespace engine {

// Draws a named mesh of the world layer (the card pack, the hand) with a material; materials are shared, so
// changing one changes every renderer that holds it.
class MeshRenderer : public Component {
 public:
  [[nodiscard]] const std::string& mesh() const { return mesh_; }
  void SetMesh(std::string name) { mesh_ = std::move(name); }
  [[nodiscard]] const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

 private:
  std::string mesh_;
  std::shared_ptr<Material> material_;
};

}  // namespace engine
