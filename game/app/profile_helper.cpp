/*
 * Sends profile edits to the server and changes the player's own record only after it has agreed.
 * Nickname and comment take the same path: an unchanged text ends early, the call's answer goes
 * through IsAcceptedAsync, and only then is the new text set. Honors have no such step, so a
 * failed call ends the task before the record is touched.
 */
#include "game/app/profile_helper.h"

#include "game/app/api_client.h"
#include "game/app/player_profile.h"
#include "game/app/player_updates.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/profile/honor_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/friends_texts.h"
#include "game/ui/popup/message.h"
#include "shared/services/api_status_code.h"
#include "shared/services/user_service.h"

namespace Game {

namespace {

using TextAnswer = Answer<void, ApiStatusCode>;

/// Whether the server took the text. If not, the player has been told why.
Task<bool> IsAcceptedAsync(TextAnswer edit, std::string lengthLimitText, CommonValueType maxLength) {
  // A wrong length gets a message of its own, since it can name the limit from the master data.
  // Any other refusal is shown as a general API error.
  if (edit.Is(ApiStatusCode::StringLengthNotCorrect)) {
    co_await ShowMessageAsync(Format(lengthLimitText, GetValue(maxLength)));
  } else if (edit.IsRefused()) {
    co_await ShowApiErrorAsync(edit.Refusal());
  }
  co_return !edit.IsRefused();
}

}  // namespace

Task<bool> ProfileHelper::EditNicknameAsync(std::string nickname) {
  // The tutorial moves on by this call, so there even the same name is sent.
  if (Player::Profile().Nickname() == nickname && !TutorialManager::IsBeginnerTutorial()) co_return true;
  // The two codes named here come back as a refusal in the answer, which lets IsAcceptedAsync
  // explain them and the caller get false.
  const auto edit = co_await ApiClient::Create<IUserService>().EditNicknameAsync.Handling(
      ApiStatusCode::StringLengthNotCorrect, ApiStatusCode::StringNGWordIncluded)(nickname);
  if (!co_await IsAcceptedAsync(edit, GameText::PlayerNameLengthLimit, CommonValueType::NicknameMaxLength))
    co_return false;
  Player::SetNickname(nickname);
  co_return true;
}

Task<bool> ProfileHelper::EditCommentAsync(std::string comment) {
  // An unchanged comment counts as a success without a call.
  if (Player::Profile().Get()->Comment == comment) co_return true;
  const auto edit = co_await ApiClient::Create<IUserService>().EditCommentAsync.Handling(
      ApiStatusCode::StringLengthNotCorrect, ApiStatusCode::StringNGWordIncluded)(comment);
  if (!co_await IsAcceptedAsync(edit, GameText::CommentLengthLimit, CommonValueType::CommentMaxLength)) co_return false;
  Player::SetComment(comment);
  co_return true;
}

Task<> ProfileHelper::ChangeHonorAsync(Array<Ref<HonorMaster>> honors) {
  const auto ids = honors.Select([](const auto& honor) { return honor->Id; });
  // The record takes the honors that the server answers with, not the list that was sent.
  Player::SetWornHonors(co_await ApiClient::Create<IUserService>().ChangeHonorAsync(ids));
}

}  // namespace Game
