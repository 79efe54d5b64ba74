#pragma once

#include "game/characters/character_scene_base.h"
#include "game/ui/list/selectable_list.h"
#include "game/ui/sort_filter/filter_types.h"
#include "game/ui/sort_filter/sort_filter_model.h"
#include "shared/objects/card.h"

namespace Game {

class CardIllustExpandView;
class CardIllustView;
class CharacterBackgroundView;
class HoldButton;
class SortFilterButtonView;

ENUM(CharacterAlbumCardStatus, int, Unlocked, LimitBreakNeeded, NotOwned);
ENUM(CharacterAlbumCardSortType, int, DebutOrder = Displayed(0, "登場順"), AcquisitionDate = Displayed(1, "入手順"),
     Rarity = Displayed(2, "レアリティ"));

/// One illustration of one card, as the album shows it.
struct CharacterAlbumCardData {
  /// A card made for the album, not the player's.
  Ref<Card> Card;
  CharacterAlbumCardStatus Status;

  /// The illustration `type` of a card row, against the player's cards.
  static CharacterAlbumCardData Of(const Ref<CardMaster>& master, CardIllustType type);
};

/// A character's illustrations: the normal tab, then the premium one.
struct CharacterAlbum {
  Array<CharacterAlbumCardData> Normal;
  Array<CharacterAlbumCardData> Premium;

  static CharacterAlbum Of(int characterId);
  int UnlockedCount() const;
  int TotalCount() const { return Normal.Count() + Premium.Count(); }
};

/// How the album was last sorted and filtered; both tabs share it.
class CharacterAlbumListSaveData : public SortFilterSaveData<CharacterAlbumListSaveData> {
 public:
  RECORD(CharacterAlbumListSaveData, _sortFilterSetting);
};

/// One tab's illustrations with the saved sort and filter. Newest debut first until the player chooses.
class CharacterAlbumListModel : public SortFilterModel<CharacterAlbumCardData> {
 public:
  explicit CharacterAlbumListModel(Array<CharacterAlbumCardData> entries);

 private:
  Array<CharacterAlbumCardData> ByRarity(const Array<CharacterAlbumCardData>& entries) const;
};

/// What every cell of one album shares.
struct CharacterAlbumListContext : RefCounted {
  /// Takes an unlocked illustration to the whole screen.
  Ref<CardIllustExpandView> ExpandView;
};

/// One illustration; a locked one lies under a black cover. A tap opens it, or says how to unlock it; a hold on an
/// unlocked one opens the card.
class CharacterAlbumListCell
    : public SelectableListItemViewBase<CharacterAlbumCardData, Ref<CharacterAlbumListContext>> {
  COMPONENT(CharacterAlbumListCell, SelectableListItemViewBase);

 public:
  void UpdateData(const CharacterAlbumCardData& entry) override;
  const CharacterAlbumCardData& Data() const { return *_data; }

 private:
  void Start() override;
  Task<> TapAsync();
  Task<> OpenDetailAsync();

  /// The cell's own.
  Ref<HoldButton> _holdButton;
  Ref<CardIllustView> _illustView;
  Ref<GameObject> _blackCover;
  std::optional<CharacterAlbumCardData> _data;
};

class CharacterAlbumListView
    : public SelectableVerticalGridListManager<CharacterAlbumListCell, CharacterAlbumCardData,
                                               Ref<CharacterAlbumListContext>> {
  COMPONENT(CharacterAlbumListView, SelectableVerticalGridListManager);
};

/// Every illustration that her cards can show, owned or not, with how many are unlocked, in two tabs that each keep
/// their place.
class CharacterAlbumPresenter : public CharacterSceneBase {
  COMPONENT(CharacterAlbumPresenter, CharacterSceneBase);
  MARKS(BGM{"bgm_0001"}, NeedsContext{});

 protected:
  Task<> InitializeInternalAsync() override;

 private:
  const Ref<CharacterAlbumListModel>& CurrentModel() const { return _models[_currentTab]; }
  /// With a tab, where that tab was left; without, from the top.
  void UpdateAlbumList(std::optional<int> tab = std::nullopt);

  Ref<CharacterBackgroundView> _backgroundView;
  Ref<Tab> _tab;
  Ref<Text> _unlockRate;
  Ref<CharacterAlbumListView> _listView;
  Ref<CardIllustExpandView> _expandView;
  Ref<SortFilterButtonView> _sortFilterButtonView;

  /// Normal, then premium.
  Array<Ref<CharacterAlbumListModel>> _models;
  int _currentTab = 0;
  std::function<void(Array<CharacterAlbumCardData>, int)> _showTab;
};

}  // namespace Game
