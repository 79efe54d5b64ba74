#pragma once

#include "game/events/event_scene_base.h"
#include "game/events/growth/event_growth_deck.h"
#include "game/ui/list/selectable_list.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class CardIconAndParametersView;
class CardListView;
class StockItemAmountChangeView;

/// What the four screens of a run's deck edit share, from the event top to the run's start.
class EventGrowthDeckEditSceneContext : public RefCounted {
 public:
  /// The slot that a select screen edits.
  struct SelectSceneContextBase {
    int Index = 0;
  };
  /// With the slot's member when the select was opened.
  struct MemberSelectSceneContext : SelectSceneContextBase {
    Ref<GrowthMember> SelectedMember;
  };
  /// With the slot's card when the select was opened.
  struct ActionCardSelectSceneContext : SelectSceneContextBase {
    Ref<GrowthActionCard> SelectedCard;
  };

  EventGrowthDeckEditSceneContext(Ref<Game::EventMaster> master, const EventGrowthData& data);

  void SetMemberSelectSceneContext(int index, Ref<GrowthMember> member) { MemberSelectData = {{index}, member}; }
  void SetActionCardSelectSceneContext(int index, Ref<GrowthActionCard> card) {
    ActionCardSelectData = {{index}, card};
  }
  void AddUnlockedMember(int cardId) { UnlockedMemberIds.Add(cardId); }

  Ref<Game::EventMaster> EventMaster;
  Ref<EventGrowthDeckModel> DeckModel;
  Set<int> UnlockedMemberIds;
  MemberSelectSceneContext MemberSelectData;
  ActionCardSelectSceneContext ActionCardSelectData;
};

/// Base of the deck edit's screens: each is built from the shared context, afresh whenever it is come back to.
class EventGrowthDeckEditSceneBase : public EventSceneBase {
  COMPONENT(EventGrowthDeckEditSceneBase, EventSceneBase);
  MARKS(NeedsContext{});

 public:
  using EventSceneBase::InitializeAsync;
  Task<> InitializeAsync(Ref<EventGrowthDeckEditSceneContext> context);

 protected:
  virtual Task<> InitializeInternalAsync() = 0;

  Ref<EventGrowthDeckEditSceneContext> _context;
};

/// The run's members, one slot each; the next step is the action cards.
class EventGrowthMemberDeckEditPresenter : public EventGrowthDeckEditSceneBase {
  COMPONENT(EventGrowthMemberDeckEditPresenter, EventGrowthDeckEditSceneBase);

 private:
  Task<> InitializeInternalAsync() override;

  Array<Ref<EventGrowthMemberDeckEditCell>> _cells;
  Ref<Button> _nextSceneButton;
};

/// What a card of the growth lists shows besides its face.
struct EventGrowthCardListContext : RefCounted {
  std::function<bool(const Ref<Card>&)> IsSelectable = [](const Ref<Card>&) { return true; };
  std::function<bool(const Ref<Card>&)> IsLevelMax = [](const Ref<Card>&) { return true; };
  std::function<bool(const Ref<Card>&)> IsLock = [](const Ref<Card>&) { return true; };
  std::function<bool(const Ref<Card>&)> IsOwned = [](const Ref<Card>&) { return false; };
};

/// A card that may be locked: the lock lies over it and is tapped in its place.
class EventGrowthCardListCell : public SelectableListItemViewBase<Ref<Card>, Ref<EventGrowthCardListContext>> {
  COMPONENT(EventGrowthCardListCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<Card>& card) override;
  Observable<> OnSelected() const override;
  Observable<> OnLocked() const;

 private:
  Ref<CardIcon> _cardIcon;
  Ref<Button> _lockButton;
  Ref<GameObject> _underLevelMaxText;
  Ref<GameObject> _ownedText;
};

/// Tapped cards come through `OnSelected`, tapped locks through `OnSelectedLock`.
class EventGrowthCardListView
    : public SelectableVerticalGridListManager<EventGrowthCardListCell, Ref<Card>, Ref<EventGrowthCardListContext>> {
  COMPONENT(EventGrowthCardListView, SelectableVerticalGridListManager);

 public:
  /// The card that the cell shows when its lock is tapped; cells are reused as the grid scrolls.
  Observable<Ref<Card>> OnSelectedLock() const { return _onSelectedLock; }

 private:
  void InitializeView(const Ref<EventGrowthCardListCell>& view) override;

  Subject<Ref<Card>> _onSelectedLock;
};

/// The members that the event offers for one slot; a locked one is first paid for.
class EventGrowthMemberSelectPresenter : public EventGrowthDeckEditSceneBase {
  COMPONENT(EventGrowthMemberSelectPresenter, EventGrowthDeckEditSceneBase);

 private:
  Task<> InitializeInternalAsync() override;
  /// A card chosen through its lock is one to unlock.
  Task<> ChooseAsync(Ref<Card> card, bool isLocked);
  /// The cost checked, and asked about.
  Task<bool> ConfirmUnlockAsync();
  Task<> UnlockAsync();
  Task<> SaveAsync();
  int MemberCardId() const { return _selectedCard ? _selectedCard->Id : 0; }
  bool IsLocked(const Ref<Card>& card) const;
  bool IsSelectable(const Ref<Card>& card) const;

  Ref<CardIconAndParametersView> _beforeCardView;
  Ref<CardIconAndParametersView> _afterCardView;
  Ref<EventGrowthCardListView> _listView;
  Ref<Button> _decideButton;
  Ref<Button> _unlockButton;
  Ref<StockItemAmountChangeView> _requireStockView;

  Ref<Card> _slotCard;
  Set<int> _blockedCharacters;
  Array<Ref<GrowthUnlockMaster>> _unlockRows;
  Ref<Card> _selectedCard;
  Ref<GrowthUnlockMaster> _unlockMaster;
};

/// Asks before a locked member is paid for.
class EventGrowthMemberUnlockConfirmPopup : public ZVNPopupContentBase {
  COMPONENT(EventGrowthMemberUnlockConfirmPopup, ZVNPopupContentBase);

 public:
  Task<bool> ShowAsync(Ref<Card> card, Ref<StockMaster> stock, int consumeNum);

 private:
  Ref<CardIcon> _icon;
  Ref<Text> _name;
  Ref<StockItemAmountChangeView> _consumeStockElement;
};

/// The run's action cards, the event's bonus, a recommended deck, and the run's start.
class EventGrowthActionCardDeckEditPresenter : public EventGrowthDeckEditSceneBase {
  COMPONENT(EventGrowthActionCardDeckEditPresenter, EventGrowthDeckEditSceneBase);

 public:
  /// The best cards for these members, as many as a deck holds and no more of a character than it allows.
  static Array<Ref<GrowthActionCard>> GetRecommendActionCards(const Array<Ref<GrowthMember>>& members,
                                                              const Ref<GrowthSpecificBonusMaster>& bonus);
  /// The slots that a recommendation sets: the first ones in its order, and any later one that would repeat it.
  static Array<std::pair<int, Ref<GrowthActionCard>>> RecommendedSlots(const Array<Ref<GrowthActionCard>>& deck,
                                                                       const Array<Ref<GrowthActionCard>>& recommended);

 private:
  Task<> InitializeInternalAsync() override;
  void RenderUI();
  Task<> RecommendAsync();
  Task<> StartAsync();

  Ref<EventGrowthActionCard> _actionCardBase;
  Ref<EventGrowthBonusView> _bonusView;
  Ref<Button> _recommendButton;
  Ref<Button> _goMapButton;
  Ref<Text> _textNote;
  Array<Ref<EventGrowthActionCard>> _cardList;
  Ref<GrowthSpecificBonusMaster> _specificBonusMaster;
};

/// Saves action-card slots at the server, and then in the deck.
struct EventGrowthActionCardDeckEditHelper {
  static Task<> RequestSaveDeckAsync(Ref<EventGrowthDeckEditSceneContext> context,
                                     Array<std::pair<int, Ref<GrowthActionCard>>> cards);
};

/// What one action card trains, beside the card it replaces.
class EventGrowthActionCardSelectEffectValueView : public Component {
  COMPONENT(EventGrowthActionCardSelectEffectValueView, Component);

 public:
  Task<> SetDataAsync(Ref<GrowthActionCard> card, Ref<GrowthActionCard> compareTarget = nullptr);

 private:
  Ref<CardIcon> _icon;
  /// Heart, technique, physical.
  Array<Ref<Text>> _parameterTexts;
  Ref<Text> _levelText;
};

/// The player's own cards for one action-card slot.
class EventGrowthActionCardSelectPresenter : public EventGrowthDeckEditSceneBase {
  COMPONENT(EventGrowthActionCardSelectPresenter, EventGrowthDeckEditSceneBase);

 private:
  Task<> InitializeInternalAsync() override;

  Ref<EventGrowthActionCardSelectEffectValueView> _beforeCardView;
  Ref<EventGrowthActionCardSelectEffectValueView> _afterCardView;
  Ref<CardListView> _listView;
  Ref<Button> _decideButton;
  Ref<GrowthActionCard> _slotCard;
  Ref<GrowthActionCard> _selectedCard;
};

/// The last look at the run's decks and what its start costs: the event's tickets, or voltage without them.
class EventGrowthMapStartConfirmPopup : public ZVNPopupContentBase {
  COMPONENT(EventGrowthMapStartConfirmPopup, ZVNPopupContentBase);

 public:
  Task<bool> ShowAsync(Ref<Game::EventMaster> master, Array<Ref<GrowthMember>> members,
                       Array<Ref<GrowthActionCard>> actionCards);

 private:
  /// True when the voltage is short.
  bool DrawVoltagePanel(const Ref<ButtonElement>& decide);

  Array<Ref<CardIcon>> _memberIcons;
  Array<Ref<EventGrowthActionCard>> _actionCards;
  Ref<GameObject> _useStockPanel;
  Ref<Text> _useStockDescription;
  Ref<StockItemAmountChangeView> _userStockElement;
  Ref<GameObject> _useVoltagePanel;
  Ref<Text> _useVoltageDescription;
  Ref<Text> _currentVoltageText;
  Ref<Text> _afterVoltageText;
};

/// Starts a run of the decks and opens its board.
Task<> StartGrowthRunAsync(Ref<EventGrowthDeckEditSceneContext> context);

}  // namespace Game
