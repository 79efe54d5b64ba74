#pragma once

#include <functional>

#include "engine/async/task.h"
#include "game/prelude.h"
#include "shared/objects/card.h"

namespace Game {

class PremiumCard;

/// The one way to load a card's full picture for a place that shows it: the moving illustration for a card at its last
/// limit break whose rarity has one, and otherwise the still picture, which also stands in when the moving one is
/// missing or fails to load. A member of the component that shows it:
///
///   _cardImage->SetTexture(co_await _illust.LoadAsync(card));
///
/// It keeps the moving illustration that it loaded until its next load, `Release` or the end of that component,
/// whichever comes first, and a load that a later one has overtaken, or whose component has gone, gives none.
class CardIllustLoader {
 public:
  /// A moving illustration on its way, held until `Hold` is disposed.
  struct MovingIllust {
    Ref<PremiumCard> Scene;
    Task<Ref<Texture>> Render;
    Disposable Hold;
  };
  /// Where the two pictures come from: the renders that `PremiumCardManager` shares, and the texture cache. A test puts
  /// its own in and gets back the ones that it replaced.
  struct Sources {
    std::function<MovingIllust(const Ref<Card>&)> Moving;
    std::function<Task<Ref<Texture>>(const Ref<Card>&)> Still;
  };
  static Sources SetSources(Sources sources);

  CardIllustLoader();
  ~CardIllustLoader();
  CardIllustLoader(const CardIllustLoader&) = delete;
  CardIllustLoader& operator=(const CardIllustLoader&) = delete;

  /// Whether the card's full picture is its moving illustration.
  static bool IsMoving(const Card& card);

  /// The card's full picture; none if it has neither. The moving illustration plays at once, or with `isPaused` waits,
  /// switched off, for `SetPlaying`.
  Task<Ref<Texture>> LoadAsync(Ref<Card> card, bool isPaused = false);
  /// Whether it holds a moving illustration, which it does from the start of its load unless that falls back.
  bool IsMoving() const;
  /// Switches the moving illustration on or off, if it holds one: one that nothing shows costs its frames all the same.
  void SetPlaying(bool isPlaying);
  /// Lets go of the moving illustration, and turns a load under way into none.
  void Release();

 private:
  struct State;

  static Task<Ref<Texture>> LoadStillAsync(Ref<State> state, int number, Ref<Card> card);
  static Task<Ref<Texture>> LoadMovingAsync(Ref<State> state, int number, Ref<Card> card, Task<Ref<Texture>> render);

  Ref<State> _state;
};

}  // namespace Game
