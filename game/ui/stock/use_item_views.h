#pragma once

#include <vector>

#include "game/ui/list/reusable_list.h"

namespace Pumice {
class Spinner;
}

namespace Game {

class NotFoundMessage;
class UseItemModel;
class UseItemSelectModel;

/// `<UseItemView>`: one kind of item and a stepper for how many to use.
class UseItemView : public Component {
  COMPONENT(UseItemView, Component);

 public:
  void Initialize(const UseItemModel& model);
  void UpdateView(const UseItemModel& model);
  /// The counts that the player chooses.
  Observable<int> OnValueChanged() const;
  void ShowEmphasisFrame() { _emphasisImage->SetActive(true); }

 private:
  Ref<StockIcon> _icon;
  Ref<Text> _itemName;
  Ref<Spinner> _spinner;
  Ref<GameObject> _emphasisImage;

  bool _isUpdating = false;
};

/// `<UseItemSelectView>`: the items of a selection.
class UseItemSelectView : public ReusableList<UseItemView> {
  COMPONENT(UseItemSelectView, ReusableList);

 public:
  /// Shows a view for each item, in place of the last selection's, and keeps both sides in step.
  void Show(Ref<UseItemSelectModel> selection);
  Ref<UseItemView> CreateUseItemView();
  void ShowNotFoundMessage();
  /// An empty message hides it.
  void SetNotFoundMessage(std::string message);

 private:
  Ref<NotFoundMessage> _notFoundMessage;

  Ref<UseItemSelectModel> _selection;
  std::vector<Subscription> _wiring;
};

/// `<UsingNumberGauge>`: a bar of a count over a need, with a number on it.
class UsingNumberGauge : public Component {
  COMPONENT(UsingNumberGauge, Component);

 public:
  float FillAmount() const;
  void SetFillAmount(float share);
  /// The number is "3/10" with `showProgress`, and otherwise what is missing, in units of `divisor`.
  void SetData(int usingNum, int neededNum, bool showProgress = true, int divisor = 1);

 private:
  Ref<Text> _number;
  Ref<Gauge> _gauge;
};

}  // namespace Game
