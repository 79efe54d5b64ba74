/*
 * Shows newly unlocked episodes in a popup and leads from there to their chapters. The route picks
 * the popup for one episode or for several; each fills in its own content, then gives SetupAsync a
 * callback that opens the matching story screen. SetupAsync handles the buttons, the wait and the
 * closing for both.
 */
#include "game/story/unlock/episode_unlock_popups.h"

#include "engine/text/text.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/story.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/story_texts.h"
#include "game/story/chapter_select/chapter_select_presenter.h"
#include "game/story/chapter_select/chapter_select_view.h"
#include "game/ui/card/card_marks.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"

namespace Game {

REGISTER(EpisodeUnlockPopupBase);
REGISTER(EpisodeUnlockPopup, _thumbnail, _unitInfo, _description);
REGISTER(EpisodeUnlockListNode, _thumbnail, _unitLogo, _title);
REGISTER(EpisodeUnlockListPopup, _nodeBase);

namespace {

/// One popup for one chapter, a list for several.
Task<> ShowUnlockedAsync(Array<Ref<EpisodeMaster>> episodes) {
  // The array needs at least one episode, since the list popup takes its destination from the
  // first.
  if (episodes.Count() == 1) return ShowPopupAsync<EpisodeUnlockPopup>(episodes[0]);
  return ShowPopupAsync<EpisodeUnlockListPopup>(std::move(episodes));
}
const Route route(Routes::EpisodeUnlock, &ShowUnlockedAsync);

}  // namespace

Task<> EpisodeUnlockPopupBase::SetupAsync(std::function<Task<>()> toStory) {
  SetTitle(GameText::EpisodeUnlock);
  const auto close = co_await AddCloseButtonAsync();
  const auto story = co_await AddOKButtonAsync(true);
  story->SetText(GameText::ToStory);
  // Both clicks are listened for before the popup is shown, so a tap while it opens still counts.
  // The result is the index of the task that ended first: 0 for close, 1 for story.
  const auto chosen = WhenAny(close->OnClick().FirstAsync(), story->OnClick().FirstAsync());
  co_await Base::ShowAsync();
  const int answer = co_await chosen;
  co_await WaitHideAsync();
  if (answer == 1) {
    // The move to the story is not awaited, because the exception on the next line must end this
    // task and unwind its caller. The popup has already hidden by now.
    toStory().Forget();
    throw OperationCanceled();
  }
}

Task<> EpisodeUnlockPopup::ShowAsync(Ref<EpisodeMaster> episode) {
  // The episode and its unit chapter share one ID, so the episode must belong to a unit story.
  const auto chapter = UnitEpisodeMaster::Get(episode->Id);
  const auto unit = chapter->Unit();
  BindAsync(episode->GetPreviewImageAsync(), _thumbnail).Forget();
  _unitInfo->SetData(unit->Id, 0);
  // The format is read from the text object and then overwritten, so this works once per popup
  // instance.
  _description->SetText(Format(_description->GetText(), unit->Name, episode->Title));
  // The callback runs after the popup has hidden, so it carries plain numbers and not the
  // component.
  return SetupAsync([season = chapter->Season, unitId = unit->Id] {
    return ChapterSelectPresenter::LoadUnitEpisodesAsync(season, unitId);
  });
}

Task<> EpisodeUnlockListNode::CreateInstanceAsync(const Ref<EpisodeMaster>& episode) {
  // Everything below is set on the copy; the row this is called on stays an unfilled template.
  const auto node = InstantiateBeside(Ref<EpisodeUnlockListNode>(this));
  node->_unitLogo->Show(UnitEpisodeMaster::Get(episode->Id)->Unit());
  node->_title->SetText(episode->Title);
  return BindAsync(episode->GetPreviewImageAsync(), node->_thumbnail);
}

// Two chapters of season 2 and unit 3 give {2, 3}; with units 3 and 5 they give {2, 0}. If the
// seasons differ, the first chapter's season is used, again with 0.
std::pair<int, int> EpisodeUnlockListPopup::Destination(const Array<Ref<EpisodeMaster>>& episodes) {
  const auto chapters = episodes.Select([](const auto& episode) { return UnitEpisodeMaster::Get(episode->Id); });
  const auto& first = chapters[0];
  const bool isOneStory = chapters.All([&](const auto& chapter) {
    return chapter->Season == first->Season && chapter->UnitPrimaryKey == first->UnitPrimaryKey;
  });
  return {first->Season, isOneStory ? first->UnitPrimaryKey : 0};
}

Task<> EpisodeUnlockListPopup::ShowAsync(Array<Ref<EpisodeMaster>> episodes) {
  // Each row is created before its call returns and only the preview arrives later, so the
  // template can be destroyed right after the loop.
  for (const auto& episode : episodes) _nodeBase->CreateInstanceAsync(episode).Forget();
  _nodeBase->DestroyObject();
  const auto [season, unitId] = Destination(episodes);
  return SetupAsync([season, unitId] {
    return unitId ? ChapterSelectPresenter::LoadUnitEpisodesAsync(season, unitId) : Routes::UnitStorySelect.OpenAsync(season);
  });
}

}  // namespace Game
