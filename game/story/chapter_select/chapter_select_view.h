#pragma once

#include <optional>
#include <string>

#include "game/masters/fwd.h"
#include "game/masters/story/chapter.h"
#include "game/prelude.h"
#include "game/ui/navigation/carousel.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Game {

class ReviewInfoView;
class UnitLogo;

/// One chapter on the carousel: its number and title, and whether it is locked, new or leads into a live.
class ChapterCarouselCell : public CarouselCell<Ref<ChapterSelectableEpisode>> {
  COMPONENT(ChapterCarouselCell, CarouselCell);

 public:
  void UpdateContent(const Ref<ChapterSelectableEpisode>& entry) override;
  /// Chapters step down to the right as they come, the selected one in the middle.
  void UpdatePosition(float position) override;

 private:
  Array<Ref<Text>> _chapterNumbers;
  Array<Ref<Text>> _titles;
  Ref<GameObject> _inactiveObject;
  Ref<GameObject> _activeObject;
  Ref<GameObject> _newBadge;
  Ref<GameObject> _playbackIcon;
  Ref<GameObject> _lockIcon;
  Array<Ref<GameObject>> _liveIcons;
};

class ChapterCarousel : public Carousel<Ref<ChapterSelectableEpisode>> {
  COMPONENT(ChapterCarousel, Carousel);
};

/// The panel beside the carousel that tells of the selected chapter. The character screens bring one of their own.
class ChapterInfoViewBase : public Component {
  COMPONENT(ChapterInfoViewBase, Component);

 public:
  virtual void SetData(const Ref<ChapterSelectableEpisode>& entry, CancellationToken token) = 0;

  /// The points at which the chapters' event-point conditions are judged.
  int EventPoint = 0;
};

/// What a locked chapter still asks of the player.
class LockedEpisodeView : public Component {
  COMPONENT(LockedEpisodeView, Component);

 public:
  void SetUnlockRequirements(const IChapterSelectableEpisodeMaster& chapter, const Array<Ref<ConditionMaster>>& conditions,
                             int eventPoint);
  /// One line a requirement: the start date while the chapter has not begun, the chapter before it unless it is the
  /// first, then each condition the player has not met. A chapter that is still to be released says only that.
  static std::string UnlockRequirements(const IChapterSelectableEpisodeMaster& chapter,
                                        const Array<Ref<ConditionMaster>>& conditions, int eventPoint);
  static std::string GetConditionFormattedText(const std::string& text);

 private:
  Ref<Text> _unlockRequirements;
};

/// The selected chapter's background, which fades over the last one, its summary and preview, or what unlocks it.
class ChapterInfoView : public ChapterInfoViewBase {
  COMPONENT(ChapterInfoView, ChapterInfoViewBase);

 public:
  void SetData(const Ref<ChapterSelectableEpisode>& entry, CancellationToken token) override;

 private:
  Task<> CrossFadeBackgroundAsync(int backgroundId, CancellationToken token);

  Ref<Image> _background;
  Ref<Image> _newBackground;
  Ref<GameObject> _screenShotContainer;
  Ref<RawImage> _screenShot;
  Ref<Text> _summary;
  Ref<LockedEpisodeView> _lockedView;
};

/// A unit's colour, logo and rank.
class UnitInfoView : public Component {
  COMPONENT(UnitInfoView, Component);

 public:
  /// A rank of 0 is not shown.
  void SetData(int unitId, int unitRank);

 private:
  Array<Color> _color;
  Ref<UnitLogo> _logo;
  Ref<Image> _background;
  Ref<Text> _rank;
};

/// The chapters of one story on a carousel, with the selected one's panel; a tap on the middle chapter reads it and the
/// readable chapters after it. The chapter select and the character screens show it.
class ChapterSelectView : public Component {
  COMPONENT(ChapterSelectView, Component);

 public:
  /// The character screens wire the cast button with this; the chapter select calls it as it opens.
  void Initialize();
  /// Unit, event and character chapters, judged at these points.
  void Render(const Array<Ref<IChapterSelectableEpisodeMaster>>& chapters, int eventPoints);
  /// Card episodes: each card the player owns at its episode's state, the others locked.
  void Render(const Array<Ref<CardMaster>>& cards);
  /// `all` is every chapter in order, or none for card episodes.
  void Render(Array<Ref<ChapterSelectableEpisode>> shown, std::optional<Array<Ref<ChapterSelectableEpisode>>> all);
  void ReplaceChapterInfoView(Ref<ChapterInfoViewBase> view) { _chapterInfoView = std::move(view); }

  /// What a tap on `entry` reads: it and every chapter after it that is not locked, in order; a card's episode alone.
  static Array<Ref<Episode>> EpisodesToOffer(const Ref<ChapterSelectableEpisode>& entry,
                                             const std::optional<Array<Ref<ChapterSelectableEpisode>>>& all);

 private:
  void Select(int index);
  Task<> PlayAsync(Ref<ChapterSelectableEpisode> entry);
  /// The selected chapter's board, which plays what a tap on the chapter would; nothing when it is locked.
  Task<> OpenCommentsAsync();

  Ref<ChapterCarousel> _carousel;
  Ref<ChapterInfoViewBase> _chapterInfoView;
  Ref<GameObject> _infoPanel;
  Ref<GameObject> _notFoundMessage;
  OptionalRef<Button> _showEpisodeCharacterButton;
  OptionalRef<Button> _toCommentViewButton;
  OptionalRef<ReviewInfoView> _reviewInfoView;

  Pumice::AutoCancellationTokenSource _setChapterInfoCanceller;
  Array<Ref<ChapterSelectableEpisode>> _shown;
  std::optional<Array<Ref<ChapterSelectableEpisode>>> _all;
  int _index = 0;
  Array<int> _episodeCharacters;
  bool _isInitialized = false;
};

}  // namespace Game
