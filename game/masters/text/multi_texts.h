#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the rooms show. A key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType SharePrivateRoom, CreatePrivateRoom, JoinPrivateRoom, PrivateLive, RoomSelect,
    NetworkDisconnected, Create, Join, RestartAlone, Random, Request, Omakase, ShowRoomKey, HideRoomKey,
    NotEnoughDeckPower, CreateRoomDefaultComment, RoomKeyDefaultText, Private, OpenedPrivateRoom, WaitForJoinRoom,
    HasInvitePrivateRoom, FairUseMusicOnly, AllMusic, FairUseMusicOnlyNotice, FairUseMusicWarning, InviteBotButton,
    RaidBossFinished, RoomSeatSearching, RoomSeatVacant, PrivateRoomHintAlone, PrivateRoomHintAloneFairUse,
    PrivateRoomHintReady, PrivateRoomHintFull, PrivateRoomHintFullFairUse, PrivateRoomHintStarting,
    PrivateRoomHintGuest, PrivateRoomHintPlaying, PrivateRoomHintOpened;
// clang-format on

}  // namespace Game::GameText
