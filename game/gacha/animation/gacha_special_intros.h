#pragma once

#include "engine/audio/audio_player.h"
#include "game/gacha/animation/gacha_animation_pieces.h"
#include "game/gacha/animation/kinetic_typo.h"

namespace Game {

class GachaAnimationModel;
struct GachaAnimationCharacterColorData;

/// The intro before an anniversary card: one timeline and its sound.
class GachaAnimationWhoAreYouAnimation : public Component,
                                         public IGachaCommonAnimation,
                                         public IHasPlayableDirector,
                                         public IHasPostEffect {
  COMPONENT(GachaAnimationWhoAreYouAnimation, Component);

 public:
  void PreparePlayable() override;
  Task<> PlayAsync() override;
  Ref<GachaAnimationPostEffect> PostEffect() const override { return _postEffect; }

 private:
  Ref<GachaAnimationPostEffect> _postEffect;
  Ref<PlayableDirector> _playableDirector;
  Ref<GameObject> _root;
};

/// One timeline of a longer intro, shown only while it plays when it says so.
class GachaAnimationTimelinePlayer : public Component {
  COMPONENT(GachaAnimationTimelinePlayer, Component);

 public:
  /// `Reset` ends it early.
  Task<> PlayAsync();
  void Reset();

 private:
  Ref<PlayableDirector> _director;
  bool _disableOnStop = true;
};

/// Her message drawn as layered copies of one text, each typed in after its own delay.
class GachaAnimationAnniversaryFlavorText : public Component, public IGachaFlavorView, public IGachaCommonAnimation {
  COMPONENT(GachaAnimationAnniversaryFlavorText, Component);

 public:
  /// One copy of the text, typed in by its own kinetic animation after its own delay.
  struct FlavorText {
    Ref<Text> Flavor;
    Ref<KineticTypo::KineticTypoAnimationBase> TextAnimation;
    float Delay = 0;
    GROUP_FIELDS(FlavorText, Flavor, TextAnimation, Delay);

    /// Takes the text, typed over the whole's three seconds.
    void Init(const std::string& text);
    /// Shows the copy and types it in, each letter over `charDuration`, once its delay has passed.
    Task<> PlayAsync(float charDuration) const;
    void Disable() const { Flavor->SetActive(false); }
  };

  void SetFlavorText(std::string flavorText) override;
  Task<> PlayAsync() override;

 private:
  void OnDisable() override;

  Array<FlavorText> _flavors;
  /// How long each letter takes to come in.
  float _charDuration = 0.5f;
};

/// The date and time now, ticking with the game's clock.
class GachaAnimationDigitalClock : public Component {
  COMPONENT(GachaAnimationDigitalClock, Component);

 private:
  void Update() override;

  Array<Ref<Text>> _texts;
  int _animationOffset = 0;
};

/// The intro of a navigation card after her unit's logo: a logo, a clock, then her picture until her message has been
/// said, with the clock ticking right and left meanwhile.
class GachaAnimationNavigationClockAnimation : public Component, public IGachaCommonAnimation, public IGachaFlavorView {
  COMPONENT(GachaAnimationNavigationClockAnimation, Component);
  MARKS(AwaitsSignals{{"PlayVoiceForSignal"}});

 public:
  void SetData(Ref<GachaAnimationModel> model);
  /// Ends only once her message has been said and has faded; the skip does not shorten it.
  Task<> PlayAsync() override;
  void SetFlavorText(std::string flavorText) override;

  void PlayVoiceForSignal();
  void PlayClockTick();

 private:
  void Start() override;
  void OnDisable() override;
  Task<> PlayVoiceAsync();
  Task<> TickAsync(CancellationToken token);

  Ref<GachaAnimationTimelinePlayer> _logoAnimation;
  Ref<GachaAnimationTimelinePlayer> _clockAnimation;
  Ref<GachaAnimationTimelinePlayer> _silhouetteAnimation;
  Array<Ref<Drawable>> _flares;
  Ref<GachaAnimationAnniversaryFlavorText> _flavor;
  Ref<GachaAnimationGraphicFadeOut> _fadeOut;
  Array<Ref<Drawable>> _charaColorImages;
  Array<Ref<RawImage>> _charaImages;
  Array<Ref<ParticleSystem>> _coloredParticle;

  AudioPlayer _voicePlayer;
  Ref<CueSheet> _voiceAcb;
  bool _fadeOuted = false;
  std::optional<CancellationTokenSource> _clockTickCancellationTokenSource;
};

/// The intro of an anniversary card: her silhouette in her own colours, two pictures of her sliding in, and her message
/// typed in layers while she says it.
class GachaAnimationAnniversarySilhouette : public Component,
                                            public IGachaCommonAnimation,
                                            public IHasPlayableDirector,
                                            public IGachaFlavorView {
  COMPONENT(GachaAnimationAnniversarySilhouette, Component);
  MARKS(AwaitsSignals{{"PlayVoiceForSignal"}});

 public:
  void SetData(Ref<GachaAnimationModel> model);
  void SetColor(const GachaAnimationCharacterColorData& colors);
  void SetFlavorText(std::string flavorText) override;
  void PreparePlayable() override;
  Task<> PlayAsync() override;
  Task<> PlayVoiceAsync();
  void PlayVoiceForSignal() { PlayVoiceAsync().Forget(); }

 private:
  void Awake() override;
  void OnDisable() override { _voicePlayer.Stop(); }

  Ref<PlayableDirector> _director;
  Ref<GameObject> _root;
  Ref<GachaAnimationAnniversaryFlavorText> _flavor;
  Ref<GachaAnimationGraphicFadeOut> _fadeOut;
  Ref<RawImage> _slideInCharaImage0;
  Ref<RawImage> _slideInCharaImage1;
  Array<Ref<RawImage>> _charaImages;
  Array<Ref<Drawable>> _coloredImages;
  Array<Ref<Text>> _coloredTexts;
  Array<Ref<ParticleSystem>> _coloredParticle;
  Array<Ref<Drawable>> _coloredFlares;
  /// The stage's record, its lines drawn by its own material in her colour, and its cue marks.
  Ref<Image> _djSymbol;
  Array<Ref<Drawable>> _djSymbolCircles;

  AudioPlayer _voicePlayer;
  Ref<CueSheet> _voiceAcb;
  bool _fadeOuted = false;
};

}  // namespace Game
