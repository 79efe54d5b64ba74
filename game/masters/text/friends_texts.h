#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only friends and profiles show. A key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType RatingDescription, IdSearch, GiftReceiverSelect, FriendVisit, LikeList,
    MusicClearNumber, ProfileSetting, RankDetail, UserRating, Friend, List, FriendRequestSent, FriendDeleteConfirm,
    FriendDeleted, FriendRequestCancelConfirm, FriendRequestCanceled, FriendRequestApproveConfirm,
    FriendRequestApproved, FriendRequestRejectConfirm, FriendRequestRejected, IsOwnPlayerId, SetlistNotSet,
    PlayerNameLengthLimit, Search, UsersBeingRequested, UsersPendingApproval, FriendList, RequestingList,
    PendingApprovalList, FriendSort, AlreadyObtained, Visit, UsersSentMeLikes, UsersISentLikes, ShowingNewest,
    NowAccepting, Refuse, ToMusicShop, MusicPresent, FavoriteMemberSelect, FriendLimitAdnSupportMember, HasNobody,
    ReviewPopupTitle, Send, UnitStory, EventStory, CardEpisode, CharacterStory, CommentSort, CommentReport,
    ShareReviewComment, ShareReview, DeleteCommentConfirm, DeleteCommentCaution, ReviewCommentTermsNotValid,
    ReasonOfReport, Reported, CommentLimitText;
// clang-format on

}  // namespace Game::GameText
