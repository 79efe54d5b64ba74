#pragma once

#include "engine/audio/audio_player.h"
#include "game/app/skip.h"
#include "game/home/announcements/new_member_animation_model.h"
#include "game/masters/fwd.h"
#include "game/ui/card/card_illust_loader.h"

namespace Game {

class GachaAnimationNameView;

/// Introduces one card: her unit, a glimpse of her face, and then the whole illustration.
class NewMemberCardPerformance : public Component {
  COMPONENT(NewMemberCardPerformance, Component);

 public:
  Task<> SetDataAsync(Ref<NewMemberAnimationModel> model);
  Task<> PlayFaceAnimationAsync(Skip skip);
  Task<> PlayCardAnimationAsync(Skip skip);

 private:
  Task<> ShowFaceAsync(CancellationToken skip);

  Ref<Animation> _animationFace;
  Ref<Animation> _animationCard;
  Ref<Image> _background;
  Array<Ref<UnitLogo>> _logos;
  Array<Ref<Image>> _lights;
  Ref<RawImage> _face;
  Ref<RawImage> _card;
  Ref<Text> _message;
  Ref<GachaAnimationNameView> _nameView;

  Ref<NewMemberAnimationModel> _model;
  CardIllustLoader _illust;
  AudioPlayer _voicePlayer;
};

/// One card's share of the summary.
class NewMemberLogoCard : public Component {
  COMPONENT(NewMemberLogoCard, Component);

 public:
  /// Gives the illustration's rectangle. With the animation, neighbours slide into their shares from opposite sides.
  Ref<RectTransform> Render(int index, const Ref<NewMemberAnimationModel>& model, bool enableMaskAnimation);

 private:
  Ref<RawImage> _card;
  /// Holds the illustration, which its share clips.
  Ref<RectTransform> _slide;
};

/// A gacha's cards side by side, over its banner.
class NewMemberLogoPerformance : public Component {
  COMPONENT(NewMemberLogoPerformance, Component);

 public:
  /// How far a picture's pivot may move towards its focus while the picture still reaches `pivotBoundLength` to both
  /// sides.
  static float GetLimitedDistance(float distance, float pivotBoundLength, float imageLength);

  Task<> PlayAsync(Ref<GachaMaster> gacha, Array<Ref<NewMemberAnimationModel>> models, Skip skip);

 private:
  void FaceCentering(const Ref<Card>& card, const Ref<RectTransform>& picture, int cardCount);

  Ref<NewMemberLogoCard> _characterBase;
  Ref<RectTransform> _container;
  Ref<RawImage> _logo;
  Ref<Animation> _logoAnimation;
};

}  // namespace Game
