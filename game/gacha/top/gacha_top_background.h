#pragma once

#include "engine/async/cancellation.h"
#include "game/prelude.h"
#include "game/ui/card/card_illust_loader.h"
#include "shared/objects/card.h"

namespace Game {

class GachaTopModel;
class Live2DCharacter;

/// Behind the gacha top: the gacha's own picture, a backdrop, and the pick-up card as an illustration or as her
/// animated self. Each change fades out what was shown and fades in the new; a later change cancels one still loading.
class GachaTopBackground : public Component {
  COMPONENT(GachaTopBackground, Component);

 public:
  static constexpr float FadeTime = 0.2f;

  static std::string SpecificImageUrl(int gachaId);
  static std::string Live2dBackgroundUrl(int cardId);

  /// Shows the model's card in its current mode, fading each layer out and in over `fadeTime`.
  Task<> SetCharacterImageAsync(Ref<GachaTopModel> model, float fadeTime = FadeTime);
  /// The backdrops that fit the model. A token cancels it.
  Task<> SetBehindImageAsync(Ref<GachaTopModel> model, CancellationToken token = {});
  /// Until the screen has come in, the backdrop that the pick-up card covers is left out, so that its first picture
  /// waits on nothing that it does not show. Brings it then.
  Task<> ShowCoveredBackdropAsync(Ref<GachaTopModel> model);

 private:
  void Start() override;
  Task<bool> ShowCardBgAsync(Ref<Card> card, Ref<GachaTopModel> model, CancellationToken token);
  Task<> BindTextureAsync(Ref<RawImage> image, std::string path, CancellationToken token);
  Task<> FadeAsync(Ref<Component> target, float alpha, float fadeTime, CancellationToken token);

  Ref<RawImage> _specificBehindImage;
  Ref<RawImage> _pickupBehindImage;
  Ref<RawImage> _pickupCharacterCard;
  Ref<Live2DCharacter> _live2d;
  Ref<HoldButton> _live2dHoldButton;
  Ref<Image> _loadingImage;

  CardIllustLoader _illust;
  CancellationTokenSource _loadingCanceller;
  Subscription _talk;
  bool _isScreenShown = false;
};

}  // namespace Game
