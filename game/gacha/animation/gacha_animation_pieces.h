#pragma once

#include "engine/animation/animation.h"
#include "engine/animation/playable_director.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/cue_sheet.h"
#include "engine/render/rendering.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "game/app/skip.h"
#include "game/prelude.h"

namespace Game {

namespace KineticTypo {
class KineticTypoAnimationBase;
}

/// Waits for `task`; a cancellation of `token` ends it as a success. Any other failure, and the end of the current
/// flow's lifetime, go on up.
Task<> Quietly(Task<> task, CancellationToken token);
/// The hue of a colour, from 0 to 1.
float HueOf(Color color);
/// Without a voice a message stays this long.
inline constexpr float SilentMessageSeconds = 4;
/// Says cue 0 of a card's gacha voices and ends when it has been said; without them, waits as long as a reader needs.
Task<> SpeakAsync(AudioPlayer& player, const Ref<CueSheet>& voices);

/// A piece of the draw's performance, hidden except while it plays. `PlayAsync` shows it, plays it to its end or a tap
/// (or the skip, for a piece that the skip cuts short), and hides it again.
class IGachaCommonAnimation {
 public:
  virtual ~IGachaCommonAnimation() = default;
  virtual Task<> PlayAsync() = 0;
};

/// A piece that the draw's skip cuts short. The performance hands it its skip once; each of its steps then ends at the
/// press, and the timeline or clip that it plays stops there.
class GachaSkippedPiece {
 public:
  virtual ~GachaSkippedPiece() = default;
  virtual void SkipBy(Skip skip) { _skip = std::move(skip); }

 protected:
  /// Until one is handed over, nothing skips the piece.
  Skip _skip;
};

class IGachaFlavorView {
 public:
  virtual ~IGachaFlavorView() = default;
  virtual void SetFlavorText(std::string flavorText) = 0;
};

/// A piece that shows the look of a rarity.
class IGachaRaritySettable {
 public:
  virtual ~IGachaRaritySettable() = default;
  virtual void SetRarity(int rarityId) = 0;
};

/// A piece that shows a card's first look, then climbs to the next rarity, step by step.
class IGachaRarityUpAnimation : public IGachaRaritySettable {
 public:
  virtual Task<> PlayFirstRarityAsync() = 0;
  virtual Task<> PlayRarityUpAsync(int newRarity) = 0;
};

/// A piece driven by a timeline, which it stands at its start ahead of its first play so that that does not stall.
class IHasPlayableDirector {
 public:
  virtual ~IHasPlayableDirector() = default;
  virtual void PreparePlayable() = 0;
};

class GachaAnimationPostEffect;

class IHasPostEffect {
 public:
  virtual ~IHasPostEffect() = default;
  virtual Ref<GachaAnimationPostEffect> PostEffect() const = 0;
};

/// Sees whether the player has touched the screen since it was enabled or last reset.
/// The stage's own place to tap, under the scene's controls, which keeps a touch from reaching what lies below.
class GachaAnimationTapArea : public Button {
  COMPONENT(GachaAnimationTapArea, Button);
};

/// Hears the stage tapped: a press that lands on the stage's tap area, or on nothing that takes presses. A press that a
/// control takes, such as the skip button's, is that control's alone.
class GachaAnimationTapDetector : public Component {
  COMPONENT(GachaAnimationTapDetector, Component);

 public:
  bool IsTapped() const { return _isTapped; }
  void Reset() { _isTapped = false; }
  /// Tested once a frame.
  Task<> WaitTapped();

 private:
  void OnEnable() override { _isTapped = false; }
  void Update() override;

  bool _isTapped = false;
};

/// A piece that plays one clip; a tap cuts it short when its object carries a tap detector.
class GachaAnimationCommonAnimation : public Component, public IGachaCommonAnimation, public GachaSkippedPiece {
  COMPONENT(GachaAnimationCommonAnimation, Component);

 public:
  Task<> PlayAsync() override;

 private:
  void Awake() override;

  Ref<Animation> _animation;
  Ref<GachaAnimationTapDetector> _tapDetector;
};

/// A piece that plays one timeline; a tap cuts it short when its object carries a tap detector.
class GachaAnimationCommonPlayable : public Component,
                                     public IGachaCommonAnimation,
                                     public IHasPlayableDirector,
                                     public GachaSkippedPiece {
  COMPONENT(GachaAnimationCommonPlayable, Component);

 public:
  void PreparePlayable() override;
  Task<> PlayAsync() override;

 protected:
  void Awake() override;

  Ref<PlayableDirector> _director;
  Ref<GachaAnimationTapDetector> _tapDetector;
};

/// A look laid over the whole stage while a piece plays: the applier draws the stage through the effect's material,
/// whose parameters derived effects write each frame from fields that the piece's timeline animates.
class GachaAnimationPostEffect : public Component {
  COMPONENT(GachaAnimationPostEffect, Component);

 public:
  /// Writes the effect's current parameters into its material; once a frame while it is applied.
  virtual void UpdateMaterial() {}
  /// The effect's own copy of the scene's material, made on first use; the effect changes only this one.
  const Ref<Material>& EffectMaterial();

 private:
  Ref<Material> _effectMaterial;
  Ref<Material> _materialCache;
};

/// Draws the stage through one effect at a time, while it is enabled: its pass is a picture over the whole stage that
/// reads what lies behind it. Disabled, the stage is drawn as it is. While it exists the textures its pass needs are
/// kept, so that no effect waits for one in the middle of the performance.
class GachaAnimationPostEffectApplier : public Component {
  COMPONENT(GachaAnimationPostEffectApplier, Component);

 public:
  /// The picture being drawn, the still ground that the renderer keeps of it, and the backdrop of the pass.
  static constexpr int HeldTextures = 3;

  const Ref<GachaAnimationPostEffect>& CurrentEffect() const { return _currentEffect; }
  void SetCurrentEffect(Ref<GachaAnimationPostEffect> effect);
  /// Applies the effect while `play` runs, and takes it off however that ends.
  Task<> ApplyWhileAsync(Ref<GachaAnimationPostEffect> effect, Task<> play);

 private:
  void Awake() override { Rendering::HoldScreenTextures(HeldTextures); }
  void OnDestroy() override { Rendering::HoldScreenTextures(0); }
  void OnEnable() override { Apply(); }
  void OnDisable() override { _pass->SetActive(false); }
  void LateUpdate() override;
  void Apply();

  Ref<Drawable> _pass;
  Ref<GachaAnimationPostEffect> _currentEffect;
};

/// A text that comes in letter by letter after its delay, once or again and again.
class KineticTypoPlayer : public Component {
  COMPONENT(KineticTypoPlayer, Component);

 public:
  const Ref<Text>& GetText() const { return _text; }
  /// Ends as cancelled with the token.
  Task<> PlayAsync(CancellationToken token);
  /// The letters' colour; their alpha stays.
  void ChangeTextColors(Color color);

 private:
  void OnEnable() override;
  void OnDisable() override;
  /// Finds the animation and the text beside it once, and hands the one to the other.
  void Initialize();

  float _durationText = 0.5f;
  float _startDelay = 0;
  bool _isLoop = false;
  float _loopInterval = 0;
  bool _playOnEnable = false;

  Ref<KineticTypo::KineticTypoAnimationBase> _animation;
  Ref<Text> _text;
  bool _isInitialized = false;
  std::optional<CancellationTokenSource> _source;
};

/// A card's message, its letters flown in one after another by its kinetic animation over three seconds.
class GachaAnimationFlavorText : public Component, public IGachaFlavorView, public IGachaCommonAnimation {
  COMPONENT(GachaAnimationFlavorText, Component);

 public:
  static constexpr float TotalDuration = 3;

  void SetFlavorText(std::string flavorText) override { _flavor->SetText(std::move(flavorText)); }
  Task<> PlayAsync() override;
  /// Until the next play.
  void Hide() { _flavor->SetActive(false); }

 private:
  void OnDisable() override { _flavor->SetActive(false); }

  Ref<Text> _flavor;
  Ref<KineticTypo::KineticTypoAnimationBase> _textAnimation;
};

/// The fade that ends a message: its clip calls `GoNext` when the next piece may start.
class GachaAnimationGraphicFadeOut : public Component, public IGachaCommonAnimation {
  COMPONENT(GachaAnimationGraphicFadeOut, Component);
  MARKS(AwaitsSignals{{"GoNext"}});

 public:
  Task<> PlayAsync() override;
  void GoNext() { _canGoNext = true; }

 private:
  void OnDisable() override;

  Ref<Animation> _animation;
  /// Made clear again whenever the piece is switched off.
  Array<Ref<Drawable>> _resetTargets;
  bool _canGoNext = false;
};

}  // namespace Game
