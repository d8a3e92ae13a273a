#include "engine/ui/TextMeasurer.h"

#include "engine/core/World.h"
#include "engine/ui/MetricTextMeasurer.h"

namespace engine {

namespace {

struct InstalledMeasurer {
  std::shared_ptr<const TextMeasurer> measurer;
};

}  // namespace

void TextMeasurer::Install(World& world, std::shared_ptr<const TextMeasurer> measurer) {
  world.Static<InstalledMeasurer>().measurer = std::move(measurer);
}

const TextMeasurer& TextMeasurer::For(World& world) {
  static const MetricTextMeasurer metric;
  const auto& installed = world.Static<InstalledMeasurer>().measurer;
  return installed ? *installed : metric;
}

}  // namespace engine
