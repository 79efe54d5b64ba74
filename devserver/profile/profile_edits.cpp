/*
 * Changes what players show of themselves: nickname, comment, honors and favourite stamps. The
 * handlers check the whole input before they write to the user record, so a refused request leaves
 * the old values in place.
 */
#include "devserver/accounts/player_text.h"
#include "devserver/frame/handlers.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/profile/stamp_master.h"
#include "shared/services/user_service.h"

namespace DevServer {

HANDLE(IUserService, EditNicknameAsync, NullableString nickname) {
  RequireAcceptable(nickname, CommonValueType::NicknameMaxLength);
  const Ref<UserResponse> user = call.Me().User();
  user->Profile->Nickname = nickname;
  // Only the first naming moves the tutorial on; a later change of nickname leaves the phase
  // alone.
  if (user->TutorialPhase == TutorialPhase::Start) user->TutorialPhase = TutorialPhase::FinishNameInput;
}

HANDLE(IUserService, EditCommentAsync, NullableString comment) {
  RequireAcceptable(comment, CommonValueType::CommentMaxLength);
  call.Me().User()->Profile->Comment = comment;
}

HANDLE(IUserService, ChangeHonorAsync, Array<int> honorIds) {
  const Ref<UserResponse> user = call.Me().User();
  // Fewer distinct ids than ids means a repeat: 7, 7, 9 has three ids but two distinct ones and is
  // refused. An empty list passes and takes off all honors.
  Require(honorIds.Count() <= GetValue(CommonValueType::HonorMaxCount) &&
          honorIds.Distinct().Count() == honorIds.Count());
  Require(honorIds.All([&](int id) { return user->Inventory->Honors.Contains(id); }), ApiStatusCode::DataError);
  // The value of the assignment is also the answer, so the caller gets the honors as stored.
  return user->Profile->Honors = honorIds;
}

CONTROL_COMMAND(ResetHonors, "honor-reset (the last one signed in wears only the honor in the first slot, to change them again)") {
  Array<int>& worn = call.LastSignedIn().User()->Profile->Honors;
  while (worn.Count() > 1) worn.RemoveAt(worn.Count() - 1);
  return "";
}

/// The whole row of favourite slots, each an empty one or a stamp that the player may use, none twice.
HANDLE(IUserService, EditFavoriteStampsAsync, Array<int> stampIds) {
  const Ref<UserResponse> user = call.Me().User();
  Require(stampIds.Count() == user->FavoriteStamps.Count(), ApiStatusCode::DataError);
  // Empty slots are left out of the checks below, as several may be 0 at once. In a row of three,
  // 0, 0, 12 passes if the player may use stamp 12.
  const auto chosen = stampIds.Where([](int id) { return id != 0; });
  Require(chosen.Distinct().Count() == chosen.Count(), ApiStatusCode::DataError);
  Require(chosen.All([&](int id) {
    const auto stamp = StampMaster::GetOrDefault(id);
    return stamp && (stamp->Category == StampCategory::Common || user->Inventory->Stamps.Contains(id));
  }),
          ApiStatusCode::DataError);
  user->FavoriteStamps = stampIds;
}

}  // namespace DevServer
