#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/enums/user_enums.h"
#include "shared/objects/episode.h"
#include "shared/objects/information.h"
#include "shared/objects/inventory.h"
#include "shared/objects/login_bonus.h"
#include "shared/objects/reward.h"
#include "shared/objects/user_profile.h"
#include "shared/services/generic_popup_data.h"
#include "shared/services/mission_data.h"
#include "shared/services/music_service.h"
#include "shared/services/survey_service.h"

namespace Shared {

/// The mission featured on the home screen.
struct HomeMissionData : RefCounted, IMissionData {
  int MissionId = 0;
  int CurrentValue = 0;
  int ChallengeMusicId = 0;
  RECORD(HomeMissionData, MissionId, CurrentValue, Gap, ChallengeMusicId);

  int GetChallengeMusicId() const override { return ChallengeMusicId; }
};

/// A daily box that the player has bought.
struct HomeDailyBoxData : RefCounted {
  NullableString Name;
  DateTime ExpireAt;
  RECORD(HomeDailyBoxData, Name, ExpireAt);
};

/// Everything that the home screen shows or announces when it opens.
struct HomeDataResponse : RefCounted {
  Map<int, Ref<LoginBonus>> LoginBonuses;  // By login bonus id.
  Array<Ref<MusicPresent>> MusicPresents;
  std::optional<Shared::MileageRank> MileageRank;
  Map<int, DateTime> GachaOverrideEndDate;  // By gacha id.
  Array<Ref<Information>> ForceShowInformation;
  Ref<HomeMissionData> DisplayMission;
  Ref<Shared::Inventory> Inventory;  // Gained since the last visit.
  Map<int, Ref<HomeDailyBoxData>> DailyBoxes;
  Array<int> PurchaseIds;                                                       // The products on sale.
  Array<std::tuple<NullableString, int, Array<Ref<Reward>>>> DeliveryPresents;  // Title, effect id, rewards.
  Array<Ref<Episode>> ForcePlayEpisodes;
  Ref<SurveyData> DisplaySurvey;
  Array<std::pair<int, NullableString>> Events;  // Event id, the banner's link.
  Array<std::int64_t> InformationIds;
  bool BeginnerMissionAvailable = false;
  RECORD(HomeDataResponse, LoginBonuses, MusicPresents, MileageRank, GachaOverrideEndDate, ForceShowInformation,
         DisplayMission, Inventory, DailyBoxes, PurchaseIds, DeliveryPresents, ForcePlayEpisodes, DisplaySurvey, Events,
         InformationIds, BeginnerMissionAvailable);
};

/// A like that was sent or received.
struct Like : RefCounted {
  Ref<UserProfile> TargetUser;
  bool Received = false;  // False when the player sent it.
  DateTime CreatedDateTime;
  RECORD(Like, TargetUser, Received, CreatedDateTime);
};

/// The player's likes in both directions.
struct LikeResponse : RefCounted {
  Array<Ref<Like>> Likes;
  int LikeReceivedCount = 0;
  int TodayLikedCount = 0;
  RECORD(LikeResponse, Likes, LikeReceivedCount, TodayLikedCount);
};

/// The home screen, with its notices, likes and popups.
struct IHomeService : Service<IHomeService> {
  OPERATION(GetHomeDataAsync, Ref<HomeDataResponse>(Array<std::int64_t> readInformationIds));
  OPERATION(GetAllInformationAsync, Array<Ref<Information>>());
  OPERATION(GetInformationAsync, Ref<Information>(std::int64_t id));
  OPERATION(GetAllLikesAsync, Ref<LikeResponse>());
  /// A retry after a lost answer is answered as the first call was, not refused as a second like.
  MARKED_OPERATION(UseRequestToken, SendLikeAsync, void(std::int64_t targetUserId));
  /// By login bonus id.
  OPERATION(GetLoginBonusProgressAsync, Map<int, int>());
  /// Answers an in-text link to follow, or nothing.
  OPERATION(TapMapObjectAsync, NullableString(int id));
  OPERATION(GetGenericPopupDataAsync, Ref<GenericPopupData>(std::int64_t id));
  OPERATION(GetGenericPopupDataAsync2, Ref<GenericPopupData>(std::int64_t id, GenericPopupDataCategory category));
};

}  // namespace Shared
