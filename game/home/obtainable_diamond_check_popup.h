#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/enums/music_enums.h"

namespace Game {

class ChartModel;

/// One difficulty's row: the diamonds that each kind of goal still holds.
class ObtainableDiamondCheckPopupGroupList : public Component {
  COMPONENT(ObtainableDiamondCheckPopupGroupList, Component);

 public:
  NESTED_ENUM(Category, int, ScoreS, ScoreSS, ComboSS, Clear, Sum);

  void SetData(const Array<Ref<ChartModel>>& charts);
  int TotalValue() const { return _values.Last(); }

 private:
  ChartDifficulty _difficulty{};
  /// By category.
  Array<Ref<Text>> _valueTexts;
  Array<int> _values;
};

/// Tells how many diamonds the songs' goals have yet to give.
class ObtainableDiamondCheckPopup : public ZVNPopupContentBase {
  COMPONENT(ObtainableDiamondCheckPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync() override;

 private:
  Ref<Text> _textTotal;
  Array<Ref<ObtainableDiamondCheckPopupGroupList>> _groups;
};

}  // namespace Game
