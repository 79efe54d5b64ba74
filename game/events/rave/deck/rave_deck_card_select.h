#pragma once

#include "game/cards/list/card_slot_select_base.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "game/masters/events/rave_masters.h"
#include "game/ui/card/card_icon.h"
#include "shared/objects/card.h"

namespace Game {

class CardIconAndParametersView;
class CardListView;
class RaveDeckView;

/// Replaces the member of one slot of the rave member deck. Within a unit deck each member stands once, and in the
/// whole deck each card once; deciding without a pick empties the slot.
class RaveDeckCardSelectPresenter : public CardSlotSelectBase {
  COMPONENT(RaveDeckCardSelectPresenter, CardSlotSelectBase);
  MARKS(NeedsContext{});

 public:
  using Base::InitializeAsync;
  Task<> InitializeAsync(int index);

 private:
  Task<> KeepAsync(Ref<Card> picked) override;

  int _index = 0;
};

/// The deck that the server recommends, unit by unit, to be taken or not.
class EventRaveRecommendDeckConfirmPopup : public ZVNPopupContentBase {
  COMPONENT(EventRaveRecommendDeckConfirmPopup, ZVNPopupContentBase);

 public:
  /// Whether the player took it.
  Task<bool> ShowAsync(Array<int> cardIds);

 private:
  Array<Ref<RaveDeckView>> _deckViews;
};

/// A bonus in hundredths of a percent as the popup writes it.
std::string PercentText(int hundredths);

/// The cards that raise a recording's score, grouped by their bonus, the largest first.
class EventRaveRecordingBonusCheckPopupPanelCellView : public Component {
  COMPONENT(EventRaveRecordingBonusCheckPopupPanelCellView, Component);

 public:
  Task<> SetDataAsync(Ref<Card> card, CardIconSettings settings);

 private:
  Ref<CardIcon> _iconBase;
};

class EventRaveRecordingBonusCheckPopupPanelView : public Component {
  COMPONENT(EventRaveRecordingBonusCheckPopupPanelView, Component);

 public:
  void SetData(int score, const Array<Ref<Card>>& cards);

 private:
  Ref<EventRaveRecordingBonusCheckPopupPanelCellView> _iconBase;
  Ref<Text> _scoreText;
};

class EventRaveRecordingBonusCheckPopup : public ZVNPopupContentBase {
  COMPONENT(EventRaveRecordingBonusCheckPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Array<Ref<EventRaveRecordingBonusCardMaster>> masters);
  /// Effect values with their cards' ids, the largest bonus first, each group in the order of its rows.
  static Array<std::pair<int, Array<int>>> Groups(const Array<Ref<EventRaveRecordingBonusCardMaster>>& masters);

 private:
  Ref<EventRaveRecordingBonusCheckPopupPanelView> _panelBase;
};

}  // namespace Game
