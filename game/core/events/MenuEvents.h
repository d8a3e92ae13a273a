#pragma once

#include "game/core/events/FlowEvents.h"

// Events of the menus and the sound service.

LUMEN_SIMPLE_EVENT(CEventPlayer_VolumeChanged);
LUMEN_SIMPLE_EVENT(CEventUI_OpenRateScreen);
