/*
 * Sends edits of the signed-in player's name, comment and honors to the server, and updates the
 * local player record only after the server has accepted them. For the two texts, a refusal over
 * length or a forbidden word is explained in a popup and returned as false. An unchanged text
 * normally returns true without a call.
 */
#include "game/friends/profile_helper.h"

#include "engine/rpc/rpc_exception.h"
#include "game/app/api_client.h"
#include "game/app/player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/profile/honor_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/popup.h"
#include "shared/services/api_status_code.h"
#include "shared/services/user_service.h"

namespace Game {

namespace {

// Returns false only for the two refusals it explains itself, after their popup has closed.
Task<bool> IsAcceptedAsync(Task<> edit, std::string lengthLimitText, CommonValueType maxLength) {
  const auto outcome = co_await edit.Settled();
  if (IsRefused(outcome, ApiStatusCode::StringLengthNotCorrect)) {
    co_await Popup().ShowOkPopupAsync(Format(lengthLimitText, GetValue(maxLength)));
    co_return false;
  }
  if (IsRefused(outcome, ApiStatusCode::StringNGWordIncluded)) {
    co_await Popup().ShowApiErrorPopupAsync(ApiStatusCode::StringNGWordIncluded);
    co_return false;
  }
  // Any other failure surfaces here instead of becoming false, so the caller does not go on to
  // store the text locally.
  outcome.Result();
  co_return true;
}

}  // namespace

Task<bool> ProfileHelper::EditNicknameAsync(std::string nickname) {
  // The tutorial moves on by this call, so there even the same name is sent.
  if (Player::Profile().Nickname() == nickname && !TutorialManager::IsTutorial()) co_return true;
  const auto edit = ApiClient::Create<IUserService>().EditNicknameAsync(nickname);
  if (!co_await IsAcceptedAsync(edit, GameText::PlayerNameLengthLimit, CommonValueType::NicknameMaxLength))
    co_return false;
  Player::SetNickname(nickname);
  co_return true;
}

Task<bool> ProfileHelper::EditCommentAsync(std::string comment) {
  if (Player::Profile().Get()->Comment == comment) co_return true;
  const auto edit = ApiClient::Create<IUserService>().EditCommentAsync(comment);
  if (!co_await IsAcceptedAsync(edit, GameText::CommentLengthLimit, CommonValueType::CommentMaxLength)) co_return false;
  Player::SetComment(comment);
  co_return true;
}

Task<bool> ProfileHelper::ChangeHonorAsync(Array<Ref<HonorMaster>> honors) {
  const auto change = co_await ApiClient::Create<IUserService>()
                          .ChangeHonorAsync(honors.Select([](const auto& honor) { return honor->Id; }))
                          .Settled();
  co_await Popup().ExplainRefusalAsync(change);
  // Stores the honors the server answered with, not the ones requested. A refusal has been
  // explained by then, and Result() keeps a failed change from reaching the record.
  Player::SetWornHonors(change.Result());
  co_return true;
}

}  // namespace Game
