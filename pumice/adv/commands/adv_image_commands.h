#pragma once

#include <functional>
#include <string>

#include "engine/math/color.h"
#include "pumice/adv/adv_character_views.h"
#include "pumice/adv/adv_command.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

/// A sub-command whose cancel makes its effect jump to the end, by running it again with no time.
class ADVCommandWithCancelAction : public ADVCommandBase, public IADVSubCommand {
 public:
  void DoCancelCommand() override {
    if (const auto action = std::exchange(_cancelAction, nullptr)) action();
  }

 protected:
  /// Kept from an earlier run until a cancel uses it.
  void PrepareCancel(std::function<void()> action) {
    if (!_cancelAction) _cancelAction = std::move(action);
  }

 private:
  std::function<void()> _cancelAction;
};

/// "背景": the background picture, changed by the named transition; registered under its name.
class ADVCommandBackgroundImage : public ADVCommandWithCancelAction, public IADVResourceRequiredCommand {
  ADV_COMMAND(ADVCommandBackgroundImage, ADVCommandWithCancelAction);

 public:
  static void DeclareParams(ADVParamTable& table);
  Task<> DoCommandAsync() override;
  std::string GetResourcePath() const override;

 protected:
  std::string _backgroundName;
  std::string _transitionType;
  float _duration = 0;
};

/// "中景": the middle-ground sheet fades between two opacities.
class ADVCommandMiddlegroundImage : public ADVCommandBackgroundImage {
  ADV_COMMAND(ADVCommandMiddlegroundImage, ADVCommandBackgroundImage);

 public:
  static void DeclareParams(ADVParamTable& table);
  Task<> DoCommandAsync() override;

 protected:
  float _from = 0;
  float _to = 0;
};

/// "前景": the foreground sheet fades between two opacities.
class ADVCommandForegroundImage : public ADVCommandMiddlegroundImage {
  ADV_COMMAND(ADVCommandForegroundImage, ADVCommandMiddlegroundImage);

 public:
  Task<> DoCommandAsync() override;
};

/// "色背景": the background becomes a plain colour.
class ADVCommandBackgroundColor : public ADVCommandWithCancelAction {
  ADV_COMMAND(ADVCommandBackgroundColor, ADVCommandWithCancelAction);

 public:
  static void DeclareParams(ADVParamTable& table);
  void Initialize() override;
  Task<> DoCommandAsync() override;

 private:
  std::string _colorStr;
  float _duration = 0;
  Color _color = Color::Black;
};

/// "背景フィルム": a tint or sepia over the background.
class ADVCommandTintBackground : public ADVCommandBase {
  ADV_COMMAND(ADVCommandTintBackground, ADVCommandBase);

 public:
  static constexpr float FadeTime = 0.2f;
  static void DeclareParams(ADVParamTable& table);
  Task<> DoCommandAsync() override;
  /// The darkness of a sepia filter by its word.
  static float GetBackgroundSepiaDarknessValue(const std::string& darkness);

 private:
  std::string _filter;
  std::string _darkness = "通常";
};

/// "表示": a registered object comes on stage, at a named place, fading in if asked.
class ADVCommandShowObject : public ADVCommandWithCancelAction {
  ADV_COMMAND(ADVCommandShowObject, ADVCommandWithCancelAction);

 public:
  static constexpr std::string_view CharacterTypeLabel = "キャラ";
  static void DeclareParams(ADVParamTable& table);
  Task<> DoCommandAsync() override;

 private:
  std::string _objectName;
  std::string _objectType;
  std::string _position;
  int _fade = 0;
};

/// "消": objects leave the stage for good.
class ADVCommandHideObject : public ADVCommandWithCancelAction {
  ADV_COMMAND(ADVCommandHideObject, ADVCommandWithCancelAction);

 public:
  static void DeclareParams(ADVParamTable& table);
  Task<> DoCommandAsync() override;

 private:
  std::string _objectName;
  int _fade = 0;
};

/// "移動": an object moves along x, fading in or out on the way if asked.
class ADVCommandMoveObject : public ADVCommandWithCancelAction {
  ADV_COMMAND(ADVCommandMoveObject, ADVCommandWithCancelAction);

 public:
  static void DeclareParams(ADVParamTable& table);
  Task<> DoCommandAsync() override;

 private:
  std::string _objectName;
  float _from = 0;
  float _to = 0;
  std::string _positionName;
  float _duration = 0;
  std::string _fadeTypeParam;
  std::string _easeType;
};

/// "シェイク": objects shake, or keep shaking.
class ADVCommandShake : public ADVCommandWithCancelAction {
  ADV_COMMAND(ADVCommandShake, ADVCommandWithCancelAction);

 public:
  static void DeclareParams(ADVParamTable& table);
  Task<> DoCommandAsync() override;

 private:
  std::string _objectName;
  float _power = 0;
  float _duration = 0;
  int _loop = 0;
};

/// "ウインドウアイコン作成": a speaker's icon in a message window, registered under a name.
class ADVCommandCreateCharacterIcon : public ADVCommandBase {
  ADV_COMMAND(ADVCommandCreateCharacterIcon, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table);
  Task<> DoCommandAsync() override;

 private:
  std::string _objectName;
  std::string _targetName;
  std::string _positionName;
  std::string _characterName;
};

/// "ウインドウアイコン設定": another character's icon on an icon.
class ADVCommandSetCharacterIcon : public ADVCommandBase {
  ADV_COMMAND(ADVCommandSetCharacterIcon, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table);
  Task<> DoCommandAsync() override;

 private:
  std::string _objectName;
  std::string _characterName;
};

/// "画像作成": an item picture, registered under a name and shown by "表示".
class ADVCommandCreateItem : public ADVCommandBase {
  ADV_COMMAND(ADVCommandCreateItem, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table);
  Task<> DoCommandAsync() override;

 private:
  std::string _objectName;
  std::string _itemName;
};

/// "キャラ作成": a picture character, registered under a name and shown by "表示".
class ADVCommandCreateCharacter : public ADVCommandBase {
  ADV_COMMAND(ADVCommandCreateCharacter, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table) { table.Unnamed(&Self::_objectName, ADVParamTable::Required); }
  Task<> DoCommandAsync() override;

 private:
  std::string _objectName;
};

/// "キャラ表情": which character a picture character is, in which body and with which face.
class ADVCommandSetCharacterParameter : public ADVCommandBase {
  ADV_COMMAND(ADVCommandSetCharacterParameter, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table);
  void Initialize() override;
  Task<> DoCommandAsync() override;
  const std::string& CharacterName() const { return _characterName; }
  const std::string& FaceName() const { return _faceName; }

 private:
  std::string _objectName;
  std::string _characterName;
  int _bodyId = 1;
  std::string _faceName = "通常";
  ADVCharacterParam _advCharacterParam;
};

/// "画面効果": a full-screen effect of a kind (0 a shader, 1 an animation), waited for unless it loops.
class ADVCommandEffect : public ADVSubCommandBase {
  ADV_COMMAND(ADVCommandEffect, ADVSubCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table);
  void Initialize() override { _effectType = _effectTypeNumber; }
  Task<> DoCommandAsync() override;

 private:
  int _effectTypeNumber = 0;
  int _effectType = 0;
  std::string _effectName;
};

/// "消画面効果": the full-screen effects go.
class ADVCommandEffectHide : public ADVSubCommandBase {
  ADV_COMMAND(ADVCommandEffectHide, ADVSubCommandBase);

 public:
  Task<> DoCommandAsync() override;
  void DoCancelCommand() override {}
};

}  // namespace Pumice::ADV
