#pragma once

#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class SlotAutoSaveData;
class StockIcon;

/// A running auto play: the medals left and the cost of a spin, how many spins the medals would pay for, and what
/// the run has drawn so far by result, with the chance times that it started.
class SlotAutoView : public Component {
  COMPONENT(SlotAutoView, Component);

 public:
  void Show(Ref<SlotAutoSaveData> data);
  void Render(Ref<SlotAutoSaveData> data);
  /// While shown, the panel lies over `controls` at their size, wherever the layout puts them: the controls that auto
  /// play stands in for, which a bonus time's countdown pushes down.
  void Cover(Ref<Component> controls) { _covered = controls; }
  void LateUpdate() override;
  /// How many of the run's spins ended in each result, by effect id up to `maxEffectId`.
  static Array<int> CountByEffect(const Array<Ref<SlotRewardMaster>>& rewards, int maxEffectId);

 private:
  Ref<Text> _stockAmountText;
  Ref<Text> _useAmountText;
  OptionalRef<Text> _playCountText;
  Ref<Text> _maxCountText;
  /// By effect id; element 0 is not used.
  Array<Ref<Text>> _effectCountTexts;
  Ref<Text> _chanceCountText;
  Weak<Component> _covered;
};

/// The totals of a finished auto play: the spins made, the medals before, and the prizes won, one icon for each
/// stock.
class SlotAutoResultPopup : public ZVNPopupContentBase {
  COMPONENT(SlotAutoResultPopup, ZVNPopupContentBase);

 public:
  static constexpr int IconsPerRow = 5;
  static constexpr float RowHeight = 144;

  Task<> ShowAsync(Ref<SlotAutoSaveData> data);
  /// By stock id, ascending: what the run won of each, times its multiplier.
  static Map<int, int> WonByStock(const Array<Ref<SlotRewardMaster>>& rewards, int multiplier);
  /// Extra rows beyond the first for so many icons.
  static int ExtraRows(int iconCount) { return iconCount > 0 ? (iconCount - 1) / IconsPerRow : 0; }

 private:
  Ref<RectTransform> _content;
  Ref<SlotAutoView> _view;
  Ref<Text> _playCountText;
  Ref<Text> _prevStockAmount;
  Ref<StockIcon> _stockIconBase;
};

/// Shows the result of an auto run of this event that is still kept, as one left unfinished when the game was closed
/// shows at the next visit; then clears the run, also one of another event, which shows nothing.
Task<> ShowResultAndResetAsync(Ref<SlotAutoSaveData> data, int currentEventId);

}  // namespace Game
