#pragma once

#include <optional>

#include "engine/reactive/subject.h"
#include "game/app/save_data/favorite_card_save_data.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class CardIcon;
class CardListView;
struct CardListContext;

/// The cards that stand for the player while they are chosen: slot 0 the profile card, the others the favourites kept
/// on the device, and the two switches that go with them. Nothing is kept until `SaveAsync`.
class FavoriteCardSelectModel : public RefCounted {
 public:
  struct Notice {
    Array<Ref<Card>> FavoriteCards;
    std::optional<int> SelectIndex;
  };

  FavoriteCardSelectModel();

  bool IsChanged() const;
  /// A slot is selected and holds a card.
  bool IsRemovable() const;
  bool HasNavigationCard() const;
  /// The slots, each a card or none.
  const Array<Ref<Card>>& FavoriteCards() const { return _favoriteCards; }
  std::optional<int> SelectedIndex() const { return _selectIndex; }
  /// The latest state, at once and then on every change.
  Observable<Notice> OnUpdate() const { return _onUpdate; }
  const Ref<CardListContext>& Context() const { return _context; }

  bool IncludeMainDeck = true;
  bool EnableNavigationCard = true;

  /// A card tapped in the list: into the selected slot, else marked to be placed (or unmarked).
  void SelectCard(const Ref<Card>& card);
  /// A slot tapped: takes the marked card, swaps with the selected slot, or becomes the selected one.
  void SelectIndex(int index);
  void RemoveSelectedCard();
  /// Sends the profile card when it changed, then keeps the favourites and switches on the device.
  Task<> SaveAsync();

 private:
  void Publish();

  Ref<FavoriteCardSaveData> _saveData;
  Array<Ref<Card>> _favoriteCards;
  Array<Ref<Card>> _initialFavoriteCards;
  std::optional<int> _selectIndex;
  Ref<CardListContext> _context;
  ReplaySubject<Notice> _onUpdate;
};

/// Chooses the player's profile card and favourite cards among those they own.
class FavoriteCardSelectPresenter : public StandardSceneBase {
  COMPONENT(FavoriteCardSelectPresenter, StandardSceneBase);
  MARKS(NeedsContext{});

 public:
  void Initialize(Ref<FavoriteCardSelectModel> model);

 private:
  void Show(const FavoriteCardSelectModel::Notice& notice);
  Task<> DecideAsync();
  Task<> BackAsync();

  Array<Ref<CardIcon>> _favoriteIcons;
  Ref<CardListView> _listView;
  Ref<Button> _decideButton;
  Ref<Button> _removeButton;
  Ref<Toggle> _includeMainDeckToggle;
  Ref<Toggle> _navigationCardEnableToggle;
  Ref<GameObject> _navigationCardLockObject;

  Ref<FavoriteCardSelectModel> _model;
};

}  // namespace Game
