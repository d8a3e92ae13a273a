#pragma once

#include <string>

namespace engine {

// A loaded sound: its name and how long it plays at pitch 1.
struct AudioClip {
  std::string name;
  long long samples = 0;  // per channel
  int frequency = 44100;  // samples per second

  [[nodiscard]] double length() const { return frequency > 0 ? static_cast<double>(samples) / frequency : 0.0; }
};

}  // namespace engine
