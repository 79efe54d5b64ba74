#include "devserver/accounts/player_text.h"
#include "devserver/frame/handlers.h"
#include "game/masters/common/common_value_master.h"
#include "shared/services/user_service.h"

namespace DevServer {

HANDLE(IUserService, EditNicknameAsync, NullableString nickname) {
  RequireAcceptable(nickname, CommonValueType::NicknameMaxLength);
  const Ref<UserResponse> user = call.Me().User();
  user->Profile->Nickname = nickname;
  if (user->TutorialPhase == TutorialPhase::Start) user->TutorialPhase = TutorialPhase::FinishNameInput;
}

HANDLE(IUserService, EditCommentAsync, NullableString comment) {
  RequireAcceptable(comment, CommonValueType::CommentMaxLength);
  call.Me().User()->Profile->Comment = comment;
}

HANDLE(IUserService, ChangeHonorAsync, Array<int> honorIds) {
  const Ref<UserResponse> user = call.Me().User();
  Require(honorIds.Count() <= GetValue(CommonValueType::HonorMaxCount) &&
          honorIds.Distinct().Count() == honorIds.Count());
  Require(honorIds.All([&](int id) { return user->Inventory->Honors.Contains(id); }), ApiStatusCode::DataError);
  return user->Profile->Honors = honorIds;
}

}  // namespace DevServer
