/*
 * Declares a list of selectable cells that label themselves by number, such as No.12, shared by
 * the samplers that need a plain list of integers.
 */
#pragma once

#include "engine/text/text.h"
#include "game/ui/list/selectable_list.h"

namespace Game {

/// A numbered cell of a recycling list.
class SampleCell : public SelectableListItemViewBase<int> {
  COMPONENT(SampleCell, SelectableListItemViewBase);
  void UpdateData(const int& number) override { _label->SetText("No." + std::to_string(number)); }
  Ref<Text> _label;
};

class SampleList : public SelectableVerticalGridListManager<SampleCell, int> {
  COMPONENT(SampleList, SelectableVerticalGridListManager);
};

}  // namespace Game
