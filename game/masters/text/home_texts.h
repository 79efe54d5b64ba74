#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only home show. A key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType EventBannerStart, EventComingSoon, CannotReceivedSomePresents,
    CannotReceivedSinglePresent, ObtainableDiamondCheck, Information, Present, ToHome, NotReceived, AlreadyReceived,
    NoReceivablePresents, NoReceivedPresentsSinceLastWeek, ReceiveAllComplete, ReceivedPresents, ReceiveComplete,
    SpaceSymbol, MusicNameWithBracket, Expired, SoonExpired, Check, DeliverySchedule, DeliveryDate, NoDeliveryPresents,
    DeliveryConfirmTitle, DateHasChanged, NoLoginCampaigns, LoginCampaign;
// clang-format on

}  // namespace Game::GameText
