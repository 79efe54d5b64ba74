/*
 * Leads from a chosen set list to its live. InitializeAsync builds one LiveStartInfo from the set
 * list's status, and the chart view, the song preview and the start button all work from that same
 * object. The deck is the only part still open until the player confirms the start, when its id is
 * written in and the info goes to the live presenter.
 */
#include "game/app/links/routes/account.h"
#include "game/app/links/routes/cards.h"
#include "game/app/player_cards.h"
#include "game/app/player_songs.h"
#include "game/app/sound/sound_player.h"
#include "game/challenges/championship/championship_live_mode.h"
#include "game/challenges/championship/championship_live_presenter.h"
#include "game/challenges/championship/championship_scenes.h"
#include "game/challenges/deck/championship_deck_selector.h"
#include "game/challenges/deck/saved_deck_choice.h"
#include "game/live/chart_info_view.h"
#include "game/live/live_start_info.h"
#include "game/masters/challenges/championship_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/challenges_championship_texts.h"
#include "game/masters/text/challenges_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(ChampionshipDeckSelectPresenter, _startButton, _deckSelector, _chartInfoView, _currentDayLimitText,
         _optionButton);

Ref<LiveStartInfo> ChampionshipDeckSelectPresenter::StartInfoOf(Ref<ChampionshipSetlistStatus> status) {
  const auto info = New<LiveStartInfo>(LiveModes::Championship(status));
  // Charts keep the set list's order, which also decides the song previewed, as that is the first
  // one. Each is paired with the player's own clear record.
  for (const int chartId : status->Master()->Charts) {
    info->Charts.Add(New<ChartModel>(ChartMaster::Get(chartId), Player::Songs().FindClearInfo(chartId)));
  }
  info->BackSceneType = &TypeOf<ChampionshipSetlistSelectPresenter>();
  return info;
}

Task<> ChampionshipDeckSelectPresenter::InitializeAsync(Ref<ChampionshipSetlistStatus> status) {
  _status = status;
  SetTitle(std::string(status->Master()->League()->Name), GameText::UnitSelect);
  // Must be set before the screen finishes opening or the start button is tapped, as both read it
  // without a null check.
  _startInfo = StartInfoOf(status);
  _chartInfoView->SetData(*_startInfo);
  _currentDayLimitText->SetText(GameText::LeagueRemainingCount.Format(status->RemainingCount()));

  _deckChoice.Initialize(Ref<Object>(this), _deckSelector, _startButton, std::string(status->Master()->League()->Name));
  AddSE(_optionButton->OnClick()).Subscribe(this, [] { return Routes::LiveOption.OpenAsync(); });
  AddSE(_startButton->OnClick()).Subscribe(this, [this] { return StartAsync(); });
  co_return;
}

Task<> ChampionshipDeckSelectPresenter::FinishOpenAsync() {
  // Needs at least one chart in the set list. The preview is not awaited, so loading it does not
  // hold up the opening.
  _startInfo->Charts.First()->Master->Music()->PlayPreviewAsync().Forget();
  return Base::FinishOpenAsync();
}

Task<> ChampionshipDeckSelectPresenter::StartAsync() {
  // Cancelling leaves the screen as it was, with nothing sent, so the player can change decks and
  // start again.
  if (!co_await ShowConfirmAsync(GameText::LeagueLiveCaution, GameText::Cancel, GameText::Start)) co_return;
  // Read only now, after the confirmation, so the live gets the deck chosen last and not the one
  // shown when the screen opened.
  _startInfo->DeckId = _deckChoice.DeckId();
  co_await ChampionshipLivePresenter::StartAsync(_startInfo, this);
}

}  // namespace Game
