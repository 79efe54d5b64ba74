/*
 * Supplies the definitions behind the RECORD and DERIVED_RECORD declarations in the service
 * headers, gathered in one source file. The field lists stay in the headers, so a changed field is
 * edited there, while a new record also needs its header included and a line below. Service
 * interfaces and enums take no line. Records that hold others refer to them by type, as a mission
 * response does with its groups, so a change to an inner record also changes what the outer ones
 * carry.
 */
#include "engine/serialization/record_definition.h"
#include "shared/services/birthday_service.h"
#include "shared/services/box_gacha_service.h"
#include "shared/services/call_bases.h"
#include "shared/services/card_overwrite_parameter.h"
#include "shared/services/card_service.h"
#include "shared/services/championship_service.h"
#include "shared/services/character_service.h"
#include "shared/services/club_service.h"
#include "shared/services/device_request.h"
#include "shared/services/dj_booth_service.h"
#include "shared/services/episode_service.h"
#include "shared/services/gacha_service.h"
#include "shared/services/generic_popup_data.h"
#include "shared/services/grade_service.h"
#include "shared/services/home_service.h"
#include "shared/services/init_service.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"
#include "shared/services/live_se_service.h"
#include "shared/services/live_service.h"
#include "shared/services/live_start.h"
#include "shared/services/login_service.h"
#include "shared/services/matching_service.h"
#include "shared/services/mission_service.h"
#include "shared/services/music_service.h"
#include "shared/services/present_service.h"
#include "shared/services/purchase_service.h"
#include "shared/services/quest_service.h"
#include "shared/services/support_service.h"
#include "shared/services/survey_service.h"
#include "shared/services/tower_service.h"
#include "shared/services/transfer_service.h"
#include "shared/services/transfer_user_info.h"
#include "shared/services/user_response.h"
#include "shared/services/user_service.h"

namespace Shared {

DEFINE_RECORD(CardOverwriteParameter);
DEFINE_RECORD(RequestBase);
DEFINE_RECORD(ResponseBase);
DEFINE_RECORD(DeviceRequest);
DEFINE_RECORD(GenericPopupData);
DEFINE_RECORD(InitializeResponse);
DEFINE_RECORD(LoginResponse);
// Its member functions are defined apart, in record_operations.cpp, which does without the record
// definition header.
DEFINE_RECORD(UserResponse);
DEFINE_RECORD(RecoveryStaminaResponse);
DEFINE_RECORD(MileageStatus);
DEFINE_RECORD(TransferUserInfo);
DEFINE_RECORD(TransferStatus);
DEFINE_RECORD(TransferAppleAuthData);
DEFINE_RECORD(TransferRegisterResponse);
DEFINE_RECORD(SupportData);
DEFINE_RECORD(SurveyQuestionData);
DEFINE_RECORD(SurveyData);
DEFINE_RECORD(HomeMissionData);
DEFINE_RECORD(HomeDailyBoxData);
DEFINE_RECORD(HomeDataResponse);
DEFINE_RECORD(Like);
DEFINE_RECORD(LikeResponse);
DEFINE_RECORD(PresentResponse);
// The innermost of four nested records: a mission's progress is reached as
// Groups[groupId]->Panels[panelId]->Values[detailId]->Value.
DEFINE_RECORD(MissionDetailState);
DEFINE_RECORD(MissionPanelState);
DEFINE_RECORD(MissionGroupState);
// Gap stands second in the field list without being a member. Dropping it would move
// ChallengeMusicId from third place to second.
DEFINE_RECORD(MissionDetailStatusResponse);
DEFINE_RECORD(MissionGroupReceiveResponse);
DEFINE_RECORD(AchievementStatus);
DEFINE_RECORD(AchievementRewardResponse);
DEFINE_RECORD(CharacterMissionStatus);
DEFINE_RECORD(CharacterMissionRewardResponse);
DEFINE_RECORD(PrivateBirthdayFlowerProfile);
DEFINE_RECORD(PublicBirthdayFlowerProfile);
DEFINE_RECORD(BirthdayHallInfo);
DEFINE_RECORD(BirthdayTowerUserInfo);
DEFINE_RECORD(BuyClubItemResponse);
// LocalizedPriceWithCurrencyCode is not in the field list, so it must be filled in separately
// after an item is read.
DEFINE_RECORD(PurchaseItemBase);
// Lists only its own fields and names PurchaseItemBase for the rest, so Id or Price must not be
// repeated in its list.
DEFINE_RECORD(ConsumablePurchaseItem);
DEFINE_RECORD(ChargeResponse);
DEFINE_RECORD(PurchaseItems);
DEFINE_RECORD(ConsumablePurchaseResponse);
DEFINE_RECORD(StoreTransaction);
DEFINE_RECORD(DJBoothLiveData);
// The chart ids and the event aggregation id are private and are listed with their virtual
// getters, which a derived type can override to compute them.
DEFINE_RECORD(LiveStartRequest);
DEFINE_RECORD(LiveStartResponse);
// The six counts follow Hp, Score and MaxCombo, so JustPerfectCount is field 3 counting from 0,
// but index 0 in GetEvaluationCounts.
DEFINE_RECORD(ScoreData);
DEFINE_RECORD(LiveFinishRequest);
DEFINE_RECORD(LiveReward);
DEFINE_RECORD(LiveFriendStatus);
DEFINE_RECORD(RecommendMusicInfo);
DEFINE_RECORD(LiveResult);
DEFINE_RECORD(UserClearInfo);
DEFINE_RECORD(DJSimulatorFinishRequest);
DEFINE_RECORD(LiveSEResponse);
// Carries Source and Round only; GetKey works out the key again on each call.
DEFINE_RECORD(MusicEncryptInfo);
DEFINE_RECORD(HiddenMusicInfo);
DEFINE_RECORD(MusicOwnedResponse);
DEFINE_RECORD(MusicPresentRequest);
DEFINE_RECORD(MusicPresent);
DEFINE_RECORD(MatchingResponse);
DEFINE_RECORD(PrivateRoomRequest);
DEFINE_RECORD(PrivateRoomInfo);
DEFINE_RECORD(PrivateRoomInvitation);
DEFINE_RECORD(PrivateRoomResponse);
DEFINE_RECORD(QuestMapStatus);
DEFINE_RECORD(TowerStartRequest);
DEFINE_RECORD(GradeStartRequest);
DEFINE_RECORD(ChampionshipSetlistStatus);
DEFINE_RECORD(SyncServerInfo);
DEFINE_RECORD(EpisodeResponse);
DEFINE_RECORD(EpisodeCommentCommonRequest);
DEFINE_RECORD(EpisodeCommentInfoResponse);
DEFINE_RECORD(EpisodeComment);
DEFINE_RECORD(EpisodeCommentResponse);
DEFINE_RECORD(EpisodeGetCommentsRequest);
DEFINE_RECORD(WriteCommentRequest);
DEFINE_RECORD(EpisodeLikeCommentRequest);
DEFINE_RECORD(EpisodeReportCommentRequest);
DEFINE_RECORD(GachaAuditionCount);
DEFINE_RECORD(GachaStatus);
DEFINE_RECORD(GachaCard);
DEFINE_RECORD(GachaResponse);
DEFINE_RECORD(GachaSelectBonusResponse);
DEFINE_RECORD(CashBackResponse);
DEFINE_RECORD(BoxGachaStatus);
DEFINE_RECORD(BoxGachaResponse);
DEFINE_RECORD(UpgradeCardResponse);
DEFINE_RECORD(UpgradeParameterResponse);
DEFINE_RECORD(DJBoothMedley);
DEFINE_RECORD(UserClubResponse);
DEFINE_RECORD(DJBoothScoreLog);
DEFINE_RECORD(ScoreLogResponse);

}  // namespace Shared
