#pragma once

// What the finger does, as the album and the trader's scrolling hand read it from the touch service.
struct CollectionTouch {
  float freeDragRatioX = 0.0f;
  bool isPressed = false;
  bool isSnappingToFinger = false;  // true once per press
  float lerpSpeed = 10.0f;
  bool allowButtonPress = true;
  int touchCount = 0;

  static CollectionTouch Read();
};
