#pragma once

#include "engine/async/task.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "game/ui/list/selectable_list.h"

namespace Game {

class MusicCategoryLabel;

/// A song with its jacket loaded.
struct ReleasedSong {
  Ref<MusicMaster> Music;
  Ref<Texture> Jacket;
};

/// A song's jacket, title, credits and category.
class NewReleaseJacketCell : public Component {
  COMPONENT(NewReleaseJacketCell, Component);

 public:
  void SetData(const ReleasedSong& song);
  void PlayLoopText();

 private:
  Ref<RawImage> _jacket;
  Ref<LoopText> _title;
  Ref<LoopText> _authors;
  Ref<MusicCategoryLabel> _categoryLabel;
};

/// Presents songs one at a time, each to its own preview.
class OneEachReleaseAnimationView : public Component {
  COMPONENT(OneEachReleaseAnimationView, Component);

 public:
  /// The intro, and then each song until the player goes on.
  Task<> PlayAnimationAsync(Array<ReleasedSong> songs);
  /// Ends when the song has settled on the screen.
  Task<> PlayAsync(ReleasedSong song);

 private:
  Ref<Animation> _introAnimation;
  Ref<Animation> _musicJacketAnimation;
  Ref<NewReleaseJacketCell> _musicInfoCell;
  Ref<RawImage> _jacketBackground;
  Ref<UnitLogo> _unitLogo;
  Ref<Button> _nextButton;
};

/// A row of the list of new songs.
struct MultiReleaseModel : RefCounted {
  ReleasedSong Song;
  /// Ends when it is the row's turn to slide in.
  Task<> Turn;
  bool HasSlidIn = false;
};

/// Stays hidden until its row's turn.
class MultiReleaseCell : public ListItemViewBase<Ref<MultiReleaseModel>> {
  COMPONENT(MultiReleaseCell, ListItemViewBase);

 public:
  void UpdateData(const Ref<MultiReleaseModel>& model) override;

 private:
  Task<> SlideInAsync(Ref<MultiReleaseModel> model);

  Ref<NewReleaseJacketCell> _jacket;
  Ref<Animation> _animation;
  Ref<MultiReleaseModel> _model;
};

class MultiReleaseListView : public VerticalGridListManager<MultiReleaseCell, Ref<MultiReleaseModel>> {
  COMPONENT(MultiReleaseListView, VerticalGridListManager);

 public:
  using Base::VisibleLineCount;
};

/// Presents many songs as a list into which one slides every second.
class MultiReleaseAnimationView : public Component {
  COMPONENT(MultiReleaseAnimationView, Component);

 public:
  Task<> PlayAnimationAsync(Array<ReleasedSong> songs);

 private:
  Ref<Animation> _introAnimation;
  Ref<GameObject> _page;
  Ref<MultiReleaseListView> _listView;
  Ref<Button> _skipButton;
  Ref<Button> _nextButton;
};

}  // namespace Game
