/*
 * Keeps a world's text measurer together with a count of installs, and hands out a shared fixed
 * metric while none is installed.
 */
#include "engine/ui/TextMeasurer.h"

#include "engine/core/World.h"
#include "engine/ui/MetricTextMeasurer.h"

namespace engine {

namespace {

struct InstalledMeasurer {
  std::shared_ptr<const TextMeasurer> measurer;
  unsigned generation = 0;
};

}  // namespace

void TextMeasurer::Install(World& world, std::shared_ptr<const TextMeasurer> measurer) {
  auto& installed = world.Static<InstalledMeasurer>();
  installed.measurer = std::move(measurer);
  // Text stores this count in its layout key, so lines measured with the previous measurer are
  // laid out again.
  ++installed.generation;
}

unsigned TextMeasurer::Generation(World& world) { return world.Static<InstalledMeasurer>().generation; }

const TextMeasurer& TextMeasurer::For(World& world) {
  static const MetricTextMeasurer metric;
  const auto& installed = world.Static<InstalledMeasurer>().measurer;
  return installed ? *installed : metric;
}

}  // namespace engine
