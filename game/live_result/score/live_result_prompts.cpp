/*
 * Runs two optional prompts as chains of yes/no popups, each gated by a small record in the save
 * data. Both update their record and ask for it to be saved before the first popup opens, so the
 * player's answer has no influence on whether the prompt comes back.
 */
#include "game/live_result/score/live_result_prompts.h"

#include "engine/device/device.h"
#include "engine/serialization/record_definition.h"
#include "game/app/api_client.h"
#include "game/app/links/routes/account.h"
#include "game/app/links/web_utility.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_result_texts.h"
#include "game/ui/popup/popup.h"
#include "pumice/save_data/save_data.h"
#include "shared/services/init_service.h"

namespace Game {
namespace {

constexpr int PlayCountToSuggestAt = 2;

Task<bool> AskAsync(std::string title, std::string question, std::string yes = GameText::Yes) {
  return Popup(std::move(title)).ShowOkCancelPopupAsync(std::move(question), GameText::No, std::move(yes));
}

}  // namespace

/// Whether the player has been asked for a review.
struct ReviewPopupSaveData : SaveData<ReviewPopupSaveData> {
  bool HasShowedBefore = false;
  RECORD(ReviewPopupSaveData, HasShowedBefore);
};
DEFINE_RECORD_AS(ReviewPopupSaveData, "ReviewPopupSaveData");

/// How many lives the player has finished in simple mode.
struct ManualModeRecommendSaveData : SaveData<ManualModeRecommendSaveData> {
  int NormalPlayCount = 0;
  RECORD(ManualModeRecommendSaveData, NormalPlayCount);
};
DEFINE_RECORD_AS(ManualModeRecommendSaveData, "ManualModeRecommendSaveData");

Task<> ReviewPopup::OpenAsync() {
  const auto server = ApiClient::InitializeResponse();
  const auto saved = ReviewPopupSaveData::Load();
  // With `IsAppleReview` set the record stays untouched, so the prompt can still come after a
  // later live once the server no longer sets it.
  if (server->IsAppleReview || saved->HasShowedBefore) co_return;
  saved->HasShowedBefore = true;
  // Lost to a disk that refuses it, the player is only asked again.
  saved->SaveSoon();

  // A yes leads to the review question and ends here whatever the answer to that is; only a no
  // goes on to the survey.
  if (co_await AskAsync(GameText::Confirm, GameText::CongratulateFullCombo)) {
    if (co_await AskAsync(GameText::Review, GameText::ReviewRequest, GameText::WriteReview))
      Device::OpenUrl(server->AppStoreUrl);
    co_return;
  }
  // Fetched only now, as just this branch needs it. An empty address drops the question, and the
  // record set above keeps it from being tried again.
  const std::string surveyUrl = co_await GetSurveyUrlAsync();
  if (surveyUrl.empty()) co_return;
  if (co_await AskAsync(GameText::Survey, GameText::SurveyRequest)) Device::OpenUrl(surveyUrl);
}

Task<> ManualModeRecommendPopup::OpenAsync() {
  const auto saved = ManualModeRecommendSaveData::Load();
  ++saved->NormalPlayCount;
  saved->SaveSoon();
  // Equality rather than a threshold: counts of 1, 3, 4 and up all leave here, so the suggestion
  // is made once.
  if (saved->NormalPlayCount != PlayCountToSuggestAt) co_return;
  if (co_await AskAsync(GameText::Confirm, GameText::ManualModeRecommendText)) {
    co_await Routes::AssistOption.OpenAsync();
  }
}

}  // namespace Game
