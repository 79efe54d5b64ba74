#pragma once

#include "engine/math/color.h"
#include "engine/reactive/observable.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/enums/music_enums.h"
#include "shared/fwd.h"

namespace Game {

class AllDifficultyView;
class ChartModel;
class ClearInfoView;
class ClearRankStarsIcon;
class ScoreViewTypeContainer;

/// What the cells of one song list have in common.
struct MusicSelectContext {
  /// Cells mark the songs of the monthly rating.
  bool IsRated = false;
  /// Without one, cells show the ordinary score.
  Weak<ScoreViewTypeContainer> ScoreType;
};

/// `<MusicCategoryLabel>`: a song's category on a plate of its colour.
class MusicCategoryLabel : public Component {
  COMPONENT(MusicCategoryLabel, Component);

 public:
  void Show(MusicCategory category);

 private:
  Ref<Graphic> _frame;
  /// By `MusicCategory`.
  Array<Color> _frameColors;
  Ref<Text> _text;
};

/// A song in any of the picker's layouts. Its clips "ZoomCell" and "ResetCell" bring and take the selection's frame.
class MusicSelectCell : public Component {
  COMPONENT(MusicSelectCell, Component);

 public:
  // Both leave the cell unselected.
  void UpdateData(const Ref<ChartModel>& model, const MusicSelectContext& context = {});
  void UpdateData(const Ref<MusicMaster>& music, const MusicSelectContext& context = {});
  void UpdateFrameColor(ChartDifficulty difficulty);

  void StartSelectAnimation(bool isPlayingZoomAnimation);
  void StopSelectAnimation();
  /// The dancing bars, or else the still icon.
  void ShowAnimationIcon(bool isShown);

  /// With the OK sound.
  Observable<> OnPressedCell() const;
  Observable<> OnHold() const;

  Ref<ChartModel> Model;

 private:
  Ref<RawImage> _jacketImage;
  Ref<Graphic> _jacketDifficultyFrame;
  Ref<LoopText> _musicName;
  OptionalRef<LoopText> _unitName;
  Ref<HoldButton> _selectButton;
  OptionalRef<ClearInfoView> _clearInfoView;
  Ref<GameObject> _favoriteIcon;
  Ref<GameObject> _notOwnedIcon;
  Ref<MusicCategoryLabel> _categoryLabel;
  OptionalRef<ClearRankStarsIcon> _starsIcon;
  OptionalRef<GameObject> _animationIcon;
  OptionalRef<GameObject> _playingIcon;
  OptionalRef<AllDifficultyView> _allDifficultyView;
  OptionalRef<Text> _bpmText;
  OptionalRef<Animation> _zoomAnimation;
  Ref<GameObject> _ratingSymbol;
};

/// Whether the picker lets the player decide the song: it is owned, or the tutorial is still running.
bool IsAvailableMusic(const Ref<MusicMaster>& music);

}  // namespace Game
