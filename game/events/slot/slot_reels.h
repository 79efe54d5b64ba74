#pragma once

#include <array>

#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "shared/enums/event_enums.h"

namespace Engine {
class CueSheet;
class PlayableDirector;
class RandomSource;
}  // namespace Engine

namespace Pumice {
template <class Cue>
class SingleAcbPlayerOf;
}  // namespace Pumice

namespace Shared {
struct Card;
}

namespace Game {

class AnimationSequencer;
class BlockDistortionPostEffect;
class CharacterVoicePlayer;
class GachaAnimationFlavorText;
class GachaAnimationPostEffectApplier;
class UnitLogo;

/// Everything that the reels and the staging show or play for one prize: its reel icon, and for a card prize the
/// card's pictures, its character's voice and its card line, and the prize's stamp. Loaded once when the machine opens.
class SlotRewardData : public RefCounted {
 public:
  explicit SlotRewardData(Ref<SlotRewardMaster> master) : Master(std::move(master)) {}
  ~SlotRewardData() override { Dispose(); }

  /// The card line's cue sheet of a card.
  static std::string FlavorTextAcbName(int cardId);

  Task<> LoadAsync();
  void Dispose();

  Ref<SlotRewardMaster> Master;
  Ref<Shared::Card> Card;
  Ref<StampMaster> Stamp;
  Ref<Texture> IconTexture;
  Ref<Texture> CardTexture;
  Ref<Texture> CardTransparentTexture;
  Ref<Texture> StampTexture;
  Ref<CharacterVoicePlayer> VoicePlayer;
  Ref<CueSheet> FlavorTextAcb;

 private:
  Array<std::function<void()>> _onDispose;
};

/// One staging of a spin, played between the reels' stops when its bit is in the staging's phases.
class SlotEffectPhaseBase : public Component {
  COMPONENT(SlotEffectPhaseBase, Component);

 public:
  /// `data` is none for a prize that the reels never show (a plain miss), and then a phase shows what it can.
  virtual Task<> PlayAsync(Ref<SlotRewardData> data) = 0;
  /// Reads, while the machine opens, what playing the phase for this prize would read.
  virtual void Preload(const SlotRewardData&) const {}
};

/// The small figures jump in.
class SlotEffectPhaseSD : public SlotEffectPhaseBase {
  COMPONENT(SlotEffectPhaseSD, SlotEffectPhaseBase);

 public:
  Task<> PlayAsync(Ref<SlotRewardData> data) override;

 private:
  Ref<Animation> _animation;
};

/// Two reels alike: the card's character calls for the third.
class SlotEffectPhaseReach : public SlotEffectPhaseBase {
  COMPONENT(SlotEffectPhaseReach, SlotEffectPhaseBase);

 public:
  Task<> PlayAsync(Ref<SlotRewardData> data) override;

 private:
  Ref<Animation> _animation;
};

/// The prize's stamp lands on the machine.
class SlotEffectPhaseStamp : public SlotEffectPhaseBase {
  COMPONENT(SlotEffectPhaseStamp, SlotEffectPhaseBase);

 public:
  Task<> PlayAsync(Ref<SlotRewardData> data) override;

 private:
  Ref<Animation> _animation;
  Ref<RawImage> _image;
};

/// The logo of the card's unit sweeps across.
class SlotEffectPhaseUnitLogo : public SlotEffectPhaseBase {
  COMPONENT(SlotEffectPhaseUnitLogo, SlotEffectPhaseBase);

 public:
  Task<> PlayAsync(Ref<SlotRewardData> data) override;
  void Preload(const SlotRewardData& data) const override;

 private:
  /// By the unit's image index; a unit beyond them takes the last, which shows the logo that it is given.
  Array<Ref<PlayableDirector>> _playables;
  Array<Ref<UnitLogo>> _logos;
};

/// The card's own line, written out and spoken.
class SlotEffectPhaseFlavorText : public SlotEffectPhaseBase {
  COMPONENT(SlotEffectPhaseFlavorText, SlotEffectPhaseBase);

 public:
  Task<> PlayAsync(Ref<SlotRewardData> data) override;

 private:
  Array<Ref<PlayableDirector>> _playables;
  Array<Ref<GachaAnimationFlavorText>> _flavors;
  Ref<Pumice::SingleAcbPlayerOf<int>> _voicePlayer;
};

/// The machine blacks out with a broken picture, and the music falls silent until it comes back.
class SlotEffectPhaseShutdown : public SlotEffectPhaseBase {
  COMPONENT(SlotEffectPhaseShutdown, SlotEffectPhaseBase);

 public:
  Task<> PlayAsync(Ref<SlotRewardData> data) override;
  /// Called by the blackout's animation.
  void PlaySE();
  void DisableDistortion();

 private:
  Ref<Animation> _animation;
  Ref<BlockDistortionPostEffect> _distortionEffect;
  Ref<GachaAnimationPostEffectApplier> _effectApplyer;
};

/// The card itself, over the whole machine.
class SlotEffectPhaseCard : public SlotEffectPhaseBase {
  COMPONENT(SlotEffectPhaseCard, SlotEffectPhaseBase);

 public:
  Task<> PlayAsync(Ref<SlotRewardData> data) override;

 private:
  Ref<PlayableDirector> _playable;
  Array<Ref<RawImage>> _reelImages;
  Array<Ref<RawImage>> _cardImages;
};

/// The three reels of the machine: they spin, stop one after the other on what the server drew, with the stagings of
/// the draw between the stops, and end with the result's animation.
class SlotReelView : public Component {
  COMPONENT(SlotReelView, Component);

 public:
  static constexpr int ReelCount = 3;
  /// The reels change their icons this often while they spin, whatever the frame rate.
  static constexpr float SpinStepSeconds = 0.05f;

  /// Which of `icons` distinct icons each reel stops on. A prize that the reels show stops on its own icon thrice; a
  /// miss on two equal icons (`cardIcon`'s, when its staging has phases, else any) and a third that differs from them
  /// when the machine has a second icon at all.
  static std::array<int, ReelCount> ChooseStopIcons(int effectId, int rewardIcon, int cardIcon, int iconCount,
                                                    RandomSource& random);

  Task<> InitializeAsync();
  Task<> PlayAsync(Ref<SlotRewardMaster> reward, Ref<SlotEffectMaster> effect);
  bool IsShortEffects = false;

 private:
  Ref<SlotRewardMaster> PrepareTargetTextures(Ref<SlotRewardMaster> reward, bool hasPhases);
  Task<> SpinAsync();
  Task<> StopReelAsync(bool withSound);
  Task<> PlayPhasesAsync(Array<Ref<SlotEffectPhaseBase>> phases, SlotEffectPhase phase,
                         Ref<SlotRewardData> data);

  Array<Ref<RawImage>> _images;
  Array<Ref<AnimationSequencer>> _reelAnimations;
  Ref<Animation> _goodAnimation;
  /// By the result's effect id; element 0 is not used.
  Array<Ref<Animation>> _resultAnimations;
  Ref<RawImage> _resultCharaImage;
  Array<Ref<SlotEffectPhaseBase>> _phaseEffects1;
  Array<Ref<SlotEffectPhaseBase>> _phaseEffects2;

  Map<int, Ref<SlotRewardData>> _dic;
  Array<Ref<Texture>> _textures;
  std::array<Ref<Texture>, ReelCount> _targetTextures;
  int _reelIndex = 0;
  int _phaseBit = 1;
};

/// The count of spins left in the chance time, with its start and its end.
class SlotChanceTimeView : public Component {
  COMPONENT(SlotChanceTimeView, Component);

 public:
  enum class Change { None, Started, Ended };
  /// What a spin that took the count from `previous` to `current` plays.
  static Change ChangeOf(int previous, int current);

  void Initialize(int count);
  void Render(int count);
  Task<> PlayAsync(int previous, int current);

 private:
  Ref<Text> _count;
  Ref<PlayableDirector> _startPlayable;
  Ref<Animation> _finishAnimation;
  Ref<AnimationSequencer> _topAnimation;
};

}  // namespace Game
