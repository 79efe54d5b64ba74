#pragma once

#include "game/scaffold/standard_scene_base.h"
#include "game/ui/music/difficulty_views.h"

namespace Game {

class ScoreLogListView;

/// One club's guest book: the logs that players left after playing the owner's medleys at his booth. A visitor is told
/// how to leave one, and led back to the booth, unless the owner takes none.
class GuestBookPresenter : public StandardSceneBase {
  COMPONENT(GuestBookPresenter, StandardSceneBase);

 public:
  MARKS(NeedsContext{});

  /// Opens the guest book of that club's owner.
  static Task<> LoadAsync(std::int64_t userId);

  using Base::InitializeAsync;
  /// The guest book of that club's owner.
  Task<> InitializeAsync(std::int64_t userId);

 private:
  Ref<ScoreLogListView> _scoreLogListView;
  Ref<GameObject> _signPanel;
  Ref<Text> _signText;
  Ref<Button> _toMedleyButton;
};

/// A difficulty's icon with the caption of that difficulty.
class GuestBookDifficultyLabel : public DifficultyLabel {
  COMPONENT(GuestBookDifficultyLabel, DifficultyLabel);

 public:
  void SetData(ChartDifficulty difficulty) override;

 private:
  /// By difficulty.
  Array<Ref<GameObject>> _difficultyTexts;
};

}  // namespace Game
