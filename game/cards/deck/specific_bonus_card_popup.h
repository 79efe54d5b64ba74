#pragma once

#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class CharacterCell;

/// A bonus row: who it favours, and by how much.
class SpecificBonusRow : public Component {
  COMPONENT(SpecificBonusRow, Component);

 public:
  void SetCharacter(int characterId, int value);
  void SetCard(int cardId, int value);

 private:
  OptionalRef<CharacterCell> _character;
  OptionalRef<CardIcon> _card;
  Ref<Text> _name;
  Ref<Text> _value;
};

/// The characters and the cards that a medley set list favours, each with its bonus.
class SpecificBonusCardListView : public Component {
  COMPONENT(SpecificBonusCardListView, Component);

 public:
  void Initialize(const Ref<EventMedleySetlistMaster>& setlist);
  static void SetupTitle(const Ref<Text>& title, const std::string& text);

 private:
  Ref<Text> _characterBonusTitle;
  Ref<SpecificBonusRow> _characterBonus;
  Ref<Text> _cardBonusTitle;
  Ref<SpecificBonusRow> _cardBonus;
};

class SpecificBonusCardPopup : public ZVNPopupContentBase {
  COMPONENT(SpecificBonusCardPopup, ZVNPopupContentBase);

 public:
  /// Ends once the popup is open.
  Task<> ShowAsync(Ref<EventMedleySetlistMaster> setlist);

 private:
  Ref<SpecificBonusCardListView> _listView;
};

}  // namespace Game
