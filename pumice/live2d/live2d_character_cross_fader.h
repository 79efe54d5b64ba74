#pragma once

#include "engine/scene/component.h"
#include "pumice/auto_cancellation_token_source.h"
#include "pumice/prelude.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace Pumice::Addons::Live2D {

/// Gives the model on its object a picture on a canvas: a camera of its own draws it into a texture, which an image
/// shows. Fading and filtering the character act on that image, so that her layers never show through each other.
class Live2DCharacterCrossFader : public Component {
  COMPONENT(Live2DCharacterCrossFader, Component);

 public:
  /// The layer of the models, which only their own cameras should see.
  static constexpr int Live2DCharacterLayer = 20;
  /// Models take turns in this many slots, one above the other.
  static constexpr int Live2DMaxCharacterCount = 32;

  /// Called once. The display and the camera are destroyed with the model.
  void CreateRenderTexture(const Ref<RawImage>& display, const ObjectRef& parent);
  /// For a screen that offers to turn and has readied its drawing for it: makes now the picture that a figure is
  /// drawn into on the screen's other shape, to be lent to the one shown after the turn.
  static void ReadyForTheTurn();
  const Ref<RawImage>& CharaDisplay() const { return _charaDisplay; }
  const Ref<Camera>& Live2DCharaCamera() const { return _camera; }

  float Opacity() const;
  void SetOpacity(float opacity);
  /// `fadeTime` is for the whole way. A fade stops the one in progress.
  Task<> FadeInAsync(float fadeTime) { return FadeAsync(1, fadeTime); }
  Task<> FadeOutAsync(float fadeTime) { return FadeAsync(0, fadeTime); }

  /// "暗所" darkens towards the colour, "セピア" turns sepia and any other name tints. `maskRange` is the share of the
  /// picture, from its top, that a shadow hides; `borderBlur` is the share over which that shadow thins out.
  void ApplyFilter(const std::string& name, const std::string& colorText, float duration, float maskRange,
                   float borderBlur);

 protected:
  void OnDestroy() override;

 private:
  Task<> FadeAsync(float to, float fadeTime);
  Ref<Material> FilterMaterial() const;

  Ref<RawImage> _charaDisplay;
  Ref<Camera> _camera;
  /// The distance between slots, and from `CreateRenderTexture` on the height of this model's.
  float _yOffset = 100;
  AutoCancellationTokenSource _fadeCanceller;
};

}  // namespace Pumice::Addons::Live2D
