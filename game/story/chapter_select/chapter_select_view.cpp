/*
 * Shows a story's chapters on a carousel beside a panel for the selected one, and starts the
 * reading. The Render overloads end in one that stores the lists, fills the carousel and selects a
 * chapter; Select then updates the panel, the cast list and the review info. A tap on the selected
 * cell goes to PlayAsync, which passes that chapter and the open ones after it to the player and
 * then reloads the scene. The displayed list runs from last to first, while the full list keeps
 * its own order for reading.
 */
#include "game/story/chapter_select/chapter_select_view.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/routes/friends.h"
#include "game/app/player_cards.h"
#include "game/app/sound/sound_player.h"
#include "game/story/chapter_select/review_info_view.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/common/condition_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/story/adv_live_master.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/story_texts.h"
#include "game/story/adv_player.h"
#include "game/story/episode_character_popup.h"
#include "game/ui/card/card_marks.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/card.h"
#include "shared/objects/episode.h"

namespace Game {

REGISTER(ChapterCarouselCell, _chapterNumbers, _titles, _inactiveObject, _activeObject, _newBadge, _playbackIcon,
         _lockIcon, _liveIcons);
REGISTER(ChapterCarousel);
REGISTER(ChapterInfoViewBase);
REGISTER(LockedEpisodeView, _unlockRequirements);
REGISTER(ChapterInfoView, _background, _newBackground, _screenShotContainer, _screenShot, _summary, _lockedView);
REGISTER(UnitInfoView, _color, _logo, _background, _rank);
REGISTER(ChapterSelectView, _carousel, _chapterInfoView, _infoPanel, _notFoundMessage, _showEpisodeCharacterButton,
         _toCommentViewButton, _reviewInfoView);

void ChapterCarouselCell::UpdateContent(const Ref<ChapterSelectableEpisode>& entry) {
  const std::string number = entry->Master->GetTextChapterNumber();
  const auto episode = entry->Master->GetEpisode();
  for (const auto& text : _chapterNumbers) text->SetText(number);
  for (const auto& text : _titles) text->SetText(episode->Title);

  const bool selected = IsSelected();
  const bool locked = entry->Status == EpisodeStatus::Locked;
  _activeObject->SetActive(selected);
  _inactiveObject->SetActive(!selected);
  _lockIcon->SetActive(locked);
  _playbackIcon->SetActive(selected && !locked);
  _newBadge->SetActive(entry->Status == EpisodeStatus::Unlocked);
  // The icon needs both a live id and a master for it; an id without a master shows none.
  const bool leadsToLive = episode->ADVLiveID != 0 && ADVLiveMaster::GetOrDefault(episode->ADVLiveID);
  for (const auto& icon : _liveIcons) icon->SetActive(leadsToLive);
}

void ChapterCarouselCell::UpdatePosition(float position) {
  CarouselCell::UpdatePosition(position);
  // Position 0.5 is the middle and gives no offset. A cell at 0.4 sits at (10, 150), one at 0.6 at
  // (-10, -150).
  GetRectTransform()->SetAnchoredPosition({(0.5f - position) * 100, (0.5f - position) * 1500});
}

std::string LockedEpisodeView::GetConditionFormattedText(const std::string& text) {
  return GameText::ListItemBullet.ToString() + text;
}

// For a second chapter that has not begun, with one unmet condition, this gives three lines: the
// date, the previous chapter, the condition. With nothing to ask the text is empty.
std::string LockedEpisodeView::UnlockRequirements(const IChapterSelectableEpisodeMaster& chapter,
                                                  const Array<Ref<ConditionMaster>>& conditions, int eventPoint) {
  Array<std::string> lines;
  const bool isUnreleased =
      conditions.Any([](const auto& condition) { return condition->Category == ConditionCategory::Unreleased; });
  // An unreleased condition drops the date and previous-chapter lines; the loop over the
  // conditions below runs either way.
  if (!isUnreleased) {
    const auto episode = chapter.GetEpisode();
    if (!episode->IsValidTerm()) {
      lines.Add(GetConditionFormattedText(episode->StartDate.ToString(GameText::ChaperUnlockDateTimeCondition.ToString())));
    }
    // Added for a later chapter without looking at whether the one before has been read.
    if (!chapter.IsFirstChapter()) lines.Add(GetConditionFormattedText(GameText::ReadPreviousEpisodes));
  }
  for (const auto& condition : conditions) {
    if (!condition->IsSatisfied(eventPoint)) lines.Add(GetConditionFormattedText(condition->Expression()));
  }
  return Join("\n", lines);
}

void LockedEpisodeView::SetUnlockRequirements(const IChapterSelectableEpisodeMaster& chapter,
                                              const Array<Ref<ConditionMaster>>& conditions, int eventPoint) {
  _unlockRequirements->SetText(UnlockRequirements(chapter, conditions, eventPoint));
}

void ChapterInfoView::SetData(const Ref<ChapterSelectableEpisode>& entry, CancellationToken token) {
  const auto episode = entry->Master->GetEpisode();
  _summary->SetText(episode->Summary);
  // An empty summary hides its parent too, not just the text.
  SetActiveFromParent(_summary, !std::string(episode->Summary).empty());

  const bool locked = entry->Status == EpisodeStatus::Locked;
  _lockedView->SetActive(locked);
  _screenShotContainer->SetActive(!locked);
  // `EventPoint` must already be set here, which is why Render assigns it before anything is
  // selected.
  if (locked) _lockedView->SetUnlockRequirements(*entry->Master, episode->Conditions(), EventPoint);

  CrossFadeBackgroundAsync(entry->Master->GetBackgroundId(), token).Forget();
  // The preview is loaded only for an open chapter, as its container is hidden for a locked one.
  if (!locked) BindAsync(episode->GetPreviewImageAsync(), _screenShot, token).Forget();
}

Task<> ChapterInfoView::CrossFadeBackgroundAsync(int backgroundId, CancellationToken token) {
  // Settled keeps a failed load as a value, so a missing image ends in a null sprite and the fade
  // still runs.
  const auto texture = co_await EpisodeMaster::GetChapterBackgroundImageAsync(backgroundId).Settled();
  // The selection may have moved on, or the view may be gone, while the image loaded.
  if (token.IsCancellationRequested() || IsDestroyed()) co_return;
  const Ref<Sprite> sprite = texture.IsSucceeded() && texture.Result() ? New<Sprite>(texture.Result()) : nullptr;
  _newBackground->SetSprite(sprite);
  _newBackground->SetAlpha(0);
  co_await Tween::Fade(_newBackground, 1, 0.3f);
  // The lower image takes the new sprite while the upper one still covers it. Clearing the upper
  // one first would let the old background show again. Afterwards the upper image is transparent
  // and ready for the next fade.
  _background->SetSprite(sprite);
  _background->SetAlpha(sprite ? 1 : 0);
  _newBackground->SetAlpha(0);
}

void UnitInfoView::SetData(int unitId, int unitRank) {
  // Unit ids index the colours directly, from 0. An id outside the list leaves the background's
  // colour unchanged.
  if (unitId >= 0 && unitId < _color.Count()) _background->SetColor(_color[unitId]);
  _logo->Show(unitId);
  SetActiveFromParent(_rank, unitRank > 0);
  if (unitRank > 0) _rank->SetText(ToString(unitRank));
}

void ChapterSelectView::Initialize() {
  // Render calls this each time, so the flag keeps the handlers from being subscribed twice, which
  // would answer one tap more than once.
  if (std::exchange(_isInitialized, true)) return;
  if (_showEpisodeCharacterButton) {
    AddSE(_showEpisodeCharacterButton->OnClick()).Subscribe(this, [this] {
      // The cast is read at the moment of the tap, so the popup shows the chapter selected then.
      return ShowPopupAsync<EpisodeCharacterPopup>(_episodeCharacters);
    });
  }
  if (_toCommentViewButton) {
    AddSE(_toCommentViewButton->OnClick()).Subscribe(this, [this] { return OpenCommentsAsync(); });
  }
  _carousel->OnSelectedChanged().Subscribe(this, [this](int index) { Select(index); });
  _carousel->OnClickedSelectedCell().Subscribe(this, [this](int index) -> Task<> {
    // The index comes from the carousel and is checked against the current list, which may be
    // empty.
    if (index < 0 || index >= _shown.Count()) return {};
    return PlayAsync(_shown[index]);
  });
}

void ChapterSelectView::Render(const Array<Ref<IChapterSelectableEpisodeMaster>>& chapters, int eventPoints) {
  // This has to come before the lists are rendered: selecting a chapter there already writes the
  // unlock text from these points.
  _chapterInfoView->EventPoint = eventPoints;
  auto list = EpisodeMaster::GetEventEpisodes(chapters, eventPoints);
  Render(std::move(list.Shown), std::move(list.All));
}

void ChapterSelectView::Render(const Array<Ref<CardMaster>>& cards) {
  Render(cards.Select([](const Ref<CardMaster>& card) {
    const auto owned = Player::Cards().Find(card->Id);
    return New<ChapterSelectableEpisode>(card, owned ? owned->GetEpisodeStatus() : EpisodeStatus::Locked);
  }),
         std::nullopt);
}

void ChapterSelectView::Render(Array<Ref<ChapterSelectableEpisode>> shown,
                               std::optional<Array<Ref<ChapterSelectableEpisode>>> all) {
  Initialize();
  const bool isEmpty = shown.IsEmpty();
  _carousel->SetActive(!isEmpty);
  _infoPanel->SetActive(!isEmpty);
  _chapterInfoView->SetActive(!isEmpty);
  _notFoundMessage->SetActive(isEmpty);
  if (_showEpisodeCharacterButton) _showEpisodeCharacterButton->SetInteractable(!isEmpty);
  if (_toCommentViewButton) _toCommentViewButton->SetInteractable(!isEmpty);
  // Both lists are replaced before the early return, so an empty result leaves no chapter of the
  // former story to play or to open comments for.
  _shown = {};
  _all = std::move(all);
  if (isEmpty) return;

  // From the last chapter, the locked one to come, down to the first.
  shown.Reverse();
  _shown = std::move(shown);
  _carousel->SetData(_shown);
  // Fills the panel for the index the carousel holds now, without waiting for it to report a
  // change.
  Select(_carousel->SelectedIndex());
  // The list is reversed, so the first open entry is the latest readable chapter. With chapters 3
  // (locked), 2 and 1 the index is 1, chapter 2. If all are locked the search gives -1 and the
  // carousel goes to 0.
  const int firstOpen = _shown.FindIndex([](const auto& entry) { return entry->Status != EpisodeStatus::Locked; });
  _carousel->Jump(std::max(firstOpen, 0));
}

void ChapterSelectView::Select(int index) {
  if (_shown.IsEmpty()) return;
  // A shorter list than the one before may leave the carousel beyond its end for a moment.
  _index = std::clamp(index, 0, _shown.Count() - 1);
  const auto& entry = _shown[_index];
  // Kept for the cast button, whose handler reads it later.
  _episodeCharacters = entry->Master->GetEpisode()->EpisodeCharacters;
  _chapterInfoView->SetData(entry, _setChapterInfoCanceller.Token());
  if (_reviewInfoView) _reviewInfoView->SetData(entry->Master->GetEpisode()).Forget();
}

Array<Ref<Episode>> ChapterSelectView::EpisodesToOffer(
    const Ref<ChapterSelectableEpisode>& entry, const std::optional<Array<Ref<ChapterSelectableEpisode>>>& all) {
  // A lone episode is returned without a look at its status, so callers check for a locked entry
  // first, as PlayAsync and OpenCommentsAsync do.
  if (!all) return {entry->ToEpisode()};
  const int from = entry->Master->GetChapterNumber();
  // From chapter 3 of five, with the fifth locked, this gives 3 and 4. A locked chapter in between
  // is left out, and open ones behind it still follow.
  return all->Where([&](const auto& chapter) {
              return chapter->Master->GetChapterNumber() >= from && chapter->Status != EpisodeStatus::Locked;
            })
      .Select([](const auto& chapter) { return chapter->ToEpisode(); });
}

Task<> ChapterSelectView::OpenCommentsAsync() {
  // `_index` keeps its last value when the list becomes empty, so it is checked before use.
  if (!_shown.HasIndex(_index)) return {};
  const auto& entry = _shown[_index];
  // A locked chapter's board can be read, but offers nothing to play.
  auto episodes = entry->Status == EpisodeStatus::Locked ? Array<Ref<Episode>>{} : EpisodesToOffer(entry, _all);
  return Routes::ContentsReview.OpenAsync(entry->Master->GetEpisode(), std::move(episodes));
}

// The entry is taken by value, so it stays alive through the wait even if a new Render replaces
// the list it came from.
Task<> ChapterSelectView::PlayAsync(Ref<ChapterSelectableEpisode> entry) {
  if (entry->Status == EpisodeStatus::Locked) co_return;
  co_await AdvPlayer::PlayWithConfirmPopupAsync(EpisodesToOffer(entry, _all));
  // The screen is built again from what the player has read now, whether the story was played or declined.
  SceneManager::ReloadActiveSceneAsync().Forget();
}

}  // namespace Game
