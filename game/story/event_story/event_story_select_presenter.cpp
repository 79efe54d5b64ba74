/*
 * Lists the events of one kind with their dates, rating and comment count, and filters them by
 * character. Set-up joins the events of the master table with the server's comment figures into
 * _models, which stays unfiltered, and a change of characters or direction derives a new list from
 * it. From a row the player goes on to the chapter select, the cast popup or the comment board.
 */
#include "game/story/event_story/event_story_select_presenter.h"

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/cards.h"
#include "game/app/links/routes/friends.h"
#include "game/app/links/routes/story.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/story_texts.h"
#include "game/story/chapter_select/chapter_select_presenter.h"
#include "game/story/episode_character_popup.h"
#include "game/ui/card/score_icons.h"
#include "game/ui/sort_filter/character_filter_model.h"
#include "game/ui/sort_filter/sort_filter_button_view.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/episode.h"
#include "shared/services/episode_service.h"

namespace Game {

REGISTER(EventStorySelectItemView, _banner, _termText, _unlockDateText, _commentValueText, _newBadge,
         _showEpisodeCharacterButton, _toCommentViewButton, _reviewStar);
REGISTER(EventStorySelectListView);
REGISTER(EventStorySelectPresenter, _listView, _characterFilterButton_);

namespace {

/// A link names the kind by its number, "scene:EventStorySelect,1"; the ordinary events' without one.
const Route route = Route::ToScene<EventStorySelectPresenter>(
    Routes::EventStorySelect.Target, [](Route::Parameters parameters) {
      return EventStorySelectPresenter::LoadAsync(
          parameters.HasIndex(0) ? EventEpisodeType(ParseInt(parameters[0])) : EventEpisodeType::Normal);
    });
const Route plainRoute(Routes::EventStorySelect,
                       +[] { return EventStorySelectPresenter::LoadAsync(EventEpisodeType::Normal); });

// Kinds without a case of their own, the ordinary events among them, take the general title.
std::string TitleOf(EventEpisodeType type) {
  switch (type) {
    case EventEpisodeType::QuorFes1:
    case EventEpisodeType::QuorFes2: return GameText::QuorFesStorySelect;
    case EventEpisodeType::QuorFes3: return GameText::Chapter3StoryPrologue;
    case EventEpisodeType::QuorFes3Dawn: return GameText::Chapter3StorySideDawn;
    case EventEpisodeType::QuorFes3Roots: return GameText::Chapter3StorySideRoots;
    case EventEpisodeType::QuorFes3Finale: return GameText::Chapter3StoryFinale;
    default: return GameText::EventStorySelect;
  }
}

}  // namespace

Array<int> EventStorySelectItemView::EpisodeCharacters(const EventMaster& event) {
  Array<int> ids;
  for (const auto& chapter : event.GetEpisodes()) {
    // The event's own episode: a unit or card episode may share the id.
    const auto episode = EpisodeMaster::GetOrDefault({EpisodeCategory::Event, chapter->Id});
    if (!episode) continue;
    for (const int id : episode->EpisodeCharacters) {
      // The first appearance fixes an id's place: chapters with the casts 3, 1 and 1, 5 give 3, 1,
      // 5.
      if (!ids.Contains(id)) ids.Add(id);
    }
  }
  return ids;
}

void EventStorySelectItemView::Start() {
  // The handlers capture the cell and read _master and _episodeCharacters at the moment of the
  // tap, so they follow whichever event UpdateData set last and need no new subscription when the
  // cell's data changes.
  AddSE(OnSelected()).Subscribe(this, [this] {
    return ChapterSelectPresenter::LoadEventEpisodesAsync(_master, ChapterSelectPresenter::AnyEventPoints);
  });
  AddSE(_showEpisodeCharacterButton->OnClick()).Subscribe(this, [this] {
    return ShowPopupAsync<EpisodeCharacterPopup>(_episodeCharacters);
  });
  AddSE(_toCommentViewButton->OnClick()).Subscribe(this, [this] { return OpenCommentsAsync(_master); });
}

Task<> EventStorySelectItemView::OpenCommentsAsync(Ref<EventMaster> event) {
  const auto chapters = EpisodeMaster::GetEventEpisodes(event->GetEpisodes(), ChapterSelectPresenter::AnyEventPoints);
  // The first shown chapter heads the board below, so with none shown there is nothing to open and
  // the tap ends here.
  if (chapters.Shown.IsEmpty()) return {};
  // The board plays what it is given: only the chapters that are open.
  const auto episodes = chapters.All.Where([](const auto& entry) { return entry->Status != EpisodeStatus::Locked; })
                            .Select([](const auto& entry) { return entry->ToEpisode(); });
  return Routes::ContentsReview.OpenAsync(chapters.Shown[0]->Master->GetEpisode(), episodes);
}

void EventStorySelectItemView::UpdateData(const EventStorySelectModel& model) {
  _master = model.Event;
  BindAsync(_master->GetBannerAsync(), _banner).Forget();
  _episodeCharacters = EpisodeCharacters(*_master);
  _termText->SetText(_master->StartDate.ToString("yyyy/MM/dd") + "〜");

  // The comparison is strict, so the story counts as open from the exact moment of its unlock
  // date. A locked row stays in the list but can open neither its chapters nor its comments.
  const bool isLocked = _master->StoryUnlockDate > DateTimeHelper::Now();
  _button->SetInteractable(!isLocked);
  _toCommentViewButton->SetInteractable(!isLocked);
  SetActiveFromParent(_unlockDateText, isLocked);
  // The hour of the 24-hour clock: the 12-hour one says nothing of the half of the day.
  if (isLocked) {
    // For an unlock at three in the afternoon this writes 15, where the pattern with hh would
    // write 03.
    _unlockDateText->SetText(_master->StoryUnlockDate.ToString(
        Replace(GameText::StoryUnlockDateFormat.ToString(), "hh", "HH")));
  }
  // A locked story gets no badge even if it holds new episodes, since the player could not reach
  // them yet.
  _newBadge->SetActive(!isLocked &&
                       HasNewEpisode(_master->GetEpisodes(), ChapterSelectPresenter::AnyEventPoints));
  _reviewStar->Render(static_cast<float>(model.EpisodeAverageRating));
  _commentValueText->SetText(Format("({0})", model.CommentCount));
}

Task<> EventStorySelectPresenter::LoadAsync(EventEpisodeType type) {
  return SceneManager::LoadSceneAsync<EventStorySelectPresenter>(
      [type](Ref<EventStorySelectPresenter> scene) { return scene->InitializeAsync(type); });
}

Array<Ref<EventMaster>> EventStorySelectPresenter::ListedEvents(EventEpisodeType type) {
  const DateTime now = DateTimeHelper::Now();
  return EventMaster::Where([&](const auto& event) {
    // Either date is enough. An event that has ended is listed even while its story is locked,
    // which is why the rows handle that state, and a running one is listed once its unlock date
    // has passed.
    return (now > event->EndDate || now > event->StoryUnlockDate) && event->EpisodeType == type &&
           event->HasEpisode();
  });
}

Array<EventStorySelectModel> EventStorySelectPresenter::Filter(const Array<EventStorySelectModel>& models,
                                                               const Array<int>& characterIds, bool isAscending) {
  // One shared character is enough to keep an event. An empty characterIds matches nothing and
  // empties the list, so a caller that wants no filtering has to pass all the ids.
  auto kept = models.Where([&](const EventStorySelectModel& model) {
    return model.Event->EpisodeCharacters.Any([&](int id) { return characterIds.Contains(id); });
  });
  // Nothing is sorted here: ascending is the order the models came in, which is the table's, and
  // descending is its mirror. Only the filtered copy is reversed, so models keeps its order for
  // the next call.
  if (!isAscending) kept.Reverse();
  return kept;
}

Task<Map<int, Ref<EpisodeCommentInfoResponse>>> EventStorySelectPresenter::FetchCommentInfoAsync(
    EventEpisodeType type) {
  const auto request = New<EpisodeCommentCommonRequest>();
  request->Category = EpisodeCommentCategory::EventEpisode;
  // The request covers the whole kind at once, so one call serves all rows; the answer is a map
  // that InitializeAsync looks up by event id.
  request->SubCategory = ToInt(type);
  co_return co_await ApiClient::Create<IEpisodeService>().GetCommentInfoAsync(request);
}

Task<> EventStorySelectPresenter::InitializeAsync(EventEpisodeType type) {
  SetTitle(GameText::Story, TitleOf(type));
  const auto events = ListedEvents(type);
  // The list stays unfilled until this answer arrives, because each model is built with its rating
  // and count already in it.
  const auto comments = co_await FetchCommentInfoAsync(type);
  // An event that the server has no comments for shows none.
  _models = events.Select([&](const Ref<EventMaster>& event) {
    const auto info = comments.GetValueOrDefault(event->Id);
    return EventStorySelectModel{event, info ? info->AverageRating : 0, info ? info->CommentCount : 0};
  });
  _filterModel = New<CharacterFilterModel>();
  ShowFilter();
  AddSE(_characterFilterButton_->OnClickSortDirectionButton()).Subscribe(this, [this] {
    // The toggle has to come first, as both the button's label and the list read the direction
    // from the filter model.
    _filterModel->ToggleSortDirection();
    ShowFilter();
    SetList();
  });
  AddSE(_characterFilterButton_->OnClickSortTypeButton()).Subscribe(this, [this] { return ChooseCharactersAsync(); });
  _listView->Initialize();
  SetList();
}

void EventStorySelectPresenter::ShowFilter() {
  _characterFilterButton_->SetButtonTexts(GameText::CharacterFilter, _filterModel->CurrentSetting()->SortDirection(),
                                          _filterModel->IsFilterEnable());
}

Task<> EventStorySelectPresenter::ChooseCharactersAsync() {
  // The button and the list are refreshed once the filter's task ends, whether or not the player
  // changed the choice.
  co_await Routes::CharacterFilter.OpenAsync(_filterModel);
  SetList();
  ShowFilter();
}

void EventStorySelectPresenter::SetList() {
  // The direction comes from the filter model, but the characters are loaded from save data on
  // each call. A new choice therefore shows only if it has been saved by the time this runs.
  _listView->SetList(Filter(_models, CharacterFilterSaveData::Load()->GetFilteredCharacterIds(),
                            _filterModel->CurrentSetting()->SortDirection() == SortDirection::Ascending),
                     0);
}

}  // namespace Game
