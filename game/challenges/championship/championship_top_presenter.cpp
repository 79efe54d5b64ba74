/*
 * Runs the top screen of a championship and its entry popup. OpenAsync picks the championship,
 * from a link or by date, and loads the scene; InitializeAsync then shows one of two term views,
 * depending on whether the start date has passed. Once it has, the player's league and score are
 * fetched, checked and given to the main view, whose buttons lead to league selection, ranking,
 * set lists or entry. The views only report taps, while the presenter holds the championship and
 * league id that its handlers read.
 */
#include "engine/device/device.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/custom_href_command.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/challenges.h"
#include "game/app/links/routes/home.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/sound/sound_player.h"
#include "game/challenges/championship/championship_background_module.h"
#include "game/challenges/championship/championship_scenes.h"
#include "game/masters/challenges/championship_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/text/challenges_championship_texts.h"
#include "game/masters/text/challenges_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/gacha_texts.h"
#include "game/ui/popup/message.h"
#include "game/ui/reward/condition_detail_popup.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/api_status_code.h"

namespace Game {

REGISTER(ChampionshipSceneBase);

const Type& ChampionshipSceneBase::BackgroundModuleType() const { return TypeOf<ChampionshipBackgroundModule>(); }
REGISTER(ChampionshipTopTermStatusViewBase, _summaryButton, _scheduleButton, _dateTimeText);
REGISTER(ChampionshipTopOutOfTermView);
REGISTER(ChampionshipTopInTermView, _selectLeagueButton, _goLiveButton, _entryButton, _rankingButton,
         _conditionDetailButton, _entryAvailableText, _liveLabel, _endTermTexts, _score, _selectedLeagueLogo,
         _entryButtonImage, _selectLeagueButtonImage);
REGISTER(ChampionshipTopPresenter, _backgroundCover, _preStartTermView, _mainTermView, _cupLogoShowAnimation);
REGISTER(ChampionshipEntryPopup, _entryDescriptionText, _toEntryConfirmText, _entryTermText, _entryIdText,
         _tokenCopyButton);

namespace {

/// A link names the championship by its id; without one, the first that is shown now.
Task<> OpenFromLinkAsync(Route::Parameters parameters) {
  // A missing or unreadable id becomes 0, and OpenAsync falls back to a search by date when no
  // championship has that id.
  return ChampionshipTopPresenter::OpenAsync(TryParseInt(parameters.ElementAtOrDefault(0)).value_or(0));
}

const Route route = Route::ToScene<ChampionshipTopPresenter>(Routes::ChampionshipTop.Target, &OpenFromLinkAsync);

}  // namespace

void ChampionshipTopTermStatusViewBase::Initialize(Ref<ChampionshipMaster> master) {
  _master = master;
  AddSE(_summaryButton->OnClick()).Subscribe(this, [this] { return _master->ShowSummaryPopupAsync(); });
  AddSE(_scheduleButton->OnClick()).Subscribe(this, [this] { return _master->ShowSchedulePopupAsync(); });
}

// Initialize has to come first, since showing the view reads the dates from _master. Hiding it
// reads nothing, and the text is written anew each time the view is shown.
void ChampionshipTopTermStatusViewBase::SetActive(bool isActive) {
  GetGameObject()->SetActive(isActive);
  if (isActive) _dateTimeText->SetText(GetHoldTimeText(_master->GetDisplayStartDate(), _master->EndDate));
}

std::string ChampionshipTopTermStatusViewBase::GetHoldTimeText(DateTime start, DateTime end) const {
  return GameText::CommonRange.Format(start.ToString(TimeFormat), end.ToString(TimeFormat));
}

// Overrides the text that SetActive asks for, wrapping the plain range of the base in a longer
// phrase.
std::string ChampionshipTopOutOfTermView::GetHoldTimeText(DateTime start, DateTime end) const {
  return GameText::ChampionshipTopTerm.Format(Base::GetHoldTimeText(start, end));
}

// The tap sounds are added in these accessors, so a subscriber must not wrap them in AddSE again.
Observable<> ChampionshipTopInTermView::OnSelectLeague() const { return AddSE(_selectLeagueButton->OnClick()); }
Observable<> ChampionshipTopInTermView::OnGoLive() const { return AddSE(_goLiveButton->OnClick()); }
Observable<> ChampionshipTopInTermView::OnEntry() const { return AddSE(_entryButton->OnClick()); }
Observable<> ChampionshipTopInTermView::OnGoRanking() const { return AddSE(_rankingButton->OnClick()); }
Observable<> ChampionshipTopInTermView::OnShowConditionDetail() const {
  return AddSE(_conditionDetailButton->OnClick());
}

// Sets every button from the term, the entry rules and the player's league. A league id of 0 means
// that none is chosen yet.
Task<> ChampionshipTopInTermView::UpdateViewAsync(Ref<ChampionshipMaster> master, int myLeagueId, int score) {
  const bool inTerm = master->IsValidTerm();
  _entryButton->SetInteractable(inTerm);
  _goLiveButton->SetInteractable(inTerm);
  _entryAvailableText->SetActive(inTerm && master->CanEntry);
  for (const auto& text : _endTermTexts) text->SetActive(!inTerm);

  // Choosing a league needs both CanEntry and IsAvailable. If either fails during the term, the
  // league button is disabled and the condition button appears to explain why.
  const bool available = master->CanEntry && master->IsAvailable();
  _selectLeagueButton->SetInteractable(inTerm && available);
  _conditionDetailButton->SetActive(inTerm && !available);
  _rankingButton->SetActive(master->CanEntry);
  _liveLabel->SetActive(!master->CanEntry);

  // Exactly one of the two buttons is active: league selection until a league is chosen, going
  // live afterwards. With league id 0 the first shows, with 12 the second.
  const bool selected = myLeagueId > 0;
  _selectLeagueButton->SetActive(!selected);
  _goLiveButton->SetActive(selected);
  // The logo stays hidden until ShowLeagueLogoAsync has bound its image, so an earlier or blank
  // picture is not seen.
  _selectedLeagueLogo->SetActive(false);
  SetInt(_score, score);

  co_await WhenAll(BindAsync(master->GetEntryButtonImagePath(), _entryButtonImage),
                   BindAsync(master->GetSelectLeagueButtonImagePath(), _selectLeagueButtonImage));
  // Not awaited, so the screen does not wait for the logo as it does for the two button images.
  if (selected) ShowLeagueLogoAsync(myLeagueId).Forget();
}

Task<> ChampionshipTopInTermView::ShowLeagueLogoAsync(int leagueId) {
  const auto league = ChampionshipLeagueMaster::GetOrDefault(leagueId);
  if (!league) co_return;
  co_await BindAsync(league->GetLeagueLogoPath(), _selectedLeagueLogo);
  _selectedLeagueLogo->SetActive(true);
}

Task<> ChampionshipTopPresenter::OpenAsync(int championshipId) {
  auto master = ChampionshipMaster::GetOrDefault(championshipId);
  if (!master) {
    // The first row that has not ended is taken, and one ending at this very moment still counts.
    // The start date is not tested, so a championship yet to begin can be opened and gets the
    // pre-start view. A row found by its id skips this test altogether.
    master = ChampionshipMaster::GetList().FirstOrDefault(
        [](const auto& row) { return DateTimeHelper::Now() <= row->EndDate; });
  }
  if (!master) co_return co_await ShowMessageAsync(GameText::EventEnded);
  co_await SceneManager::LoadSceneAsync<ChampionshipTopPresenter>(master);
}

Task<> ChampionshipTopPresenter::InitializeAsync(Ref<ChampionshipMaster> master) {
  _master = master;
  SetTitle(std::string(master->Name), GameText::ChampionshipTop);
  // Both views get the championship before either is activated, because SetActive(true) reads its
  // dates.
  _preStartTermView->Initialize(master);
  _mainTermView->Initialize(master);

  if (master->StartDate > DateTimeHelper::Now()) {
    _backgroundCover->SetActive(true);
    _preStartTermView->SetActive(true);
    _mainTermView->SetActive(false);
    // Before the start no status is requested and the handlers below are not attached, as the main
    // view is hidden.
    co_return;
  }
  _backgroundCover->SetActive(false);
  _preStartTermView->SetActive(false);
  _mainTermView->SetActive(true);
  const auto [leagueId, score] = co_await ApiClient::Create<IChampionshipService>().GetStatusAsync(master->Id);
  const auto league = ChampionshipLeagueMaster::GetOrDefault(leagueId);
  // A league id of 0 is a valid answer for a player without a league. A positive one must exist in
  // the tables and belong to this championship, and a negative score is refused in any case.
  if (score < 0 || (leagueId > 0 && (!league || league->ChampionshipPrimaryKey != master->Id))) {
    co_await ErrorHandlingFilter::RefuseAnswerAsync("the player's league");
  }
  // Kept for the ranking and live handlers, which read it when tapped. The ranking may thus be
  // opened with 0, for a player without a league.
  _myLeagueId = leagueId;
  co_await _mainTermView->UpdateViewAsync(master, leagueId, score);

  _mainTermView->OnEntry().Subscribe(this, [this]() -> Task<> {
    // With CanEntry the popup with the entry id is shown first; otherwise the entry page opens
    // directly and the empty task ends the handler.
    if (_master->CanEntry) return ShowPopupAsync<ChampionshipEntryPopup>(_master);
    CustomHrefCommand::Execute("external:" + std::string(_master->EntryURL));
    return {};
  });
  _mainTermView->OnSelectLeague().Subscribe(
      this, [this] { return SceneManager::LoadSceneAsync<ChampionshipLeagueSelectPresenter>(_master); });
  _mainTermView->OnGoRanking().Subscribe(
      this, [this] { return SceneManager::LoadSceneAsync<ChampionshipRankingPresenter>(_master, _myLeagueId); });
  _mainTermView->OnGoLive().Subscribe(this, [this] {
    // Get is enough here: the live button is active only for a league id above 0, and such an id
    // was looked up in the tables above.
    return SceneManager::LoadSceneAsync<ChampionshipSetlistSelectPresenter>(
        ChampionshipLeagueMaster::Get(_myLeagueId));
  });
  _mainTermView->OnShowConditionDetail().Subscribe(this, [this]() -> Task<> {
    // The button shows only when entry is impossible or the championship is unavailable. So with
    // CanEntry it is the availability that failed, and the real conditions are listed; otherwise a
    // single line says that this championship cannot be entered.
    if (_master->CanEntry) {
      return ShowPopupAsync<ConditionDetailPopup>(std::string(GameText::ChampionshipEntryCondition),
                                                  _master->Conditions());
    }
    return ShowPopupAsync<ConditionDetailPopup>(
        std::string(GameText::ChampionshipEntryCondition),
        Array<std::string>{GameText::ChampionshipCanNotEntryCondition.Format(_master->Name)});
  });
}

Task<> ChampionshipTopPresenter::FinishOpenAsync() {
  // Runs for both term views, since neither the start date nor the league is checked here.
  _cupLogoShowAnimation->SetActive(true);
  return Base::FinishOpenAsync();
}

Task<> ChampionshipEntryPopup::ShowAsync(Ref<ChampionshipMaster> master) {
  SetTitle(GameText::EntryTo.Format(master->Name));
  // The entry id is fetched before anything but the title is filled in. The same string is shown
  // and later copied, so the two cannot differ.
  const std::string entryId = co_await ApiClient::Create<IChampionshipService>().GetEntryTokenAsync(master->Id);
  _entryIdText->SetText(entryId);
  _entryDescriptionText->SetText(std::string(master->EntryDescription));
  _toEntryConfirmText->SetText(GameText::EntryToConfirm.Format(master->Name));
  _entryTermText->SetText(GameText::EntryTerm.Format(master->EndDate.ToString("MM/dd（ddd）HH:mm")));
  // The id is captured by value, so the handler does not depend on this coroutine's locals when
  // the player taps.
  AddSE(_tokenCopyButton->OnClick()).Subscribe(this, [entryId] {
    Device::SetClipboard(entryId);
    ShowMessageAsync(GameText::Copied).Forget();
  });
  co_await AddCloseButtonAsync();
  const auto toPage = co_await AddBottomButtonAsync(true);
  toPage->SetText(GameText::EntryPage);
  toPage->OnClick().Subscribe(this, [this, address = std::string(master->EntryURL)] {
    HideAsync().Forget();
    CustomHrefCommand::Execute("external:" + address);
  });
  // Comes last, after the texts and both bottom buttons are in place.
  co_await Base::ShowAsync();
}

}  // namespace Game
