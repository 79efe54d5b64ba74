/*
 * Registers the growth event kind during static initialization and opens the growth map for any
 * hub button.
 */
#include "game/events/growth/growth_kind.h"

#include "game/app/links/routes/events.h"

namespace Game {

namespace {

const bool registered = EventKind::Register(std::make_unique<GrowthEventKind>());

}  // namespace

void GrowthEventKind::PlayFromHub(const Ref<EventMaster>&, int) const { Routes::GrowthMap.OpenAsync().Forget(); }

}  // namespace Game
