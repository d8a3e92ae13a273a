#include "game/collection/CollectionTouch.h"

// Without a touch service in the scene nothing is dragged and every button may be pressed.
CollectionTouch CollectionTouch::Read() { return {}; }
