#pragma once

#include "engine/reactive/subject.h"
#include "game/prelude.h"
#include "shared/objects/club.h"

namespace Game {

/// Switches the club deck on show, by arrows or through the deck list; the server is told first.
class ClubDeckSelector : public Component {
  COMPONENT(ClubDeckSelector, Component);

 public:
  /// Call once. It notifies for the deck on show at once, so a listener that comes after sees only later changes.
  void Initialize();
  /// After each change of the deck on show, or of its name or items.
  Observable<> OnChange() const { return _onChange; }

 private:
  /// Shows the deck at that position, putting it on show first if it is not.
  Task<> SelectAsync(int position);
  int IndexOfVisualDeck() const;
  Task<> ShowDeckListAsync();

  Ref<Text> _deckNameText;
  Ref<Button> _layoutButton;
  Ref<Button> _prevArrow;
  Ref<Button> _nextArrow;

  Array<Ref<ClubDeck>> _decks;
  int _position = 0;
  Subject<> _onChange;
};

}  // namespace Game
