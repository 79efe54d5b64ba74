/*
 * Declares the list that shows one tab's presents and the cell that draws each of them; the list
 * handling and the selection come from the base templates.
 */
#pragma once

#include "game/ui/list/selectable_list.h"
#include "shared/objects/present.h"

namespace Game {

/// One present; its button receives it.
class PresentListCell : public SelectableListItemViewBase<Ref<Present>> {
  COMPONENT(PresentListCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<Present>& present) override;

 private:
  Ref<RewardIcon> _rewardIcon;
  Ref<Text> _titleText;
  Ref<Text> _messageText;
  // Shown while the present can be received; `_receivedDateArea` takes its place otherwise.
  Ref<GameObject> _dateArea;
  Ref<Text> _createdText;
  Ref<Text> _expireText;
  Ref<GameObject> _receivedDateArea;
  Ref<Text> _receivedTitleText;
  // Holds the delivery date instead while the present is scheduled.
  Ref<Text> _receivedText;
};

/// The presents of one tab.
class PresentListView : public SelectableVerticalGridListManager<PresentListCell, Ref<Present>> {
  COMPONENT(PresentListView, SelectableVerticalGridListManager);
};

}  // namespace Game
