#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column, `spacing` apart. A child keeps its size unless the layout controls that axis:
// then it takes its preferred size (a text's rendered size), or, forced to expand, an equal share of the room.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  [[nodiscard]] float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  [[nodiscard]] bool childControlWidth() const { return controlWidth_; }
  [[nodiscard]] bool childControlHeight() const { return controlHeight_; }
  void SetChildControlSize(bool width, bool height) { controlWidth_ = width; controlHeight_ = height; }
  [[nodiscard]] bool childForceExpandWidth() const { return expandWidth_; }
  [[nodiscard]] bool childForceExpandHeight() const { return expandHeight_; }
  void SetChildForceExpand(bool width, bool height) { expandWidth_ = width; expandHeight_ = height; }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  Vector2 Arrange(const std::vector<RectTransform*>& children, Vector2 area) override;

 private:
  bool vertical_;
  float spacing_ = 0.0f;
  bool controlWidth_ = false;
  bool controlHeight_ = false;
  bool expandWidth_ = false;
  bool expandHeight_ = false;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
