#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/enums/live_enums.h"
#include "shared/enums/music_enums.h"
#include "shared/fwd.h"

namespace Game {

class ChartModel;

inline constexpr ChartDifficulty PlayableDifficulties[] = {ChartDifficulty::Easy, ChartDifficulty::Normal,
                                                           ChartDifficulty::Hard, ChartDifficulty::Expert};

/// The place of a difficulty in a layout's row of four.
constexpr int SlotOf(ChartDifficulty difficulty) { return static_cast<int>(difficulty) - 1; }
/// The theme's colour of a difficulty.
Color DifficultyColor(ChartDifficulty difficulty);

/// `<DifficultyLabel>`: a difficulty's name on a plate of its colour.
class DifficultyLabel : public Component {
  COMPONENT(DifficultyLabel, Component);

 public:
  virtual void SetData(ChartDifficulty difficulty);

 private:
  Ref<Graphic> _iconImage;
  Ref<Text> _name;
};

/// `<AllDifficultyView>`: the levels of all of a song's charts.
class AllDifficultyView : public Component {
  COMPONENT(AllDifficultyView, Component);

 public:
  void SetData(const Ref<MusicMaster>& music);
  void Clear();

 private:
  /// From Easy to Expert.
  Array<Ref<Text>> _texts;
};

/// `<ClearInfoView>`: a chart's level, the player's ranks on it, and a star that brightens with the number of clears.
class ClearInfoView : public Component {
  COMPONENT(ClearInfoView, Component);

 public:
  void UpdateData(const Ref<ChartModel>& model, ScoreViewType scoreViewType);

 private:
  Ref<Text> _level;
  /// Takes the difficulty's colour.
  OptionalRef<Graphic> _levelPlate;
  Ref<RankIcon> _scoreRankIcon;
  Ref<RankIcon> _comboRankIcon;
  OptionalRef<Graphic> _countStarIcon;
  /// By the number of clears; the last stands for any more.
  Array<Color> _countStars;
};

/// `<ClearRankStars>`: a star for each difficulty of a song, in the colour of its best clear.
class ClearRankStarsIcon : public Component {
  COMPONENT(ClearRankStarsIcon, Component);

 public:
  void Show(int musicId);
  void Clear();

 private:
  /// From Easy to Expert.
  Array<Ref<Graphic>> _clearRankStars;
  /// By `ClearRank`.
  Array<Color> _starColors;
};

}  // namespace Game
