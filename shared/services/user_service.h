#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/enums/item_enums.h"
#include "shared/enums/user_enums.h"
#include "shared/objects/stamina.h"
#include "shared/objects/tutorial_phase.h"
#include "shared/services/user_response.h"

namespace Shared {

/// The state after spending stocks on stamina.
struct RecoveryStaminaResponse : RefCounted {
  Map<int, int> Stocks;  // Stock id to new amount.
  Map<StaminaCategory, Ref<Stamina>> Staminas;
  RECORD(RecoveryStaminaResponse, Stocks, Staminas);
};

/// The player's mileage rank and points.
struct MileageStatus : RefCounted {
  MileageRank Rank{};
  int Point = 0;
  RECORD(MileageStatus, Rank, Point);
};

/// The player's own record and settings.
struct IUserService : Service<IUserService> {
  OPERATION(GetFullUserInfoAsync, Ref<UserResponse>());
  /// How many recoveries were bought with diamonds today.
  OPERATION(GetTodayVoltageDiamondCountAsync, int(StaminaCategory staminaCategory));
  MARKED_OPERATION(UseRequestToken, RecoveryVoltageAsync,
            Ref<RecoveryStaminaResponse>(StaminaCategory staminaCategory, Map<int, int> useStocks));
  OPERATION(EditNicknameAsync, void(NullableString nickname));
  OPERATION(EditCommentAsync, void(NullableString comment));
  OPERATION(ChangeHonorAsync, Array<int>(Array<int> honorIds));
  OPERATION(GetMileageStatusAsync, Ref<MileageStatus>());
  OPERATION(EditFavoriteStampsAsync, void(Array<int> stampIds));
  /// What the player hides.
  OPERATION(GetProfileConfigsAsync, Array<ProfileAccessType>());
  OPERATION(SetProfileConfigsAsync, void(Array<ProfileAccessType> disabledTypes));
  OPERATION(ProcessTutorialPhaseAsync, TutorialPhase(TutorialPhase phase));
  /// What the player has turned off.
  OPERATION(GetPushNotificationConfigAsync, Array<PushNotificationType>());
  OPERATION(SetPushNotificationConfigAsync, void(Array<PushNotificationType> disabledTypes));
};

}  // namespace Shared
