#include "game/account/survey/survey_presenter.h"

#include "engine/async/waits.h"
#include "game/account/survey/survey_views.h"
#include "game/app/api_client.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/account.h"
#include "game/app/links/routes/home.h"
#include "game/app/player_updates.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/text/account_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "game/ui/reward/converted_rewards_popup.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/api_status_code.h"
#include "shared/services/survey_service.h"

namespace Game {

REGISTER(SurveyPresenter, _title, _listView, _resultView, _animator, _hostIllust);

namespace {

auto Surveys() { return ApiClient::Create<ISurveyService>(); }

}  // namespace

Task<> SurveyPresenter::InitializeAsync(Ref<SurveyData> data, Ref<Context> context) {
  _data = std::move(data);
  _context = std::move(context);
  _animator->Initialize();
  BindAsync(Format("{0}/survey_host.png", SurveyCharacterResultView::ImagePath), _hostIllust).Forget();
  _listView->Initialize(_animator);
  if (IsResult()) {
    co_await _resultView->RenderAsync(_context->ResultId);
  } else {
    RenderQuestion(_data->FirstQuestion);
  }
  _listView->OnAnswer().Subscribe(this, [this](int answerId) { AnswerAsync(answerId).Forget(); });
  _resultView->Initialize(_animator);
  _resultView->OnDecideResult().Subscribe(this, [this](int resultId) { DecideAsync(resultId).Forget(); });
  _resultView->OnReset().Subscribe(this, [this] { ResetAsync().Forget(); });
  _resultView->OnChangeCharacter().Subscribe(this, [this] { ChangeCharacterAsync().Forget(); });
  // The result's animation shows the panel.
  _resultView->SetActive(false);
  co_await NextFrame();
}

Task<> SurveyPresenter::FinishOpenAsync() {
  co_await FadeModuleBase::FinishOpenAsync();
  co_await _animator->PlayIntroAsync(IsResult());
  if (!IsResult()) co_await _animator->ShowQuestionAsync();
}

void SurveyPresenter::RenderQuestion(const Ref<SurveyQuestionData>& question) {
  _title->SetText(question->QuestionText);
  _listView->SetData(question->Answers);
}

Task<> SurveyPresenter::AnswerAsync(int answerId) {
  // From the tap: a second answer cannot go while the first is on its way.
  Disposable block = InputBlockController::BlockWhileHeld();
  const auto [next, resultId] = co_await Surveys().AnswerAsync(_data->SurveyId, answerId);
  // A result that is no card, or no question to go on to, as only a damaged answer gives, leaves the question on show
  // to be answered again.
  if (resultId > 0 ? !CardMaster::GetOrDefault(resultId) : !next) {
    block.Dispose();
    co_return co_await ShowMessageAsync(GameText::ServerErrorOccurred);
  }
  _context->ResultId = resultId;
  co_await _listView->HideAsync();
  if (resultId > 0) {
    co_await _resultView->RenderAsync(resultId);
    co_await _resultView->ShowAsync();
  } else {
    RenderQuestion(next);
    co_await _animator->ShowQuestionAsync();
  }
}

Task<> SurveyPresenter::DecideAsync(int resultId) {
  if (!co_await ShowConfirmAsync(GameText::SurveyDecideConfirm)) co_return;
  co_await DecideResultAsync(resultId);
}

Task<> SurveyPresenter::DecideResultAsync(int resultId) {
  std::optional<Disposable> block(InputBlockController::BlockWhileHeld());
  // The server may have decided though its answer was lost or could not be read, and refuses a decision sent again
  // after such a loss. It is asked, so that a decided questionnaire ends, with the card learnt again, and one that is
  // not stays on its result to be decided.
  const auto decision = co_await Surveys()
                            .DecideResultAsync.Handling(ApiStatusCode::BadRequest)
                            .ReadingBack([this] { return IsDecidedAsync(); })(_data->SurveyId, resultId);
  if (!decision || decision->IsRefused()) {
    if (decision && !co_await IsDecidedAsync()) {
      block.reset();
      // Refused while open: the result is none of the survey's, as only a damaged answer names.
      co_return co_await ShowMessageAsync(GameText::ServerErrorOccurred);
    }
    co_await Player::InitializeAsync();
    block.reset();
    _resultView->ShowAsDecided();
    co_return co_await FinishAsync();
  }
  const auto [inventory, reward] = **decision;
  block.reset();
  _resultView->ShowAsDecided();
  Player::UpdateInventory(inventory);
  // The reveal covers the whole screen, the result under it included.
  co_await _resultView->PlayCardGetAnimationAsync(reward && reward->Category == RewardCategory::Card);
  co_await ConvertedRewardsPopup::ShowAsync(inventory, false);
  co_await FinishAsync();
}

Task<bool> SurveyPresenter::IsDecidedAsync() {
  // The server names the results only while the questionnaire is open to this player, which it was until the
  // decision went.
  const auto results = co_await Surveys().GetAllResultAsync.Handling(ApiStatusCode::BadRequest)(_data->SurveyId);
  co_return results.IsRefused();
}

Task<> SurveyPresenter::FinishAsync() {
  co_await ShowMessageAsync(GameText::CharacterSurveyFinish);
  co_await Routes::Home.BackToAsync();
}

Task<> SurveyPresenter::ResetAsync() {
  if (!co_await ShowConfirmAsync(GameText::SurveyResetConfirm)) co_return;
  const auto block = InputBlockController::BlockWhileHeld();
  co_await _resultView->HideAsync(true);
  _context->ResultId = 0;
  RenderQuestion(_data->FirstQuestion);
  co_await _animator->ShowQuestionAsync();
}

Task<> SurveyPresenter::ChangeCharacterAsync() {
  // A result that is no card, as only a damaged answer names, is none to choose.
  const Array<int> results = (co_await Surveys().GetAllResultAsync(_data->SurveyId))
                                 .Where([](int id) { return CardMaster::GetOrDefault(id) != nullptr; });
  const int picked = co_await _resultView->ShowCharacterSelectPopupAsync(results);
  if (picked == _context->ResultId) co_return;
  _context->ResultId = picked;
  co_await _resultView->HideAsync(false);
  co_await _resultView->RenderAsync(picked);
  co_await _resultView->ShowAsync();
}

namespace {

Task<> OpenSurveyAsync(Ref<SurveyData> survey) {
  const auto context = New<SurveyPresenter::Context>();
  co_await SceneManager::LoadSceneAsync<SurveyPresenter>(survey, context);
  // Home's opening goes no further: the questionnaire leads back to home when it is done.
  throw OperationCanceled();
}

// From home's opening.
const Route route(Routes::Survey, &OpenSurveyAsync);

}  // namespace

}  // namespace Game
