/*
 * Fills the screen of a league's set lists, where the player picks one to play. InitializeAsync
 * sets the title, the ranking and entry buttons, then asks the server for the statuses of the
 * league's set lists, checks them and hands them to the cell view. Each cell draws one status
 * through UpdateData, and a selected status is passed on to the deck selection scene. The statuses
 * reach the cells only after the check, because UpdateData looks up tables and pairs counts with
 * texts without checks of its own.
 */
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/sound/sound_player.h"
#include "game/challenges/championship/championship_scenes.h"
#include "game/club/club_scene/booth_panels.h"
#include "game/masters/challenges/championship_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/challenges_championship_texts.h"
#include "game/masters/text/challenges_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/extensions/list_extensions.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/api_status_code.h"

namespace Game {

namespace {

/// A set list of the tables, with counts that a player can have.
bool IsPossible(const Ref<ChampionshipSetlistStatus>& status) {
  const auto& counts = status->EvaluationCounts;
  return status && ChampionshipSetlistMaster::ContainsKey(status->Id) && status->TodayPlayCount >= 0 &&
         status->HighScore >= 0 && (counts.IsEmpty() || (counts.Count() == 6 && counts.All([](int n) { return n >= 0; })));
}

}  // namespace

REGISTER(ChampionshipSetlistCell, _titleText, _highScoreText, _setlistPlayRemainingText, _medleyIconGrid, _infoButton,
         _detailWindow, _evaluationCounts);
REGISTER(ChampionshipSetlistCellView);
REGISTER(ChampionshipSetlistSelectPresenter, _championshipSetlistCellView, _leagueTitleText, _totalScoreText,
         _rankingButton, _entryButton, _entryButtonImage, _entryAttention, _entryAttentionText);

void ChampionshipSetlistCell::Start() {
  Base::Start();
  AddSE(_infoButton->OnClick()).Subscribe(this, [this] { _detailWindow->SetActive(!_detailWindow->IsActiveSelf()); });
}

void ChampionshipSetlistCell::UpdateData(const Ref<ChampionshipSetlistStatus>& status) {
  const auto setlist = status->Master();
  const auto songs = setlist->Charts.Select([](int chartId) { return ChartMaster::Get(chartId)->Music(); });
  _medleyIconGrid->SetData(songs, false);
  // A set list of one song goes by that song's name; with two or more charts the set list's own
  // name is shown.
  _titleText->SetText(songs.Count() == 1 ? std::string(songs.First()->Name) : std::string(setlist->Name));
  _titleText->Play();
  SetInt(_highScoreText, status->HighScore);
  _setlistPlayRemainingText->SetText(GameText::SetlistPlayRemainingNumber.Format(status->RemainingCount()));
  // This is the button of the cell itself, so a set list with no plays remaining can be seen but
  // not selected.
  GetComponent<Button>()->SetInteractable(status->RemainingCount() > 0);
  _detailWindow->SetActive(false);
  // Without counts the texts keep whatever they held before. That is why the window was closed
  // above and the button that toggles it is disabled here.
  const bool hasCounts = !status->EvaluationCounts.IsEmpty();
  _infoButton->SetInteractable(hasCounts);
  if (hasCounts) {
    ZipExecute(_evaluationCounts, status->EvaluationCounts, [](const auto& text, int count) { SetInt(text, count); });
  }
}

Task<> ChampionshipSetlistSelectPresenter::InitializeAsync(Ref<ChampionshipLeagueMaster> league) {
  const auto championship = league->Championship();
  SetTitle(std::string(championship->Name), std::string(league->Name));
  _leagueTitleText->SetText(GameText::LeagueAssignmentSong.Format(league->Name));
  AddSE(_rankingButton->OnClick()).Subscribe(this, [championship, leagueId = league->Id] {
    return SceneManager::LoadSceneAsync<ChampionshipRankingPresenter>(championship, leagueId);
  });
  co_await BindAsync(championship->GetEntryButtonImagePath(), _entryButtonImage);
  AddSE(_entryButton->OnClick()).Subscribe(this, [championship] {
    return ShowPopupAsync<ChampionshipEntryPopup>(championship);
  });
  // The entry button, its notice and the ranking button appear together or not at all, all
  // following CanEntry.
  _entryButton->SetActive(championship->CanEntry);
  _entryAttention->SetActive(championship->CanEntry);
  _rankingButton->SetActive(championship->CanEntry);
  _entryAttentionText->SetText(GameText::ChampionshipSetlistEntryAttensionText);

  const auto answer =
      co_await ApiClient::Create<IChampionshipService>().GetSetlistStatusesAsync.Handling(ApiStatusCode::TermsNotValid)(league->Id);
  // A refusal means the terms no longer hold, so the player is told that the event has ended and
  // is sent back. The throw ends the initialization here, before the answer is read for statuses
  // it does not have.
  if (answer.IsRefused()) {
    co_await ShowMessageAsync(std::string(GameText::EventEnded) + "\n" + std::string(GameText::PleaseWaitForResult));
    SceneManager::BackAsync().Forget();
    throw OperationCanceled();
  }
  const Array<Ref<ChampionshipSetlistStatus>> statuses = *answer;
  // One bad status refuses the whole answer. Evaluation counts may be absent, but if present there
  // must be six, none negative: five counts fail, and so does a high score of -1.
  if (!statuses.All(&IsPossible)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a set list's plays");
  _championshipSetlistCellView->Initialize();
  AddSE(_championshipSetlistCellView->OnSelected()).Subscribe(this, [](const Ref<ChampionshipSetlistStatus>& status) {
    SceneManager::LoadSceneAsync<ChampionshipDeckSelectPresenter>(status).Forget();
  });
  _championshipSetlistCellView->SetList(statuses);
  // The total is added up here from the high scores and not sent by the server: 1200, 0 and 800
  // show as 2000.
  SetInt(_totalScoreText, statuses.Sum([](const auto& status) { return status->HighScore; }));
}

}  // namespace Game
