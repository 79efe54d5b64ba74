#pragma once

#include "game/characters/character_scene_base.h"
#include "shared/objects/card.h"

namespace Game {

class CardIllustView;
class CharacterBackgroundView;
class HoldButton;

ENUM(CharacterAlbumCardStatus, int, Unlocked, LimitBreakNeeded, NotOwned);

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

/// One illustration; a locked one lies under a black cover.
class CharacterAlbumListCell : public Component {
  COMPONENT(CharacterAlbumListCell, Component);

 public:
  void UpdateData(const CharacterAlbumCardData& entry);
  const CharacterAlbumCardData& Data() const { return *_data; }

 private:
  void Start() override;
  Task<> TapAsync();
  Task<> OpenDetailAsync();

  Ref<HoldButton> _holdButton;
  Ref<CardIllustView> _illustView;
  Ref<GameObject> _blackCover;
  std::optional<CharacterAlbumCardData> _data;
};

/// Every illustration that her cards can show, owned or not, with how many are unlocked.
class CharacterAlbumPresenter : public CharacterSceneBase {
  COMPONENT(CharacterAlbumPresenter, CharacterSceneBase);
  MARKS(BGM{"bgm_0001"}, NeedsContext{});

 protected:
  Task<> InitializeInternalAsync() override;

 private:
  void Show(const Array<CharacterAlbumCardData>& entries);

  Ref<CharacterBackgroundView> _backgroundView;
  Ref<Tab> _tab;
  Ref<Text> _unlockRate;
  Ref<CharacterAlbumListCell> _cellBase;
  Ref<RectTransform> _listView;
  Ref<GameObject> _emptyView;
  Array<Ref<CharacterAlbumListCell>> _cells;
  CharacterAlbum _album;
};

}  // namespace Game
