/*
 * Runs a developers' page whose buttons open the character list, the character filter and the
 * current rave event's ranking and rewards. The view turns its buttons into click streams and
 * draws what it is handed, while the presenter subscribes to those streams and decides what opens.
 * One filter model is shared by the page and the filter dialog, so the button is relabelled from
 * it after the dialog closes. The buttons are wired before the audience counts are requested, and
 * the event's story widget is set up last.
 */
#include "game/friends/sandbox/sandbox_presenter.h"

#include "engine/ui/button.h"
#include "game/app/api_client.h"
#include "game/app/event_kind.h"
#include "game/app/links/routes/cards.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/story.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/events/event_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/story/event_story/event_story_selector.h"
#include "game/ui/popup/message.h"
#include "game/ui/sort_filter/character_filter_model.h"
#include "game/ui/sort_filter/sort_filter_button_view.h"
#include "shared/logic/event_rave.h"
#include "shared/services/event_rave_service.h"

namespace Game {

namespace {

constexpr char NoRaveMessage[] = "開催中のRAVEイベントはありません。";

}  // namespace

REGISTER(SandboxView, _showPopupButton, _showFilterPopupButton, _showRankingButton, _showRewardButton,
         _eventStorySelector);
REGISTER(SandboxPresenter, _view);

Observable<> SandboxView::OnClickShowPopupButton() const { return AddSE(_showPopupButton->OnClick()); }

Observable<> SandboxView::OnClickShowFilterPopupButton() const {
  return AddSE(_showFilterPopupButton->OnClickSortTypeButton());
}

Observable<> SandboxView::OnClickLoadRankingButton() const { return AddSE(_showRankingButton->OnClick()); }

Observable<> SandboxView::OnClickLoadRewardButton() const { return AddSE(_showRewardButton->OnClick()); }

void SandboxView::ShowFilter(const CharacterFilterModel& model) {
  _showFilterPopupButton->SetButtonTexts(GameText::CharacterFilter, model.CurrentSetting()->SortDirection(),
                                         model.IsFilterEnable());
}

void SandboxView::Initialize(Ref<EventMaster> eventMaster, int point) {
  // Visibility is decided before the reference is moved away, since a moved-from reference can no
  // longer tell whether there was an event.
  _eventStorySelector->SetActive(static_cast<bool>(eventMaster));
  if (eventMaster) _eventStorySelector->Initialize(std::move(eventMaster), point);
}

const Array<int>& SandboxPresenter::PopupCharacterIds() {
  // Built on first use and kept for the program's life, so callers may hold the reference.
  static const Array<int> ids{62, 72, 12, 13, 14, 31, 32, 23, 42, 52, 52, 11, 11};
  return ids;
}

Task<> SandboxPresenter::InitializeAsync() {
  SetTitle("Sandbox(Develpment)", "ポップアップ確認");
  _view->OnClickShowPopupButton().Subscribe(this,
                                            [] { Routes::EpisodeCharacters.OpenAsync(PopupCharacterIds()).Forget(); });
  _filterModel = New<CharacterFilterModel>();
  _view->ShowFilter(*_filterModel);
  _view->OnClickShowFilterPopupButton().Subscribe(this, [this] { return ChooseCharactersAsync(); });
  const auto event = EventMaster::GetCurrentOrDefault();
  // The rave's ranking and rewards, which only a rave event that runs now has.
  const auto rave = EventKind::Of(event).RanksByAudience() ? event : nullptr;
  // The handlers copy the rave reference, so it outlives this method; they keep to the event that
  // was current when the page opened.
  _view->OnClickLoadRankingButton().Subscribe(this, [rave] {
    if (!rave) return ShowMessageAsync(NoRaveMessage).Forget();
    Routes::EventRaveRanking.OpenAsync(rave, 0).Forget();
  });
  _view->OnClickLoadRewardButton().Subscribe(this, [rave] {
    if (!rave) return ShowMessageAsync(NoRaveMessage).Forget();
    Routes::EventRaveRewards.OpenAsync(rave).Forget();
  });

  // With no event no request is sent and the points stay 0; an event of another kind is still
  // asked for its counts.
  int point = 0;
  if (event)
    point =
        EventRave::AudienceTotal(co_await ApiClient::Create<IEventRaveService>().GetAllAudienceCountsAsync(event->Id));
  _view->Initialize(event, point);
}

Task<> SandboxPresenter::ChooseCharactersAsync() {
  co_await Routes::CharacterFilter.OpenAsync(_filterModel);
  _view->ShowFilter(*_filterModel);
}

}  // namespace Game
