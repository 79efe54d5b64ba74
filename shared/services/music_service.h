#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/logic/music_encrypt_logic.h"
#include "shared/objects/inventory.h"
#include "shared/objects/user_profile.h"

namespace Shared {

/// The two numbers from which a song's audio key is derived.
struct MusicEncryptInfo {
  std::uint64_t Source = 0;
  int Round = 0;
  RECORD(MusicEncryptInfo, Source, Round);

  /// The key of the song's cue sheet.
  std::uint64_t GetKey() const { return MusicEncryptLogic::Xorshift(Source, MusicEncryptLogic::GetRound(Round)); }
};

/// A song that the order of a medley's songs reveals.
struct HiddenMusicInfo : RefCounted {
  int Id = 0;
  NullableString Message;
  RECORD(HiddenMusicInfo, Id, Message);
};

/// The songs that a player owns and wishes for.
struct MusicOwnedResponse : RefCounted {
  Array<int> MusicIds;
  Array<int> Wishlists;
  RECORD(MusicOwnedResponse, MusicIds, Wishlists);
};

/// A song to give to a friend.
struct MusicPresentRequest : RefCounted {
  std::int64_t TargetUserId = 0;
  int MusicId = 0;
  int StampId = 0;
  RECORD(MusicPresentRequest, TargetUserId, MusicId, StampId);
};

/// A song that the player was given.
struct MusicPresent : RefCounted {
  std::int64_t PresentId = 0;
  int MusicId = 0;
  Ref<UserProfile> SentUserProfile;  // None for a gift from the game.
  NullableString Message;
  int StampId = 0;
  DateTime PresentedDateTime;
  std::optional<DateTime> ReceivedDateTime;
  RECORD(MusicPresent, PresentId, MusicId, SentUserProfile, Message, StampId, PresentedDateTime, ReceivedDateTime);
};

/// Song keys, favourites, wishes, purchases and gifts.
struct IMusicService : Service<IMusicService> {
  OPERATION(GetMusicInfoAsync, MusicEncryptInfo(int musicId));
  /// Answers none when the songs reveal nothing.
  /// Nothing unless the medley's order unlocks a hidden song.
  MARKED_OPERATION(MayAnswerNothing, GetHiddenMusicAsync, Ref<HiddenMusicInfo>(Array<int> musicIds));
  OPERATION(GetMusicOwnedInfoAsync, Ref<MusicOwnedResponse>(std::int64_t userId));
  OPERATION(GetMyMusicWishListAsync, Array<int>());
  OPERATION(SetMusicFavoriteDeckNameAsync, void(int deckId, NullableString name));
  /// One flag for each favourite list.
  OPERATION(SetMusicFavoriteStatusAsync, void(int musicId, Array<bool> statuses));
  OPERATION(SetMusicWishlistAsync, void(int musicId, bool status));
  /// A retry after a lost answer gets the first answer, not the refusal of a song already bought or already given.
  MARKED_OPERATION(UseRequestToken, PurchaseMusicAsync, Ref<Inventory>(int musicId));
  /// Answers the new amounts of the stocks spent.
  MARKED_OPERATION(UseRequestToken, PresentMusicAsync, Map<int, int>(Ref<MusicPresentRequest> request));
  OPERATION(GetMusicPresentInfoAsync, Array<Ref<MusicPresent>>());
};

}  // namespace Shared
