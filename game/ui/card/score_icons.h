#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/objects/clear_info.h"

// The marks of a chart's record.
namespace Game {

class ChartModel;

/// `<RankIcon>`: a score or combo rank as its letters, which shine from S upwards.
class RankIcon : public Component {
  COMPONENT(RankIcon, Component);

 public:
  void SetUp(std::optional<ScoreRank> rank, ScoreViewType viewType = ScoreViewType::Score);
  /// Without a chart there is no record.
  void SetUp(const Ref<ChartModel>& chart, ScoreViewType viewType);
  void SetUp(std::optional<ComboRank> rank, ClearRank clearRank);
  /// The verdict of a grade test in place of a rank.
  void ShowGradeIcon(bool isPassed);
  /// Keeps the letters of the rank shown but gives them the colour of the lowest, without shine: the rank of a live
  /// that was not cleared.
  void Mute();

 private:
  template <class Rank>
  void ShowRank(std::optional<Rank> rank, Color baseColor);
  void ShowLetters(std::string letters, Color color);

  OptionalRef<Image> _rankIconBaseImage;
  Ref<Text> _letters;
  Ref<ShinyEffect> _shinyEffect;
  OptionalRef<GameObject> _noRecord;
  bool _isShowBackground = true;
  /// From D to SS.
  Array<Color> _rankColors;
  Color _assistColor;
  Color _scoreBaseColor;
  Color _technicalScoreBaseColor;
  Color _comboBaseColor;
};

/// `<ClearRankIcon>`: the best kind of clear.
class ClearRankIcon : public Component {
  COMPONENT(ClearRankIcon, Component);

 public:
  void SetData(ClearRank rank);

 private:
  Array<Ref<GameObject>> _clearRankObjects;
};

/// `<PartialFullComboIcon>`: a lamp for each group of notes that was played without a break.
class PartialFullComboIcon : public Component {
  COMPONENT(PartialFullComboIcon, Component);

 public:
  void SetData(NoteGroup groups);

 private:
  /// In the order of the groups' bits.
  Array<Ref<GameObject>> _partialFullComboObjects;
};

/// `<ReviewStar>`: a rating as a row of stars, filled up to a fraction of one. The rating is a percentage of the full
/// one (the common value `EpisodeCommentRatingLimit`), 20 for each star.
class ReviewStar : public Component {
  COMPONENT(ReviewStar, Component);

 public:
  void Render(float rating);

 private:
  Ref<Image> _filledStars;
};

}  // namespace Game
