/*
 * Runs the screen where a rave is made ready and started, together with the route that leads to
 * it. The route settles any unfinished rave, refreshes the flyers, the deck, the opponents and the
 * shift, and only then opens the scene or goes back to one on the stack. The scene reads the deck
 * from RaveDeckHelper and the opponents from EventRaveClubHelper, so both have to be filled before
 * InitializeAsync runs. The number of points chosen for a rave passes through
 * RavePointMultiplierSaveData: the slider writes it, and the button's face and the start of a rave
 * read it back. A tap on an opponent leads through the checks of ConfirmRaveStartAsync to the play
 * request.
 */
#include "game/events/rave/deck/event_rave_deck_select.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/reactive/timers.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/missions.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/player_cards.h"
#include "game/app/player_profile.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/events/rave/deck/rave_deck_card_select.h"
#include "game/events/rave/event_rave_save_data.h"
#include "game/events/rave/lounge/rave_lounge_views.h"
#include "game/events/rave/music_select/event_rave_music_select.h"
#include "game/events/rave/playback/rave_playback.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_rave_texts.h"
#include "game/masters/text/events_texts.h"
#include "game/scaffold/stamina/stamina_recovery_use_case.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/tips/tips_pop_up.h"
#include "game/ui/widgets/sliders.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/event_rave.h"
#include "shared/logic/stamina_manager.h"

namespace Game {

REGISTER(RaveDeckView, _cardIcons, _jacketImage, _noSong, _musicSelectButton, _unitLabel);
REGISTER(RaveOpponentGridCell, _leaderIcon, _name, _characterTag, _tier, _tierIcon, _rank, _audience, _jackets);
REGISTER(RaveOpponentSelectGridView);
REGISTER(RavePointMultiplierSelectView, _recoveryButton, _rpSlider);
REGISTER(RavePointMultiplierSelectButtonView, _button, _selectView, _multiplierText, _pointText);
REGISTER(EventRaveDeckSelectPresenter, _deckViews, _opponentView, _autoSetDeckButton, _multiplierSelectButton,
         _useFlyerButton, _recordingBonusButton, _flyerRateText, _flyerCountText, _flyerItemTexture, _sdCharacters,
         _background);

namespace {

constexpr char RaveTutorialTipsName[] = "EventRave_RaveDeckSelect_Tips";

/// The deck select of the club open now, with its shift, its opponents and the player's deck loaded first.
Task<> OpenDeckSelectAsync(Ref<EventMaster> event) {
  // Read once, before the first wait, so that the club selected, the shift data asked for and the
  // scene's arguments all belong to one shift, even if the next one begins while the calls are on
  // their way.
  const auto shift = EventRaveClubHelper::NowShiftMaster();
  // A rave asked for and never shown is shown first, as the lounge does.
  if (co_await ResumeRaveAsync(event)) co_return;
  // No shift, or a shift without a club, leaves nothing to prepare for. This has to stand before
  // the lines below, which read the shift without asking again.
  if (!shift || shift->ClubId == 0) co_return co_await LeaveEndedEventAsync(event);
  EventRaveClubHelper::SetSelectClubId(shift->ClubId);
  const auto service = ApiClient::Create<IEventRaveService>();
  // From the live mode select or a live's result the lounge has not run: the deck and the flyers come from here.
  const auto info = co_await UnlessEventEndedAsync(
      ApiClient::Create<IEventService>().GetInfoAsync.Handling(TermEnded)(event->Id), event);
  // The flyer count is taken over at each entry, while the deck is initialized only when none is
  // loaded yet. Data of another type skips both.
  if (const auto data = info->EventData.As<EventRaveData>()) {
    EventRaveClubHelper::UpdateFlyerBonusCount(*data);
    if (!RaveDeckHelper::IsLoaded()) co_await RaveDeckHelper::Initialize(data, event);
  }
  co_await EventRaveClubHelper::EnsureTargetAsync(event->Id);
  const auto shiftData = co_await service.GetShiftInfoAsync(event->Id, shift->Id);
  // Back to the deck select where it was left, as after a recording live that it led to; else a new one above.
  if (SceneManager::ExistsInStack(TypeOf<EventRaveDeckSelectPresenter>())) {
    // The returning scene is initialized with the shift and data fetched just now, not with those
    // it was first opened with, so a shift that changed during the live is taken up.
    co_return co_await SceneManager::BackToAsync<EventRaveDeckSelectPresenter>(
        [event, shiftId = shift->Id, clubId = shift->ClubId, shiftData](Ref<EventRaveDeckSelectPresenter> scene) {
          return scene->InitializeAsync(event, shiftId, clubId, shiftData);
        });
  }
  co_await SceneManager::LoadSceneAsync<EventRaveDeckSelectPresenter>(event, shift->Id, shift->ClubId, shiftData);
}

const Route route(Routes::RaveDeckSelect, &OpenDeckSelectAsync);

// Read anew at each call, so two calls a moment apart may differ.
int RavePoints() { return StaminaManager::GetCurrentValue(StaminaCategory::RavePoint); }

/// How often the points, which recover with time, are read again.
constexpr float RefreshSeconds = 0.3f;

}  // namespace

// Has to run before ShowDeck, which finds the stored deck and song by the index kept here. The
// label counts from one: index 0 reads "UNIT 1".
void RaveDeckView::Initialize(int deckIndex) {
  _deckIndex = deckIndex;
  if (_unitLabel) _unitLabel->SetText(Format("UNIT {0}", deckIndex + 1));
  for (int i = 0; i < _cardIcons.Count(); ++i) {
    // Slots run through the whole deck, four to a unit: the third icon (i = 2) of unit 2 is slot 2
    // * 4 + 2 = 10. The handler keeps its own copy of the number.
    const int slot = deckIndex * 4 + i;
    AddSE(_cardIcons[i]->GetComponent<Button>()->OnClick()).Subscribe(this, [this, slot] {
      _onTapCardIcon.OnNext(slot);
    });
  }
  AddSE(_musicSelectButton->OnClick()).Subscribe(this, [this] { _onTapMusicIcon.OnNext(_deckIndex); });
}

// Does not wait for the pictures; a caller that needs them in place awaits ShowDeckAsync instead.
void RaveDeckView::ShowDeck(std::optional<Array<Ref<Card>>> cardData) {
  ShowDeckAsync(std::move(cardData)).Forget();
}

Task<> RaveDeckView::ShowDeckAsync(std::optional<Array<Ref<Card>>> cardData, std::optional<int> musicId,
                                   CardIconSettings icons) {
  // Only a missing argument falls back to the stored deck. An array that is there but empty shows
  // a unit without cards.
  const auto shown = cardData ? *cardData : RaveDeckHelper::GetDeckCardFromDeckIndex(_deckIndex);
  Array<Task<>> loads;
  // Goes by the icons, not by the cards: with three cards for four icons the last icon is still
  // set, with a null card, and does not keep the one it showed before.
  for (int i = 0; i < _cardIcons.Count(); ++i)
    loads.Add(_cardIcons[i]->SetDataAsync(shown.ElementAtOrDefault(i), icons));
  // An id without a master gives null, and the lines below then show the no-song sign in place of
  // the jacket.
  const auto music =
      MusicMaster::GetOrDefault(musicId ? *musicId : RaveDeckHelper::MusicIds().ElementAtOrDefault(_deckIndex));
  _jacketImage->SetActive(music != nullptr);
  _noSong->SetActive(!music);
  if (music) loads.Add(BindAsync(music->GetTextureAsync(), _jacketImage));
  // The loads were all started above, so they run side by side and the method ends with the
  // slowest.
  co_await WhenAll(loads);
}

// Switches off the whole button, not just the picture, so a view used as a preview offers no way
// into the song choice either.
void RaveDeckView::HideJacket() { _musicSelectButton->GetGameObject()->SetActive(false); }

// Sets every part for each opponent, with an empty rank text and hidden jackets where the model
// has nothing, so that nothing of the cell's former opponent stays behind.
void RaveOpponentGridCell::UpdateData(const Ref<RaveOpponentModel>& model) {
  _leaderIcon->SetDataAsync(model->LeaderCard, CardIcon::Settings::NoDetail).Forget();
  _name->SetText(model->Name);
  _characterTag->SetActive(model->IsNpc());
  _tier->SetText(TierName(model->Tier));
  _tierIcon->SetData(model->Tier);
  _rank->SetText(model->ShowsRank() ? GameText::OpponentRank.Format(model->Rank) : std::string());
  // This value is a marker, not a count, and has to be caught before it is written out as a
  // number.
  if (model->AudienceCount == EventRave::UnmeasurableScore) {
    _audience->SetText(GameText::RaveResultUnknownPoint);
  } else {
    SetInt(_audience, model->AudienceCount);
  }
  // An opponent with fewer songs than the cell has jackets leaves the rest hidden.
  for (int i = 0; i < _jackets.Count(); ++i) {
    const auto music = model->MusicMasters.ElementAtOrDefault(i);
    _jackets[i]->SetActive(music != nullptr);
    if (music) BindAsync(music->GetTextureAsync(), _jackets[i]).Forget();
  }
}

void RavePointMultiplierSelectView::Initialize() {
  _saveData = RavePointMultiplierSaveData::Load();
  _rpSlider->Initialize(MaxMultiplierRavePointCount, MinValue);
  // Set without notice, since restoring the stored choice is no move of the player's and needs no
  // saving.
  _rpSlider->GetSlider()->SetValueWithoutNotify(static_cast<float>(std::max(MinValue, _saveData->Multiplier)));
  AddSE(_rpSlider->GetSlider()->OnChange(), OutgameSE::Select).Subscribe(this, [this] {
    // What is saved is the wish, not cut down to the points held: with 3 points and the slider at
    // 8, 8 is kept, and it counts in full again once the points have recovered.
    _saveData->Multiplier = std::max(MinValue, RequestedCount());
    _saveData->Save();
    UpdateView();
  });
}

int RavePointMultiplierSelectView::RequestedCount() const { return static_cast<int>(_rpSlider->GetSlider()->Value()); }

// With 8 asked for and 3 held this is 3; with none held it is 0, below the slider's least value.
int RavePointMultiplierSelectView::SpentCount() const { return std::min(RequestedCount(), RavePoints()); }

Observable<> RavePointMultiplierSelectView::OnRecovery() const { return AddSE(_recoveryButton->OnClick()); }

Observable<> RavePointMultiplierSelectView::OnChange() const { return _rpSlider->GetSlider()->OnChange().AsUnit(); }

// Depends on the points as well as the slider, so it has to run again when either changes. Asking
// for 5 with 1 point held is a shortage: the count shown is 1, the two normal objects go away, and
// the one for a single point appears. Asking for 1 with 10 held is none: the normal object shows
// without its text, which needs more than 1.
void RavePointMultiplierSelectView::UpdateView() {
  const int requested = RequestedCount();
  const int spent = SpentCount();
  const bool isShortage = RavePoints() < requested;
  ShowCount(spent, /*addPlus=*/true, isShortage);
  _multiplierNormalObject->SetActive(!isShortage);
  _multiplierNormalText->SetActive(!isShortage && spent > 1);
  _noMultiplierNormalObject->SetActive(spent == 1);
  _multiplierEffectText->SetActive(true);
  SetInt(_multiplierEffectMultiplierText, spent);
}

void RavePointMultiplierSelectButtonView::Initialize() {
  SetActive(true);
  // Initialized before this view subscribes to the slider, so that the panel's own handler, which
  // saves the choice, is attached first; UpdateRecovery reads the saved value.
  _selectView->Initialize();
  AddSE(_button->OnClick()).Subscribe(this, [this] { _selectView->SetActive(!_selectView->IsActiveSelf()); });
  _selectView->OnChange().Subscribe(this, [this] { UpdateRecovery(); });
  // The points recover meanwhile.
  Timer(0, RefreshSeconds).Subscribe(this, [this] { UpdateRecovery(); });
}

// The face shows the stored choice beside the points held, not the lesser of the two: ×8 may stand
// next to 3 points, while the panel tells the shortage.
void RavePointMultiplierSelectButtonView::UpdateRecovery() {
  _selectView->UpdateView();
  _multiplierText->SetText(Format("×{0}", RavePointMultiplierSaveData::Load()->Multiplier));
  _pointText->SetText(Format("{0}/{1}", RavePoints(), StaminaManager::MaxCount(StaminaCategory::RavePoint)));
}

// Awaits nothing itself: background, cards and icons go on loading after it has ended. The
// arguments are kept first, since the button handlers use them later.
Task<> EventRaveDeckSelectPresenter::InitializeAsync(Ref<EventMaster> master, int shiftId, int clubId,
                                                     Ref<EventRaveShift> shiftData) {
  _master = master;
  _shiftId = shiftId;
  _clubId = clubId;
  _shiftData = shiftData;
  _background->SetBackgroundAsync(clubId).Forget();
  const auto club = EventRaveClubMaster::GetOrDefault(clubId);
  SetTitle(club ? GameText::ClubName.Format(std::string(club->Name)) : std::string(), GameText::Lounge);

  for (int deck = 0; deck < _deckViews.Count(); ++deck) {
    const auto& view = _deckViews[deck];
    view->Initialize(deck);
    // The tapped unit goes along, so that the song select knows whose song is being chosen.
    view->OnTapMusicIcon().Subscribe(this, [master, shiftData](int deckIndex) {
      return SceneManager::LoadSceneAsync<EventRaveMusicSelectPresenter>(
          master, shiftData->CurrentMusicIds, shiftData->NextMusicIds, std::optional<int>(deckIndex));
    });
    view->OnTapCardIcon().Subscribe(
        this, [](int slot) { return SceneManager::LoadSceneAsync<RaveDeckCardSelectPresenter>(slot); });
  }
  // Only after the loop above: a view that has not been initialized still has index 0 and would
  // show the first unit's deck.
  ShowDecks();
  _multiplierSelectButton->Initialize();
  _multiplierSelectButton->OnRecovery().Subscribe(this, [this] { return RecoverRavePointsAsync(); });

  _opponentView->Initialize();
  _opponentView->SetList(EventRaveClubHelper::TargetData().Select([&](const Ref<EventRavePlayTarget>& target) {
    return RaveOpponentModel::From(*target, master->Id, shiftId, clubId, shiftData);
  }));
  AddSE(_opponentView->OnSelected()).Subscribe(this, [this](const Ref<RaveOpponentModel>& model) -> Task<> {
    // One start at a time: a second tap while the first is on its way does nothing. The handler hands the start on,
    // so that its failure is reported.
    if (!_starting.IsCompleted()) return Task<>::Completed();
    _starting = ConfirmRaveStartAsync(model);
    return _starting;
  });
  AddSE(_autoSetDeckButton->OnClick()).Subscribe(this, [this] { return SetRecommendDeckAsync(); });
  AddSE(_useFlyerButton->OnClick()).Subscribe(this, [this] { return UseFlyerAsync(); });
  // The cards that raise a recording's score, for the player to bring to the next recording live.
  AddSE(_recordingBonusButton->OnClick()).Subscribe(this, [] {
    ShowPopupAsync<EventRaveRecordingBonusCheckPopup>(EventRaveRecordingBonusCardMaster::GetList()).Forget();
  });
  ShowFlyerCount();
  // The master value is in thousandths on top of the normal rate: 500 gives 1.5. The cast comes
  // before the division, which would otherwise drop the fraction.
  const float rate = 1.0f + static_cast<float>(GetValue(CommonValueType::EventRaveFlyerBonusRate)) / 1000.0f;
  _flyerRateText->SetText(GameText::RaveBoostItemRate.Format(rate));
  const auto flyer =
      StockMaster::FirstOrDefault([](const auto& stock) { return stock->Category == StockCategory::RaveBoost; });
  // UseFlyerAsync later hands this image's texture to the item choice.
  if (flyer) BindAsync(flyer->GetFramelessIconAsync(), _flyerItemTexture).Forget();
  _flyerItemTexture->SetActive(flyer != nullptr);
  co_return;
}

// The tips open by themselves only until they are marked as displayed. They are not awaited, so
// the scene finishes opening beneath them, and the mark is set as soon as they are asked for, not
// when they are closed.
Task<> EventRaveDeckSelectPresenter::FinishOpenAsync() {
  const auto saved = EventRaveSaveData::Load();
  if (!saved->IsDisplayed(RaveTutorialTipsName)) {
    TipsPopUp::ShowMultiGroupAsync(GameText::Help, _master->GetMultiGroupTipsPath(), RaveTutorialTipsName,
                                   /*forceRead=*/true)
        .Forget();
  }
  saved->SetDisplayed(RaveTutorialTipsName);
  co_await Base::FinishOpenAsync();
}

void EventRaveDeckSelectPresenter::ShowDecks() {
  for (const auto& view : _deckViews) view->ShowDeck();
  UpdateSDCharacters();
}

// The figures stand for the first unit only. All are hidden first, so that a slot emptied since
// the last call loses its figure; the others keep the place of their slot.
void EventRaveDeckSelectPresenter::UpdateSDCharacters() {
  for (const auto& figure : _sdCharacters) figure->GetGameObject()->SetActive(false);
  const auto cards = RaveDeckHelper::GetDeckCardFromDeckIndex(0);
  for (int i = 0; i < std::min(cards.Count(), _sdCharacters.Count()); ++i) {
    if (!cards[i]) continue;
    // Drawn again at each call, so a redraw of the decks may change the pose of a member that
    // stayed.
    const auto pose = static_cast<Card::SDPose>(Random::Range(0, 3));
    _sdCharacters[i]->GetGameObject()->SetActive(true);
    _sdCharacters[i]->SetCharacterIconData(cards[i], "", pose, /*useUserCloth=*/true);
  }
}

void EventRaveDeckSelectPresenter::ShowFlyerCount() {
  const int count = EventRaveClubHelper::RemainBoostBonusCount();
  _flyerCountText->GetGameObject()->SetActive(count != 0);
  _flyerCountText->SetText(GameText::BoostCount.Format(count));
}

// Checks in turn the deck, the points and the player's consent, and ends without a request at the
// first that fails.
Task<> EventRaveDeckSelectPresenter::ConfirmRaveStartAsync(Ref<RaveOpponentModel> model) {
  if (!RaveDeckHelper::IsComplete()) {
    co_return co_await ShowMessageAsync(GameText::RaveDeckError.Format(
        EventRaveData::PartyDeckCount, EventRaveData::TotalDeckCount, EventRaveData::RaveMusicCount));
  }
  // The full stored choice counts here, not what the points would cover: with 8 chosen and 3 held
  // the player is led to the recovery, not into a rave for 3. After it the method ends, and a new
  // tap on an opponent is needed.
  const int multiplier = RavePointMultiplierSaveData::Load()->Multiplier;
  if (RavePoints() - multiplier < 0) co_return co_await RecoverRavePointsAsync();
  if (!co_await ShowConfirmAsync(GameText::RavePlayConfirm)) co_return;

  const auto request = New<EventRavePlayRequest>();
  // Event, shift and club are those the opponent was listed under, so they match its target.
  request->EventId = model->EventId;
  request->ShiftId = model->ShiftId;
  request->ClubId = model->ClubId;
  request->DeckId = RaveDeckHelper::DeckId;
  request->TargetId = model->TargetId;
  request->StaminaUseCount = multiplier;
  request->MusicIds = RaveDeckHelper::MusicIds();
  co_await StartRaveAsync(request, model, _master);
}

Task<> EventRaveDeckSelectPresenter::RecoverRavePointsAsync() {
  co_await StaminaRecoveryUseCase::ShowStaminaRecoveryPopupAsync(false, false, nullptr, StaminaCategory::RavePoint);
  // Shows the new points at once instead of at the next tick of the timer.
  _multiplierSelectButton->UpdateRecovery();
}

Task<> EventRaveDeckSelectPresenter::SetRecommendDeckAsync() {
  const auto ids =
      co_await ApiClient::Create<IEventRaveService>().GetRecommendDeckAsync(_master->Id, _shiftId, _clubId);
  // A recommendation fills every slot of the four unit decks, 0 where the player has no card to give.
  if (ids.Count() != EventRaveData::TotalDeckCount || ids.Any([](int id) { return id < 0; }))
    co_await ErrorHandlingFilter::RefuseAnswerAsync("a recommended deck of other than 16 slots");
  if (!co_await ShowPopupAsync<EventRaveRecommendDeckConfirmPopup>(ids)) co_return;
  // Replaces the card list as a whole. The redraw has to wait for the save, because the views read
  // the deck back from RaveDeckHelper.
  co_await RaveDeckHelper::SaveMemberAsync([ids](RaveMemberDeck& deck) { deck.CardIds = ids; });
  ShowDecks();
}

Task<> EventRaveDeckSelectPresenter::UseFlyerAsync() {
  const int most = GetValue(CommonValueType::EventRaveFlyerBonusRecoveryMaxCount);
  // Noted before anything is spent, for the choice and for the gain reported at the end.
  const int before = EventRaveClubHelper::RemainBoostBonusCount();
  const auto choice = co_await Routes::UseItems.AskAsync(
      StockCategory::RaveBoost,
      GameText::RaveBoostItemGuidance.Format(StaminaManager::GetStaminaName(StaminaCategory::RavePoint), most),
      std::string(GameText::RaveBoostCount), _flyerItemTexture->GetTexture(), before, most);
  if (!choice || choice->IsEmpty()) co_return;
  // The event's day may have turned while the player chose: the server then spends nothing.
  const auto call = co_await ApiClient::Create<IEventRaveService>().RecoveryBoostAsync.Handling(
      ApiStatusCode::TermsNotValid)(*choice);
  // Has to be asked before the answer is read below; after a refusal neither the count nor the
  // stocks change.
  if (call.IsRefused()) {
    co_await ShowConfirmAsync(GameText::ProcessInterruptedDueToDateChanged);
    co_return;
  }
  const auto result = *call;
  // Count and stocks are both taken over before the label is drawn, which reads the count from the
  // helper.
  EventRaveClubHelper::UpdateFlyerBonusCount(*result);
  Player::UpdateStocks(result->AffectedStocks);
  ShowFlyerCount();
  const std::string countText(GameText::RaveBoostCount);
  // The message names the gain, not the new total: from 2 to 5 flyers it reports 3.
  co_await Popup(GameText::StaminaRecovery.Format(countText))
      .ShowOkPopupAsync(GameText::VoltageRecovered.Format(countText, result->RemainBoostBonusCount - before));
}

}  // namespace Game
