#pragma once

#include "engine/reactive/observable.h"
#include "game/music_select/detail/music_select_window_base.h"

namespace Game {

class MusicCategoryLabel;
struct MusicMaster;
class MusicJacketAndTrendView;
class ScoreViewTypeContainer;

/// A song's names and the button that decides it or, for a song that the player lacks, the way to get it.
class MusicDetailWindowBase : public MusicSelectWindowBase {
  COMPONENT(MusicDetailWindowBase, MusicSelectWindowBase);

 public:
  void OnSelectChart(const Ref<ChartModel>& model) override;

  // Both give the chart on show, with the OK sound.
  Observable<Ref<ChartModel>> OnDecide() const;
  Observable<Ref<ChartModel>> OnPushBuyButton() const;

  /// Set by the picker.
  Weak<ScoreViewTypeContainer> ScoreViewType;

 protected:
  /// The song's names, category and tempo, with the names running.
  void ShowSong(const Ref<MusicMaster>& music);
  /// For a window that locks its choice once it is made.
  const Ref<Button>& DecideButton() const { return _decideButton; }

  Ref<MusicJacketAndTrendView> _jacket;
  Ref<ChartModel> _currentModel;

 private:
  Observable<Ref<ChartModel>> ChartOnClick(const Ref<Button>& button) const;

  Ref<LoopText> _musicName;
  Ref<LoopText> _unitName;
  Ref<MusicCategoryLabel> _musicCategoryLabel;
  Ref<Text> _bpm;
  /// Its parent is shown and hidden with it.
  Ref<Button> _decideButton;
  Ref<Button> _buyButton;
  Ref<Text> _buyText;
  Ref<Text> _musicLockedText;
};

}  // namespace Game
