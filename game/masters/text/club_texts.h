#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the club show. A key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType Favorite, SpecialEffect, SetlistLiveResultScoreLogDefaultComment, ShareSetlist,
    ClubEffectConfirm, ClubCustomizeRecommend, Layout, SetlistShare, SetlistEdit, GuestbookPosting, SetlistSave,
    ClubItemList, SetlistError, InitializationConfirm, Customize, ClubOf, ClubDeckInitializeConfirm,
    OverwriteMedleyConfirm, Upgrade, Post, Set, UnderSet, Effect, ApplyClubItemViewInLiveDescription,
    ClubItemParameterUp, PleaseChooseMedleyMusic, IsPublic, MakePublic, CannotDueToHavingNotOwnedMusic, Play,
    PleaseSetClubItems, CommentDeleteConfirm, ClubItemUpgrade, NoUpgradeClubItem, Guestbook, ExceededSetlistMaxNumber,
    SettingNumber, ShareCustomizeClub, CannotShareClub, CannotShareSetlist;
// clang-format on

}  // namespace Game::GameText
