#pragma once

#include "game/app/sound/outgame_se.h"
#include "game/gacha/animation/gacha_animation_pieces.h"

namespace Game {

class GachaAnimationModel;
class GachaAnimationNameView;

/// The reveal of one card of one rarity: her picture, her name plate, stars one by one, and the marks of a new or
/// picked-up card, all brought out by the reveal's timeline. The first tap (or three seconds) brings up the mark that
/// asks for the next; the second closes.
class GachaAnimationCardAnimation : public Component, public IGachaCommonAnimation {
  COMPONENT(GachaAnimationCardAnimation, Component);
  MARKS(AwaitsSignals{{"ShowNewIcon"}});

 public:
  static constexpr float WaitSecond = 3;
  static constexpr float FadeOutSecond = 0.5f;
  static constexpr float MinFontSize = 60;
  static constexpr float MaxFontSize = 110;

  /// The name's size that fits a reveal of `width` and a name of `nameLength` letters.
  static float NameFontSize(float width, int nameLength);
  /// The card-get sound of a rarity, played as the reveal starts; the higher ones hear theirs at the end of their
  /// intro, and the lowest none.
  static std::optional<OutgameSE> CardGetSound(int rarityId);

  void SetData(Ref<GachaAnimationModel> model);
  Task<> PlayAsync() override;

  void ShowNewIcon();
  void PlaySEName();

 private:
  /// Its width sizes the name.
  Ref<RectTransform> _rectTrans;
  Ref<GachaAnimationTapDetector> _tapDetector;
  Ref<PlayableDirector> _director;
  Ref<GachaAnimationNameView> _nameView;
  Array<Ref<RawImage>> _charaImages;
  Array<Ref<Text>> _texts;
  Ref<Drawable> _foreground;
  Ref<GameObject> _tapToNext;

  /// A low card stands at her picture's own size in the middle, unless her name's plate reaches her there: then she
  /// steps to the right of it.
  void StandClearOfName();

  Ref<GachaAnimationModel> _model;
};

/// Reveals each card with the reveal of its rarity.
class CardGetAnimator : public Component {
  COMPONENT(CardGetAnimator, Component);

 public:
  /// Ends after the closing tap and the fade to black, with the reveal hidden again. A rarity without a reveal fails.
  Task<> PlayAsync(Ref<GachaAnimationModel> model);

 private:
  /// By rarity id; an id that no card has holds any reveal.
  Array<Ref<GachaAnimationCardAnimation>> _cardAnimations;
};

}  // namespace Game
