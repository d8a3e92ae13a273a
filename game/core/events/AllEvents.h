#pragma once

#include "game/core/events/CardEvents.h"
#include "game/core/events/CurrencyEvents.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/events/InputEvents.h"
#include "game/core/events/MenuEvents.h"
#include "game/core/events/ServerEvents.h"
