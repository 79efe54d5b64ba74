#pragma once

#include <string>

#include "engine/animation/ease.h"
#include "pumice/adv/adv_command.h"
#include "pumice/prelude.h"

namespace Pumice::Addons::Live2D {

class Live2DCharacterController;
class Live2DCharacterManager;

/// The named places, scales, speeds and curves of the animated-character commands, as numbers.
class ADVCommandParameterDictionary {
 public:
  /// From the canvas centre, in canvas units.
  static float GetCanvasPosX(const std::string& position, float canvasWidth);
  static float GetScaleValue(const std::string& scale);
  static float GetCanvasPosY(const std::string& objectName, const std::string& scale, float defaultY,
                             float canvasHeight);
  /// Canvas units a second.
  static float GetSpeedValue(const std::string& speed);
  static Ease GetEaseEnum(const std::string& ease);
};

/// "Live2Dキャラ作成": an animated character under a name of the script's, with its voice and its picture registered.
class ADVCommandCreateLive2DCharacter : public ADV::ADVCommandBase, public ADV::IADVResourceRequiredCommand {
  ADV_COMMAND(ADVCommandCreateLive2DCharacter, ADV::ADVCommandBase);

 public:
  static void DeclareParams(ADV::ADVParamTable& table);
  Task<> DoCommandAsync() override;
  /// The bundle that holds the model.
  std::string GetResourcePath() const override;

 protected:
  std::string _objectName;
  std::string _characterName;
};

/// The base of the commands on one animated character, or on all of them by "全部".
class ADVCommandLive2DCharacterBase : public ADV::ADVSubCommandBase {
  ADV_COMMAND(ADVCommandLive2DCharacterBase, ADV::ADVSubCommandBase);

 public:
  static constexpr std::string_view All = "全部";
  static void DeclareParams(ADV::ADVParamTable& table);
  Task<> DoCommandAsync() override;

 protected:
  /// Without a controller for "全部".
  virtual Task<> DoCommandAsync(Ref<Live2DCharacterController> controller) { return {}; }
  /// The character's controller, failing for a name that has none.
  Ref<Live2DCharacterController> Character() const;
  Ref<Live2DCharacterManager> Manager() const;
  struct Placement {
    float X = 0;
    float Y = 0;
    Ref<Live2DCharacterController> Controller;
  };
  /// Where the character is to stand; whoever stands there already steps out first.
  Task<Placement> PrepareChangePositionCommandAsync(std::string position, std::string scale);

  std::string _objectName;
};

/// "Live2Dキャラ表示".
class ADVCommandShowLive2DCharacter : public ADVCommandLive2DCharacterBase {
  ADV_COMMAND(ADVCommandShowLive2DCharacter, ADVCommandLive2DCharacterBase);

 public:
  static constexpr float FadeTime = 0.2f;
  static void DeclareParams(ADV::ADVParamTable& table);
  Task<> DoCommandAsync() override;

 private:
  std::string _position;
  std::string _animation = "default@default";
  std::string _scale = "ロング";
};

/// "Live2Dキャラ非表示": fades out, kept for later.
class ADVCommandHideLive2DCharacter : public ADVCommandLive2DCharacterBase {
  ADV_COMMAND(ADVCommandHideLive2DCharacter, ADVCommandLive2DCharacterBase);

 public:
  static void DeclareParams(ADV::ADVParamTable& table);

 protected:
  Task<> DoCommandAsync(Ref<Live2DCharacterController> controller) override;

 private:
  float _fade = 0.2f;
};

/// "Live2Dキャラ削除": fades out and goes, with her voice and picture unregistered.
class ADVCommandRemoveLive2DCharacter : public ADVCommandLive2DCharacterBase {
  ADV_COMMAND(ADVCommandRemoveLive2DCharacter, ADVCommandLive2DCharacterBase);

 public:
  static void DeclareParams(ADV::ADVParamTable& table);
  Task<> DoCommandAsync() override;

 private:
  void Unregister(const std::string& name) const;

  float _fade = 0.2f;
};

/// "Live2Dキャラ移動".
class ADVCommandMoveLive2DCharacter : public ADVCommandLive2DCharacterBase {
  ADV_COMMAND(ADVCommandMoveLive2DCharacter, ADVCommandLive2DCharacterBase);

 public:
  static void DeclareParams(ADV::ADVParamTable& table);
  Task<> DoCommandAsync() override;

 private:
  std::string _position;
  std::string _speed = "中";
  std::string _ease = "線形";
};

/// "Live2Dキャラアニメーション".
class ADVCommandPlayLive2DCharacterAnimation : public ADVCommandLive2DCharacterBase {
  ADV_COMMAND(ADVCommandPlayLive2DCharacterAnimation, ADVCommandLive2DCharacterBase);

 public:
  static void DeclareParams(ADV::ADVParamTable& table);

 protected:
  Task<> DoCommandAsync(Ref<Live2DCharacterController> controller) override;

 private:
  std::string _animation;
};

/// "Live2Dキャラ表情".
class ADVCommandPlayLive2DCharacterExpression : public ADVCommandLive2DCharacterBase {
  ADV_COMMAND(ADVCommandPlayLive2DCharacterExpression, ADVCommandLive2DCharacterBase);

 public:
  static void DeclareParams(ADV::ADVParamTable& table);

 protected:
  Task<> DoCommandAsync(Ref<Live2DCharacterController> controller) override;

 private:
  std::string _expression;
};

/// "Live2Dキャラボイス": her voice, with her mouth moving to it; without voices, her mouth moves while the line types.
class ADVCommandPlayLive2DCharacterVoice : public ADVCommandLive2DCharacterBase {
  ADV_COMMAND(ADVCommandPlayLive2DCharacterVoice, ADVCommandLive2DCharacterBase);

 public:
  static void DeclareParams(ADV::ADVParamTable& table);
  Task<> DoCommandAsync() override;

 private:
  std::string _cueName;
  int _lipSync = 1;
};

/// "Live2Dキャラフィルム": a tint or filter over one character or all.
class ADVCommandTintLive2DCharacter : public ADVCommandLive2DCharacterBase {
  ADV_COMMAND(ADVCommandTintLive2DCharacter, ADVCommandLive2DCharacterBase);

 public:
  static void DeclareParams(ADV::ADVParamTable& table);

 protected:
  Task<> DoCommandAsync(Ref<Live2DCharacterController> controller) override;

 private:
  std::string _filter;
  float _maskRange = 1;
  float _maskBlur = 0;
};

}  // namespace Pumice::Addons::Live2D
