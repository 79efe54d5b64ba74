#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/ui/card/card_illust_loader.h"

namespace Game {

struct TitleDisplayMaster;

/// The title's artwork: the logo on a stage, which moves aside for a card's illustration once there are tables to pick
/// one from. Its two animations have the clips "In", "Loop" and "Out".
class TitleView : public Component {
  COMPONENT(TitleView, Component);

 public:
  /// The row for today; none before the tables have been downloaded.
  static Ref<TitleDisplayMaster> CurrentDisplay();

  Task<> ShowAsync();
  /// Needs the server, since the illustration may have to be fetched.
  Task<> ShowCardAsync();
  Task<> HideAsync();

 private:
  void DecideCard();
  Task<> EnterAsync(Ref<Animation> animation);

  Ref<Animation> _defaultAnimation;
  Ref<Animation> _startAnimation;
  Ref<RawImage> _cardImage;
  Ref<CanvasGroup> _cardLayer;
  Ref<GameObject> _cardLogo;
  Ref<GameObject> _cardLogoContainer;
  /// Too small to read once the logo sits in the corner over a card.
  Ref<GameObject> _cardLogoReading;

  Ref<Shared::Card> _card;
  CardIllustLoader _illust;
  bool _isHiding = false;
};

}  // namespace Game
