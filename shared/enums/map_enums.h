/*
 * Names the kinds of flowers, events, objects and movement patterns on the map.
 */
#pragma once

#include "engine/core/enum.h"
#include "shared/prelude.h"

namespace Shared {

ENUM(MapBirthdayFlowerType, int, Public, Private);

ENUM(MapEventType, int, Normal, Special, Birthday);

ENUM(MapObjectType, int, Prefab, Image, Movie);

ENUM(MobMovingPattern, int, Fixed, OneWay, Loop);

}  // namespace Shared
