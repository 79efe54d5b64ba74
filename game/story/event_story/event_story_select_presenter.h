#pragma once

#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"
#include "game/ui/list/selectable_list.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/enums/episode_enums.h"

namespace Shared {
struct EpisodeCommentInfoResponse;
}  // namespace Shared

namespace Game {

class CharacterFilterModel;
class ReviewStar;
class SortFilterButtonView;

/// An event with its story's rating.
struct EventStorySelectModel {
  Ref<EventMaster> Event;
  int EpisodeAverageRating = 0;
  int CommentCount = 0;
};

/// One event: its banner, when it ran, and whether its story is open yet or holds something new.
class EventStorySelectItemView : public SelectableListItemViewBase<EventStorySelectModel> {
  COMPONENT(EventStorySelectItemView, SelectableListItemViewBase);

 public:
  void UpdateData(const EventStorySelectModel& model) override;
  /// The cast of every chapter's episode, without repeats, in chapter order.
  static Array<int> EpisodeCharacters(const EventMaster& event);
  /// The event's board, headed by its first chapter, which plays the chapters that are open.
  static Task<> OpenCommentsAsync(Ref<EventMaster> event);

 private:
  void Start() override;

  Ref<RawImage> _banner;
  Ref<Text> _termText;
  Ref<Text> _unlockDateText;
  Ref<Text> _commentValueText;
  Ref<GameObject> _newBadge;
  Ref<Button> _showEpisodeCharacterButton;
  Ref<Button> _toCommentViewButton;
  Ref<ReviewStar> _reviewStar;
  Ref<EventMaster> _master;
  Array<int> _episodeCharacters;
};

class EventStorySelectListView
    : public SelectableVerticalGridListManager<EventStorySelectItemView, EventStorySelectModel> {
  COMPONENT(EventStorySelectListView, SelectableVerticalGridListManager);
};

/// The stories of past events of one kind, filtered by who appears in them.
class EventStorySelectPresenter : public StandardSceneBase {
  COMPONENT(EventStorySelectPresenter, StandardSceneBase);
  MARKS(NeedsContext{});

 public:
  static Task<> LoadAsync(EventEpisodeType type);
  /// Ended events, and those whose story is open to all, of that kind and with chapters, in the table's order.
  static Array<Ref<EventMaster>> ListedEvents(EventEpisodeType type);
  /// Those with one of the characters, reversed when the list runs downwards.
  static Array<EventStorySelectModel> Filter(const Array<EventStorySelectModel>& models, const Array<int>& characterIds,
                                             bool isAscending);

  Task<> InitializeAsync(EventEpisodeType type);
  Task<Map<int, Ref<EpisodeCommentInfoResponse>>> FetchCommentInfoAsync(EventEpisodeType type);

 private:
  void ShowFilter();
  Task<> ChooseCharactersAsync();
  void SetList();

  Ref<EventStorySelectListView> _listView;
  Ref<SortFilterButtonView> _characterFilterButton_;
  Array<EventStorySelectModel> _models;
  Ref<CharacterFilterModel> _filterModel;
};

}  // namespace Game
