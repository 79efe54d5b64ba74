/*
 * Prepares a live whose unit the story has fixed: it shows that unit, offers the options and full
 * auto, and starts the live. The start info arrives through the route, is kept in _startInfo,
 * receives the player's main deck id and goes on to the live's presenter. The full-auto switch
 * mirrors the current assist option, so it is drawn again after the option screen, which may have
 * changed it.
 */
#include "game/story/live/adv_live_deck_select_presenter.h"

#include "engine/ui/toggle.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/account.h"
#include "game/app/links/routes/cards.h"
#include "game/app/links/routes/story.h"
#include "game/app/player_cards.h"
#include "game/app/save_data/live_deck_select_save_data.h"
#include "game/app/settings/assist_option.h"
#include "game/app/sound/sound_player.h"
#include "game/cards/deck/deck_selector.h"
#include "game/live/chart_info_view.h"
#include "game/live/live_start_info.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/story/adv_live_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/story/adv_live_info.h"
#include "game/story/live/adv_live_presenter.h"
#include "game/story/live/story_live_mode.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(ADVLiveDeckSelectPresenter, _startButton, _deckSelector, _deckName, _chartInfoView, _optionButton,
         _autoToggle, _autoButton, _autoCover);

namespace {

// From the song select, for the song chosen.
const Route route = Route::ToScene<ADVLiveDeckSelectPresenter>(Routes::StoryLiveDeckSelect, [](Ref<LiveStartInfo> info) {
  return SceneManager::LoadSceneAsync<ADVLiveDeckSelectPresenter>(info);
});

/// The name of the story's unit: the one that its first row gives.
std::string FixedDeckName(const ADVLiveMaster& live) {
  // A deck without this row gives an empty name, and the screen still opens.
  const auto first = ADVLiveDeckMaster::GetOrDefault({live.DeckId, 1});
  return first ? std::string(first->Name) : std::string();
}

}  // namespace

Task<> ADVLiveDeckSelectPresenter::InitializeAsync(Ref<LiveStartInfo> startInfo) {
  _startInfo = startInfo;
  // The start info has to carry the story's mode, since this and ConnectAuto take the live's
  // master row from it.
  const Ref<ADVLiveMaster> live = startInfo->ModeAs<StoryLiveMode>().ADVLiveInfo()->Master;
  SetTitle(GameText::FreeLive, GameText::UnitSelect);
  _chartInfoView->SetData(*startInfo);
  _autoCover->SetActive(live->IsAuto);
  _saveData = LiveDeckSelectSaveData::Load();

  _deckSelector->Initialize(DeckPowerGauge::DefaultMaximum(), {}, Player::Cards().Decks().Keys(), false);
  // The story's unit stays, whichever page is chosen.
  _deckSelector->ShowCards(live->GetCards());
  _deckName->SetText(FixedDeckName(*live));

  _startButton->SetInteractable(true);
  startInfo->DeckId = Player::Cards().MainDeckId();
  AddSE(_optionButton->OnClick()).Subscribe(this, [this] { return EditOptionsAsync(); });
  AddSE(_startButton->OnClick()).Subscribe(this, [this] { return StartAsync(); });
  _deckSelector->OnTapCardIcon().Subscribe(this, [this](const DeckSlotTap& slot) {
    Routes::LiveDeckCardSelect.OpenAsync(_saveData->DeckId, slot.Index, GameText::FreeLive).Forget();
  });
  ConnectAuto();
  co_return;
}

Task<> ADVLiveDeckSelectPresenter::FinishOpenAsync() {
  // Not awaited, so loading the preview does not hold up the opening of the scene. The start info
  // needs at least one chart here.
  _startInfo->Charts.First()->Master->Music()->PlayPreviewAsync().Forget();
  return Base::FinishOpenAsync();
}

void ADVLiveDeckSelectPresenter::ConnectAuto() {
  const bool isLocked = _startInfo->ModeAs<StoryLiveMode>().ADVLiveInfo()->Master->IsAuto;
  _autoToggle->SetInteractable(!isLocked);
  _autoButton->SetInteractable(!isLocked);
  // The saved state is drawn before the handler is connected, so only later changes reach it.
  ShowFullAuto();
  _autoToggle->OnChange().Subscribe(this, [](bool isOn) {
    const auto assists = AssistOption::Current();
    assists->IsFullAuto = isOn;
    // This runs for both directions of the switch: turning full auto on clears the single assists,
    // and turning it off again does not bring them back.
    assists->Tap = assists->Scratch = assists->Slider = assists->DisableSoflan = false;
    assists->SaveAndProcessMissionAsync().Forget();
  });
  // The button only flips the toggle. SetIsOn notifies, so the handler above does the saving for a
  // tap on either control.
  AddSE(_autoButton->OnClick()).Subscribe(this, [this] { _autoToggle->SetIsOn(!_autoToggle->IsOn()); });
}

void ADVLiveDeckSelectPresenter::ShowFullAuto() {
  // Drawing the state is not a choice by the player; with a notification, the handler would clear
  // the single assists and save the option each time.
  _autoToggle->SetIsOnWithoutNotify(AssistOption::Current()->IsFullAuto);
}

Task<> ADVLiveDeckSelectPresenter::EditOptionsAsync() {
  co_await Routes::LiveOption.OpenAsync();
  ShowFullAuto();
}

/// No voltage, stock or rehearsal is asked about: the story has chosen the live. A refused start leaves this screen to
/// start again from.
Task<> ADVLiveDeckSelectPresenter::StartAsync() { return ADVLivePresenter::StartAsync(_startInfo, this); }

}  // namespace Game
