#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/consts/sort_direction.h"
#include "shared/enums/episode_enums.h"
#include "shared/enums/item_enums.h"
#include "shared/objects/episode.h"
#include "shared/objects/inventory.h"
#include "shared/objects/level.h"
#include "shared/objects/reward.h"
#include "shared/objects/stamina.h"
#include "shared/objects/user_profile.h"

namespace Shared {

ENUM(EpisodeCommentCategory, int, UnitEpisode = Displayed(1, "ユニットエピソード"),
     EventEpisode = Displayed(2, "イベントエピソード"), CharacterEpisode = Displayed(3, "キャラクターエピソード"),
     CardEpisode = Displayed(4, "カードエピソード"));

ENUM(EpisodeCommentSortType, int, DateTime = Displayed(1, "日付順"), LikeCount = Displayed(2, "いいね数順"),
     Rating = Displayed(3, "評価順"));

ENUM(EpisodeCommentReportCategory, int, Inappropriate = Displayed(1, "不適切な内容"),
     Violent = Displayed(2, "暴力的な内容"),
     NeedIsSpoiler = Displayed(3, "ネタバレを含む内容だが、ネタバレタグがついていない"),
     Other = Displayed(100, "その他"));

/// What reading an episode changed.
struct EpisodeResponse : RefCounted {
  Ref<Shared::Episode> Episode;
  Ref<Shared::Inventory> Inventory;
  Map<int, Ref<Level>> Units;  // By unit id.
  Ref<Level> ModifiedUserLevel;
  Array<Ref<Reward>> ShowRewards;
  Map<StaminaCategory, Ref<Stamina>> Staminas;
  RECORD(EpisodeResponse, Episode, Inventory, Units, ModifiedUserLevel, ShowRewards, Staminas);
};

/// The address of a comment board. A player has at most one comment on each.
struct EpisodeCommentCommonRequest : RefCounted {
  EpisodeCommentCategory Category{};
  int SubCategory = 0;  // A unit story's season, or an event's episode type.
  int TargetId = 0;     // The unit, event, character or card.
  RECORD(EpisodeCommentCommonRequest, Category, SubCategory, TargetId);
};

/// The summary of a comment board.
struct EpisodeCommentInfoResponse : RefCounted {
  int CommentCount = 0;
  int AverageRating = 0;
  RECORD(EpisodeCommentInfoResponse, CommentCount, AverageRating);
};

/// One player's review of a story.
struct EpisodeComment : RefCounted {
  std::int64_t CommentId = 0;
  Ref<UserProfile> Profile;
  NullableString Comment;
  int Rating = 0;  // 20 for each star.
  int LikeCount = 0;
  bool LikeAvailable = false;
  bool ReportAvailable = false;
  bool IsSpoiler = false;
  DateTime CreatedAt;
  RECORD(EpisodeComment, CommentId, Profile, Comment, Rating, LikeCount, LikeAvailable, ReportAvailable, IsSpoiler,
         CreatedAt);
};

/// One page of a comment board.
struct EpisodeCommentResponse : RefCounted {
  Array<Ref<EpisodeComment>> Comments;
  int AllCommentCount = 0;
  Ref<EpisodeComment> MyComment;
  RECORD(EpisodeCommentResponse, Comments, AllCommentCount, MyComment);
};

/// Asks for one page of a comment board.
struct EpisodeGetCommentsRequest : RefCounted {
  Ref<EpisodeCommentCommonRequest> Common;
  int Page = 0;  // From 1.
  EpisodeCommentSortType SortType{};
  SortDirection Direction = SortDirection::Descending;
  RECORD(EpisodeGetCommentsRequest, Common, Page, SortType, Direction);
};

/// The player's review of a story.
struct WriteCommentRequest : RefCounted {
  Ref<EpisodeCommentCommonRequest> Common;
  NullableString Comment;
  int Rating = 0;  // 20 for each star.
  bool IsSpoiler = false;
  RECORD(WriteCommentRequest, Common, Comment, Rating, IsSpoiler);
};

/// Names a comment by its board and its writer.
struct EpisodeLikeCommentRequest : RefCounted {
  Ref<EpisodeCommentCommonRequest> Common;
  std::int64_t TargetUserIdx = 0;
  RECORD(EpisodeLikeCommentRequest, Common, TargetUserIdx);
};

/// Reports a comment to the operators.
struct EpisodeReportCommentRequest : RefCounted {
  Ref<EpisodeCommentCommonRequest> Common;
  std::int64_t TargetUserIdx = 0;
  EpisodeCommentReportCategory ReportCategory{};
  NullableString Comment;
  RECORD(EpisodeReportCommentRequest, Common, TargetUserIdx, ReportCategory, Comment);
};

/// Reading stories, and their comment boards.
struct IEpisodeService : Service<IEpisodeService> {
  OPERATION(ReadEpisodeAsync, Ref<EpisodeResponse>(EpisodeCategory category, int id, bool isSkipped, int readPage));
  /// Several boards at once, by target id.
  OPERATION(GetCommentInfoAsync, Map<int, Ref<EpisodeCommentInfoResponse>>(Ref<EpisodeCommentCommonRequest> request));
  OPERATION(GetCommentsAsync, Ref<EpisodeCommentResponse>(Ref<EpisodeGetCommentsRequest> request));
  OPERATION(WriteCommentAsync, void(Ref<WriteCommentRequest> request));
  OPERATION(DeleteCommentAsync, void(Ref<EpisodeCommentCommonRequest> request));
  OPERATION(LikeCommentAsync, void(Ref<EpisodeLikeCommentRequest> request));
  OPERATION(ReportCommentAsync, void(Ref<EpisodeReportCommentRequest> request));
};

}  // namespace Shared
