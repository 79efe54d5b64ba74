#pragma once

#include "engine/audio/audio_player.h"
#include "game/app/sound/outgame_se.h"
#include "game/gacha/animation/gacha_animation_pieces.h"
#include "game/gacha/animation/unit_logo_distortion_post_effect.h"

namespace Game {

class GachaAnimationModel;
class UnitLogo;

/// The unit's logo before a high card, then her message typed in while she says it. A rarity's configuration may
/// choose the short form: no message and no voice, a noise instead.
class GachaAnimationUnitFlavorAnimation : public Component,
                                          public IGachaCommonAnimation,
                                          public IGachaFlavorView,
                                          public IHasPostEffect {
  COMPONENT(GachaAnimationUnitFlavorAnimation, Component);
  // The full form ends when the voice that its signal starts ends; the short form at its own signal.
  MARKS(AwaitsSignals{{"PlayVoiceForSignal", "FinishAnimationForSignal"}});

 public:
  struct TimelineConfig {
    bool IgnorePlayFlavor = false;
    Array<std::string> MuteTrackNames;
    GROUP_FIELDS(TimelineConfig, IgnorePlayFlavor, MuteTrackNames);
  };

  /// The flare's colour for a character whose colour cannot be read.
  static constexpr Color FallbackFlareColor{1, 0.92156863f, 0.015686275f, 1};

  void SetData(Ref<GachaAnimationModel> model);
  Task<> PlayAsync() override;
  void SetFlavorText(std::string flavorText) override;
  Ref<GachaAnimationPostEffect> PostEffect() const override { return _postEffect; }

  void MuteTracks(int rarityId);
  void ResetMutedTracks();
  Task<> PlayVoiceAsync();

  void PlayVoiceForSignal();
  void PlayNavigationNoiseForSignal();
  void FinishAnimationForSignal();

 private:
  void OnDisable() override { _voicePlayer.Stop(); }

  Ref<PlayableDirector> _director;
  Ref<GachaAnimationFlavorText> _flavor;
  Ref<GameObject> _nvObject;
  Ref<GachaAnimationGraphicFadeOut> _fadeOut;
  Array<TimelineConfig> _timelineConfigs;
  Ref<UnitLogoDistortionPostEffect> _postEffect;
  Ref<Drawable> _navigationFlare;
  Ref<UnitLogo> _logo;

  AudioPlayer _voicePlayer;
  Ref<CueSheet> _voiceAcb;
  OutgameSE _cue = OutgameSE::GachaLogoCommon;
  bool _finishedAnimation = false;
  bool _ignorePlayFlavor = false;
  Array<std::string> _mutedTracks;
};

}  // namespace Game
