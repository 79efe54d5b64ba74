/*
 * Shows the leagues of a championship side by side and carries out the player's choice of one. The
 * presenter hands each league to a view, which lists that league's set lists and opens the
 * confirming popup from its button. The popup closes on a decision and leaves the request to the
 * scene below, which goes back once the server accepts. A refusal is shown there and the screen
 * stays open for another choice.
 */
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/challenges/championship/championship_scenes.h"
#include "game/club/club_scene/booth_panels.h"
#include "game/masters/challenges/championship_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/challenges_championship_texts.h"
#include "game/masters/text/challenges_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "game/ui/popup/message.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/api_status_code.h"

namespace Game {

REGISTER(ChampionshipLeagueChartsCell, _summaryText, _medleyIconGrid);
REGISTER(ChampionshipLeagueChartsCellView);
REGISTER(LeagueSelectView, _leagueImage, _leagueSelectButton, _leagueNameText, _leagueColorImage, _chartsCellView);
REGISTER(ChampionshipLeagueSelectPresenter, _leagueSummaryButton, _tournamentSummaryButton, _views,
         _leagueSelectLimitTermText);
REGISTER(ChampionshipLeagueSelectPopup, _confirmText, _leagueSummaryButton);

namespace {

// One song per chart, in the set list's order; a song with two charts in the list appears twice.
Array<Ref<MusicMaster>> SongsOf(const ChampionshipSetlistMaster& setlist) {
  return setlist.Charts.Select([](int chartId) { return ChartMaster::Get(chartId)->Music(); });
}

}  // namespace

std::string ChampionshipLeagueChartsCell::SummaryOf(const ChampionshipSetlistMaster& setlist) {
  // One chart reads as a live, two or more as a medley.
  return GameText::AssignmentSong.Format(setlist.Charts.Count() < 2 ? GameText::Live : GameText::Medley);
}

void ChampionshipLeagueChartsCell::UpdateData(const Ref<ChampionshipSetlistMaster>& setlist) {
  _medleyIconGrid->SetData(SongsOf(*setlist), false);
  _summaryText->SetText(SummaryOf(*setlist));
}

// Meant to be called once for a view, since each call subscribes the button again.
void LeagueSelectView::SetData(Ref<ChampionshipLeagueMaster> league) {
  // Kept in a field because the button's handler reads it at the tap, long after this call has
  // returned.
  _league = league;
  // Not awaited: the name, colour and set lists appear at once and the banner follows when it has
  // loaded.
  BindAsync(league->GetLeagueSelectBannerPath(), _leagueImage).Forget();
  _leagueNameText->SetText(std::string(league->Name));
  _leagueColorImage->SetColor(league->GetColor());
  _chartsCellView->Initialize();
  _chartsCellView->SetList(ChampionshipSetlistMaster::Where(
      [&](const auto& setlist) { return setlist->LeaguePrimaryKey == league->Id; }));
  AddSE(_leagueSelectButton->OnClick()).Subscribe(this, [this] {
    return ShowPopupAsync<ChampionshipLeagueSelectPopup>(_league);
  });
}

Task<> ChampionshipLeagueSelectPresenter::InitializeAsync(Ref<ChampionshipMaster> master) {
  SetTitle(std::string(master->Name), GameText::LeagueSelect);
  const auto leagues =
      ChampionshipLeagueMaster::Where([&](const auto& league) { return league->ChampionshipPrimaryKey == master->Id; });
  // The views are fixed in the scene, so spare ones are hidden: three views and two leagues fill
  // views 0 and 1 and hide view 2. Leagues beyond the last view would not be shown.
  for (int i = 0; i < _views.Count(); ++i) {
    _views[i]->SetActive(leagues.HasIndex(i));
    if (leagues.HasIndex(i)) _views[i]->SetData(leagues[i]);
  }
  // The end is put on two lines: 9 March at 18:00 gives 03/09 with its weekday, then 18:00
  // followed by the closing word.
  _leagueSelectLimitTermText->SetText(master->EndDate.ToString("MM/dd（ddd）\nHH:mm") + std::string(GameText::To));
  AddSE(_leagueSummaryButton->OnClick()).Subscribe(this, [master] { return master->ShowLeagueSummaryPopupAsync(); });
  AddSE(_tournamentSummaryButton->OnClick()).Subscribe(this, [master] { return master->ShowSummaryPopupAsync(); });
  co_return;
}

Task<> ChampionshipLeagueSelectPopup::ShowAsync(Ref<ChampionshipLeagueMaster> league) {
  SetTitle(GameText::Confirm);
  _confirmText->SetText(GameText::ConfirmSelectLeague.Format(league->Name));
  // The handlers capture the league by value, so it stays alive for as long as they may run.
  AddSE(_leagueSummaryButton->OnClick()).Subscribe(this, [league] {
    return league->Championship()->ShowLeagueSummaryPopupAsync();
  });
  co_await AddCloseButtonAsync();
  const auto decide = co_await AddBottomButtonAsync(true);
  decide->SetText(GameText::Decide);
  // The popup starts hiding before the request is sent, so the button is not left waiting on the
  // server's answer.
  decide->OnClick().Subscribe(this, [this, league] {
    HideAsync().Forget();
    // The decision goes on after the popup has closed, on the screen below.
    StartFlowOf(SceneManager::CurrentScene(), [league] { return DecideAsync(league); }).Forget();
  });
  co_await Base::ShowAsync();
}

// Static because the popup is closing or gone by the time this runs: it may use only the league it
// is given.
Task<> ChampionshipLeagueSelectPopup::DecideAsync(Ref<ChampionshipLeagueMaster> league) {
  // The listed codes come back as a refusal to be examined here, which lets this screen explain
  // them itself. Any other error is not dealt with in this method.
  const auto chosen = co_await ApiClient::Create<IChampionshipService>()
                          .SelectLeagueAsync.Handling(ApiStatusCode::LimitExceed, ApiStatusCode::ConditionNotSatisfied,
                                                      ApiStatusCode::TermsNotValid)(league->Id);
  if (chosen.IsRefused()) {
    // Without the return that follows, the screen would go back as if the league had been chosen.
    co_await ShowApiErrorAsync(chosen.Refusal());
    co_return;
  }
  co_await SceneManager::BackAsync();
}

}  // namespace Game
