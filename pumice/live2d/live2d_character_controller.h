#pragma once

#include <functional>

#include "engine/animation/ease.h"
#include "engine/scene/rect_transform.h"
#include "pumice/live2d/live2d_character_cross_fader.h"
#include "pumice/sound/voice_controller.h"

namespace Engine {
class CharacterModel;
}
namespace Pumice {
class VoicePlayer;
}

namespace Pumice::Addons::Live2D {

class Live2DCharacterLipSyncInput;

/// One animated character: where she stands on the canvas, what she does and what she says. The name "default" stands
/// for the motion "idle_01" and the expression "E_normal"; names that the model lacks are ignored.
class Live2DCharacterController : public Component, public Pumice::IVoiceController {
  COMPONENT(Live2DCharacterController, Component);

 public:
  /// Called once, by the manager. Adds the helpers that the model's template does not bring.
  void Initialize(const std::string& voiceCueSheetName);

  const Ref<Live2DCharacterCrossFader>& CrossFader() const { return _crossFader; }
  template <class T>
  Ref<T> GetComponentInDisplay() const {
    return Display()->GetComponentInChildren<T>();
  }

  Task<> ShowAsync(float fadeTime);
  Task<> HideAsync(float fadeTime, bool destroyAfterHiding = false, CancellationToken token = {});

  /// The anchored position of the display.
  float PositionX() const;
  float PositionY() const;
  void SetPositionX(float x);
  void SetPositionY(float y);
  /// Speeds are in units a second; 0 means at once.
  Task<> MoveToAsync(float x, float speed, Ease ease);
  Task<> ScaleToAsync(float scale, float speed, Ease ease);

  /// Plays "motion,motion@expression,..." in turn. Only a motion whose name ends in "_E" takes an expression.
  void PlayAnimation(const std::string& animation, bool returnToDefault);
  void PlayExpression(const std::string& name);
  Array<std::string> GetAllMotions(bool includesExpressionless, bool includesLooping) const;
  Array<std::string> Expressions() const;

  Playback PlayVoice(const std::string& cueName, bool isLipSync) override;
  void StopVoice() override;
  void TogglePause(bool isPause) override;
  void SetVolume(float volume) override;
  /// Moves the mouth by itself, for a line without a voice.
  void SetAutoLipSync(bool isOn);
  /// Lets the mouth follow another sound than her own voice.
  void SetRmsGetter(std::function<float()> getter);

 protected:
  void OnDestroy() override;

 private:
  RectTransform* Display() const;
  void PlayAnimationCore(const std::string& piece);
  void OnMotionEnded();

  Ref<CharacterModel> _model;
  Ref<Live2DCharacterCrossFader> _crossFader;
  Ref<Live2DCharacterLipSyncInput> _lipSyncInput;
  Ref<Pumice::VoicePlayer> _voicePlayer;
  Array<std::string> _animationQueue;
};

}  // namespace Pumice::Addons::Live2D
