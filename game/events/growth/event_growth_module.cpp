/*
 * Shows the growth event on the event top and leads the player into a run. GrowthEventKind loads
 * the module with the event's data, and the module hands that data to its map button. A tap there
 * goes through EnterAsync, which continues the run on the board, resets it on the server, or goes
 * to choosing members when none has started. The button and its module share one data object, so a
 * reset marks it as not started for both.
 */
#include "game/events/growth/event_growth_module.h"

#include "engine/core/pattern.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/app/tutorial/tutorial_navigator.h"
#include "game/events/event_top_presenter.h"
#include "game/events/growth/event_growth_deck_edit.h"
#include "game/events/growth/event_growth_map.h"
#include "game/events/growth/event_growth_map_model.h"
#include "game/events/growth/event_growth_overwrite.h"
#include "game/events/growth/event_growth_save_data.h"
#include "game/events/growth/growth_kind.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_master.h"
#include "game/masters/missions/achievement_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_growth_texts.h"
#include "game/masters/text/events_texts.h"
#include "game/masters/text/live_texts.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/popup/message.h"
#include "pumice/popup/elements.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(EventGrowthMemberIcon, _cardIcon, _emptyIcon);
REGISTER(EventGrowthMapButton, _memberIcons, _memberIconsParent, _mapButton, _mapButtonImage, _mapButtonSprites,
         _finalDayMark);
REGISTER(EventGrowthModule, _parameterOverwriteButton, _mapButton, _aggregateImage, _resultAnnouncementImage);
REGISTER(EventGrowthContinuePopup, _cells, _resetButton);
REGISTER(EventGrowthInfoView, _achievementName, _achievementFrame);

namespace {

IEventGrowthService Service() { return ApiClient::Create<IEventGrowthService>(); }

// The date alone is not enough: later on the closing day, once the term is over, this is false
// again.
bool IsOpenFinalDay(const EventMaster& event) {
  return DateTimeHelper::Now().Date() == event.ReceptionCloseDate.Date() && event.IsOpeningTerm();
}

}  // namespace

// A null card stands for an empty slot and shows the empty icon instead.
Task<> EventGrowthMemberIcon::SetDataAsync(Ref<Card> card) {
  _emptyIcon->SetActive(!card);
  _cardIcon->SetActive(card != nullptr);
  if (!card) co_return;
  co_await _cardIcon->SetDataAsync(card, {.ShowParameter = false, .ShowDetailOnHold = false});
}

void EventGrowthMapButton::Initialize(Ref<EventGrowthData> data, Ref<EventMaster> master) {
  _data = data;
  _master = master;
  // An id of 0 is an empty slot. The shorter of the two lists sets the end, so spare icons are
  // left as they are.
  for (int i = 0; i < std::min(_memberIcons.Count(), data->MemberIds.Count()); ++i) {
    const int id = data->MemberIds[i];
    _memberIcons[i]->SetDataAsync(id == 0 ? nullptr : Card::CreateMinimumCard(id, CardIllustType::LimitBreak)).Forget();
  }
  // The icons show only for a full set of members: ids 101, 0, 103 hide them all. The check for
  // any id is needed because "all" is also true of an empty list.
  _memberIconsParent->SetActive(data->MemberIds.Any() && data->MemberIds.All([](int id) { return id > 0; }));
  SetActive(master->IsOpeningTerm());
  const bool isFinalDay = IsOpenFinalDay(*master);
  _mapButtonImage->SetSprite(_mapButtonSprites.ElementAtOrDefault(isFinalDay ? 1 : 0));
  _finalDayMark->SetActive(isFinalDay);
  AddSE(_mapButton->OnClick()).Subscribe(this, [this] { return EnterAsync(_data, _master); });
}

// Static, so that a link can take the same way in without a button. The parameter overwrite popup
// gets its turn first, whether a run has started or not.
Task<> EventGrowthMapButton::EnterAsync(Ref<EventGrowthData> data, Ref<EventMaster> master) {
  co_await CardParameterOverwriterSelectPopup::TryToShowCardParameterOverwriterSelectPopupAsync(master->Id, data);
  if (!data->IsStarted) co_return co_await StartNewGrowth(data, master);
  const auto choice = co_await ShowPopupAsync<EventGrowthContinuePopup>(master);
  switch (choice) {
    case EventGrowthContinuePopup::ReturnCode::Reset:
      // The server drops the run before the local flag changes. If the call fails, the data still
      // says started and no new run begins.
      co_await UnlessEventEndedAsync(Service().ResetGameStateAsync.Handling(TermEnded)(master->Id), master);
      data->IsStarted = false;
      co_await StartNewGrowth(data, master);
      break;
    case EventGrowthContinuePopup::ReturnCode::Continue:
      SceneManager::LoadSceneAsync<EventGrowthMapPresenter>(master).Forget();
      break;
    case EventGrowthContinuePopup::ReturnCode::Cancel: break;
  }
}

Task<> EventGrowthMapButton::StartNewGrowth(Ref<EventGrowthData> data, Ref<EventMaster> master) {
  // The stored enemy images belong to the old run's battles and members. The board fills them
  // again when it next opens.
  const auto saved = EventGrowthSaveData::Load();
  saved->ClearRandomEnemyImageIds();
  saved->Save();
  const auto context = New<EventGrowthDeckEditSceneContext>(master, *data);
  SceneManager::LoadSceneAsync<EventGrowthMemberDeckEditPresenter>(context).Forget();
  co_return;
}

Task<> EventGrowthModule::InitializeAsync(Ref<EventGrowthData> data, Ref<EventMaster> master) {
  _master = master;
  _data = data;
  _mapButton->Initialize(data, master);
  AddSE(_parameterOverwriteButton->OnClick()).Subscribe(this, [master] {
    SceneManager::LoadSceneAsync<EventGrowthOverwriteParameterPresenter>(master).Forget();
  });
  _aggregateImage->SetActive(master->IsCountingTerm());
  _resultAnnouncementImage->SetActive(master->IsResultTerm());
  co_return;
}

Task<> EventGrowthModule::ShowAsync() {
  const auto saved = EventGrowthSaveData::Load();
  // The guide needs a button that can be tapped, so outside the opening term it is not shown and
  // the first play is not used up.
  if (_master->IsOpeningTerm() && saved->IsFirstPlay()) {
    TutorialNavigator::Show(_mapButton->MapButton(), "", 10, true);
    saved->CheckFirstPlay();
    saved->Save();
  }
  // Neither the display nor the popup is awaited: this task ends at once while both go on.
  EventModuleBase::ShowAsync().Forget();
  CardParameterOverwriterSelectPopup::TryToShowCardParameterOverwriterSelectPopupAsync(_master->Id, _data).Forget();
  co_return;
}

// Shows the members of the run in progress and returns what the player chose. The status is
// fetched and checked before the popup appears, so a failure there shows no half-filled popup.
Task<EventGrowthContinuePopup::ReturnCode> EventGrowthContinuePopup::ShowAsync(Ref<EventMaster> master) {
  SetTitle(GameText::Confirm);
  const Ref<GrowthMapStatus> status =
      co_await UnlessEventEndedAsync(Service().GetMapStatusAsync.Handling(TermEnded)(master->Id), master);
  if (!EventGrowthMapModel::IsWhole(*status)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a growth board");
  for (int i = 0; i < std::min(_cells.Count(), status->Members.Count()); ++i) _cells[i]->SetData(status->Members[i], i);
  const auto cancel = co_await AddCloseButtonAsync(GameText::Cancel);
  const auto ok = co_await AddCloseButtonAsync("OK", /*isPrimary=*/true);
  co_await ZVNPopupContentBase::ShowAsync();
  // Dropping the run asks again; a "no" there keeps this popup.
  while (true) {
    // The number is the position in this list: 0 for cancel, 1 for OK, 2 for reset. Changing the
    // order here means changing the checks below. Each round waits for fresh taps.
    const int chosen = co_await WhenAny(cancel->OnClick().FirstAsync(), ok->OnClick().FirstAsync(),
                                        _resetButton->OnClick().FirstAsync());
    if (chosen == 0) co_return ReturnCode::Cancel;
    if (chosen == 1) co_return ReturnCode::Continue;
    SoundPlayer::Play(OutgameSE::OK);
    if (co_await ShowConfirmAsync(GameText::EventGrowthResetGameStatusConfirm)) {
      // The reset button is not one of the close buttons added above, so this path hides the popup
      // itself.
      HideAsync().Forget();
      co_return ReturnCode::Reset;
    }
  }
}

}  // namespace Game

namespace Game {

// Joins the bracketed parts of the titles in order of id, with nothing between them. Titles
// "【Star】Clear 3" and "【Moon】Clear 5" give "StarMoon". An id listed twice counts once, because the
// master's rows are filtered and not the list.
std::string EventGrowthInfoView::AchievementTitles(const Array<int>& achievementIds) {
  // The shortest match is taken, so a title with two bracketed parts gives only the first, without
  // its brackets.
  static const Pattern enclosed("【(.+?)】");
  const auto achievements = AchievementMaster::Where([&](const auto& row) {
                              return achievementIds.Contains(row->Id);
                            }).OrderBy([](const auto& row) { return row->Id; });
  std::string titles;
  for (const auto& achievement : achievements) {
    // A title without brackets adds nothing, so the result can be empty even when achievements
    // were cleared.
    if (const auto match = enclosed.Match(achievement->Title)) titles += match->Groups[1];
  }
  return titles;
}

void EventGrowthInfoView::SetAchievement(const Array<int>& achievementIds) {
  const std::string titles = AchievementTitles(achievementIds);
  _achievementName->SetText(titles);
  // The frame is optional in a view, and it is hidden when there is no title to put in it.
  if (_achievementFrame) _achievementFrame->SetActive(!titles.empty());
}

Task<Ref<EventModuleBase>> GrowthEventKind::LoadTopModuleAsync(const EventTopParts& parts) const {
  return EventTopPresenter::LoadModuleAsync<EventGrowthModule>([parts](Ref<EventGrowthModule> module) {
    auto data = parts.Info->EventData.As<EventGrowthData>();
    // Without growth data an empty object stands in, because the module and its button read the
    // data without a null check.
    if (!data) data = New<EventGrowthData>();
    if (const auto view = parts.InfoView.As<EventGrowthInfoView>()) view->SetAchievement(data->ClearedAchievementIds);
    return module->InitializeAsync(data, parts.Master);
  });
}

}  // namespace Game
