#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/fwd.h"
#include "shared/objects/clear_info.h"
#include "shared/objects/club.h"
#include "shared/objects/deck.h"
#include "shared/objects/user_profile.h"

namespace Shared {

/// Whether a visitor may like a club.
ENUM(LikeAvailable, int, None, Available, IsAlreadyLike);

/// A set list that visitors of a DJ booth can play.
struct DJBoothMedley : RefCounted {
  NullableString Title;
  Array<int> MusicIds;    // 0 for an empty place.
  bool IsActive = false;  // Open to visitors.
  int SetlistId = 0;
  RECORD(DJBoothMedley, Title, MusicIds, IsActive, SetlistId);

  /// Without songs, the medley has four empty places.
  static Ref<DJBoothMedley> Create(NullableString title, Array<int> musicIds, bool isActive, int setlistId);

  /// None in the places whose song the table lacks.
  Array<Ref<Game::MusicMaster>> GetMusics() const;
  /// Whether every place holds a song that is in its term.
  bool IsValidMedley() const;
};

/// What a visitor sees of a club.
struct UserClubResponse : RefCounted {
  Ref<UserProfile> Profile;
  Ref<Deck> MainDeck;
  Ref<Shared::Club> Club;
  Shared::LikeAvailable LikeAvailable{};
  Array<Ref<DJBoothMedley>> Medleys;
  RECORD(UserClubResponse, Profile, MainDeck, Club, LikeAvailable, Medleys);
};

/// A guest book entry, left after playing one of the booth's medleys.
struct DJBoothScoreLog : RefCounted {
  NullableString SetlistTitle;
  Ref<UserProfile> Profile;
  Array<int> ChartIds;
  Ref<Shared::ClearInfo> ClearInfo;
  int StampId = 0;
  DateTime CreatedAt;
  NullableString Comment;
  std::int64_t Id = 0;
  RECORD(DJBoothScoreLog, SetlistTitle, Profile, ChartIds, ClearInfo, StampId, CreatedAt, Comment, Id);
};

/// A DJ booth's guest book.
struct ScoreLogResponse : RefCounted {
  Array<Ref<DJBoothScoreLog>> Logs;
  DateTime NewBorder;  // Later entries are shown as new.
  RECORD(ScoreLogResponse, Logs, NewBorder);
};

/// Club visits, medleys and guest books.
struct IDJBoothService : Service<IDJBoothService> {
  OPERATION(GetRandomUserIdAsync, std::int64_t());
  OPERATION(GetUserClubAsync, Ref<UserClubResponse>(std::int64_t targetUserIdx));
  OPERATION(GetScoreLogAsync, Ref<ScoreLogResponse>(std::int64_t targetUserIdx));
  OPERATION(SetMedleyMusicAsync, void(int setlistId, Array<int> musicIds));
  OPERATION(SetMedleyTitleAsync, void(int setlistId, NullableString title));
  /// Answers the ids of all medleys that are open afterwards.
  OPERATION(SetMedleyActiveAndGetListAsync, Array<int>(int setlistId, bool isActive));
  /// A retry after a lost answer is answered as the first call was, so that a log is neither written twice nor
  /// reported refused once it has been written; the same goes for a deletion.
  MARKED_OPERATION(UseRequestToken, AddScoreLogAsync, void(std::int64_t playIdx, int stampId, NullableString comment));
  MARKED_OPERATION(UseRequestToken, DeleteScoreLogAsync, void(std::int64_t id));
  OPERATION(SwapSetlistAsync, void(int setlistId1, int setlistId2));
};

}  // namespace Shared
