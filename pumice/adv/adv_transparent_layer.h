#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/scene/component.h"
#include "pumice/adv/adv_command.h"
#include "pumice/prelude.h"

namespace Engine {
class AspectFitter;
}

namespace Pumice::ADV {

/// The depth of a transparent layer.
enum class ADVTransparentLayerType { FrontEffect = 0, FrontCharacter = 1, BehindCharacter = 2 };

enum class TransparentLayerTransitionType {
  None = 0,
  FadeIn = 1,
  FadeOut = 2,
  SlideInLeft = 3,
  SlideInRight = 4,
  SlideInUp = 5,
  SlideInDown = 6,
  SlideOutLeft = 7,
  SlideOutRight = 8,
  SlideOutUp = 9,
  SlideOutDown = 10,
  ZoomIn = 11,
  ZoomOut = 12,
  ZoomIn2 = 13,
  ZoomOut2 = 14,
  ZoomInX = 15,
  ZoomOutX = 16,
  ZoomInY = 17,
  ZoomOutY = 18
};

enum class ADVTransparentSlideDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

/// The pieces of the transparent layer command's text, in order.
enum class ADVTransparentCommandParam { FileName = 0, TransitionType = 1, LayerType = 2, Duration = 3 };

/// A picture with transparency over the whole story, that fades, slides or zooms in and out.
class ADVTransparentLayer : public Component {
  COMPONENT(ADVTransparentLayer, Component);

 public:
  static constexpr float SlideMoveHorizontal = 2600;
  static constexpr float SlideMoveVertical = 2000;
  static const Array<Vector3>& SlidePositionData();

  /// Whether the picture is on the layer, reset to its plain state; a picture is loaded again only for a new path.
  Task<bool> UpdateSprite(std::string imgPath);
  Task<> FadeAsync(float duration, float from, float to);
  Task<> SlideAsync(float duration, TransparentLayerTransitionType type);
  Task<> ZoomAsync(float duration, TransparentLayerTransitionType type);
  /// Finishes the running transition at once.
  void DoCancelCommand();

 private:
  /// Finishes the transition before this one, whose end values must not land on the new start values, then keeps
  /// the new one's finish.
  void InstallCancel(std::function<void()> cancel);

  Ref<Image> _layerImage;
  OptionalRef<AspectFitter> _fitter;
  std::optional<CancellationTokenSource> _fadeCanceller;
  std::optional<std::string> _loadedImgPath;
  std::function<void()> _cancelAction;
};

/// The three transparent layers of a story: in front of everything, in front of the characters, behind them.
class ADVTransparentLayerManager : public Component {
  COMPONENT(ADVTransparentLayerManager, Component);

 public:
  Task<> ShowImageAsync(std::string imgPath, ADVTransparentLayerType layer, float duration,
                        TransparentLayerTransitionType type);
  void DoCancelCommand();

 protected:
  void Awake() override;

 private:
  Ref<ADVTransparentLayer> _frontEffectLayer;
  Ref<ADVTransparentLayer> _frontCharacterLayer;
  Ref<ADVTransparentLayer> _behindCharacterLayer;
  /// By layer type.
  Array<Ref<ADVTransparentLayer>> _layers;
};

/// "透過レイヤー": a picture on a layer with a transition, written "name、transition、layer、seconds".
class ADVCommandTransparentLayer : public ADVCommandBase, public IADVSubCommand, public IADVResourceRequiredCommand {
  ADV_COMMAND(ADVCommandTransparentLayer, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table) { table.Unnamed(&Self::_layerParams, ADVParamTable::Required); }
  Task<> DoCommandAsync() override;
  void DoCancelCommand() override;
  std::string GetResourcePath() const override;

 private:
  void CommandSplit() const;

  std::string _layerParams;
  mutable std::string _layerName;
  mutable int _transitionType = 0;
  mutable int _layerType = 0;
  mutable std::optional<std::string> _durationString;
  mutable bool _isCommandSplit = false;
};

}  // namespace Pumice::ADV
