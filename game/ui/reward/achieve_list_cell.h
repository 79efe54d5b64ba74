#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/enums/mission_enums.h"

namespace Game {

struct ChartAchieveMaster;

/// `<AchieveListRow>`: one kind of goal with the player's standing. The cells go into its `Context`.
class AchieveListRow : public Component {
  COMPONENT(AchieveListRow, Component);

 public:
  void SetData(std::string title, std::string value);
  const Ref<GameObject>& Context() const { return _context; }

 private:
  Ref<Text> _title;
  Ref<Text> _value;
  Ref<GameObject> _context;
};

/// `<AchieveListCell>`: one goal of a chart and its reward, stamped once it is reached.
class AchieveListCell : public Component {
  COMPONENT(AchieveListCell, Component);

 public:
  void Show(Ref<ChartAchieveMaster> goal, AchieveState state, std::string description);
  /// Taps, with their sound.
  Observable<> OnPush() const;
  const Ref<ChartAchieveMaster>& Model() const { return _model; }

 private:
  Ref<Text> _text;
  Ref<Animation> _clear;
  Ref<Button> _button;
  Ref<StockIcon> _stockIcon;
  Ref<RankIcon> _scoreRank;
  Ref<Text> _comboText;
  Ref<GameObject> _bg;
  Ref<GameObject> _clearCover;

  Ref<ChartAchieveMaster> _model;
};

}  // namespace Game
