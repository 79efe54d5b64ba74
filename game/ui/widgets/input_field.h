#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/enums/common_enums.h"

namespace Engine {
class TextField;
}  // namespace Engine

namespace Game {

/// `<InputField targetName="ニックネーム" valueType="NicknameMaxLength">`: a text field that states its length rule
/// while it is edited, and refuses what the font cannot draw.
class InputField : public Component {
  COMPONENT(InputField, Component);

 public:
  /// Finished edits; unless `ignoreSameTextNotify` is off, only those that changed the text.
  Observable<std::string> OnEndEdit() const { return _onEndEdit; }
  const std::string& GetText() const;
  void SetText(std::string text);
  const Ref<TextField>& Field() const { return _inputField; }

  CommonValueType CommonMaxLengthType() const { return _valueType; }
  void SetCommonMaxLengthType(CommonValueType type);
  void ActivateInputField();
  void SetInteractable(bool isOn);
  /// The last edit was undone because of its characters.
  bool HasCleanup() const { return _hasCleanup; }

 private:
  void Awake() override;
  void ApplyLengthRule();
  Task<> EndEditAsync();

  std::string _targetName;
  Ref<TextField> _inputField;
  OptionalRef<GameObject> _editIcon;
  CommonValueType _valueType{};
  bool _ignoreSameTextNotify = true;
  bool _autoCharacterLimitAttention = true;

  std::string _startText;
  bool _hasCleanup = false;
  Subject<std::string> _onEndEdit;
};

/// The one balloon that tells the rule of whichever text field is being edited.
class InputFieldAttention : public Component {
  COMPONENT(InputFieldAttention, Component);

 public:
  static void Set(const Ref<TextField>& input, const std::string& targetName, int limit, int minimum = 0);
  static void Set(const Ref<TextField>& input, std::string text);

 private:
  static Ref<InputFieldAttention> Instance();
  void LateUpdate() override;

  Ref<Text> _attentionText;
  Ref<RectTransform> _balloon;
  Ref<GameObject> _point;
  Weak<TextField> _input;
};

}  // namespace Game
