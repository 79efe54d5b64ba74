#include "game/ui/widgets/input_field.h"

#include "engine/scene/scene.h"
#include "engine/text/font.h"
#include "engine/ui/text_field.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "shared/services/api_status_code.h"

namespace Game {
namespace {

/// Room beyond the stated limit, for text that is still being converted.
constexpr int SpareCharacters = 10;
constexpr float BalloonGap = 16;

}  // namespace

REGISTER(InputField, _targetName, _inputField, _editIcon, _valueType, _ignoreSameTextNotify,
         _autoCharacterLimitAttention);
REGISTER(InputFieldAttention, _attentionText, _balloon);

void InputField::Awake() {
  if (_autoCharacterLimitAttention) ApplyLengthRule();
  _inputField->OnSelect().Subscribe(this, [this] {
    _startText = GetText();
    _hasCleanup = false;
  });
  _inputField->OnEndEdit().Subscribe(this, [this] { return EndEditAsync(); });
}

const std::string& InputField::GetText() const { return _inputField->GetText(); }

void InputField::SetText(std::string text) { _inputField->SetText(std::move(text)); }

void InputField::SetCommonMaxLengthType(CommonValueType type) {
  _valueType = type;
  ApplyLengthRule();
}

void InputField::ActivateInputField() { _inputField->Activate(); }

void InputField::SetInteractable(bool isOn) {
  _inputField->SetInteractable(isOn);
  if (_editIcon) _editIcon->SetActive(isOn);
}

void InputField::ApplyLengthRule() {
  const int limit = IsDefined(_valueType) ? GetValue(_valueType) : _inputField->CharacterLimit();
  if (limit <= 0) return;
  InputFieldAttention::Set(_inputField, _targetName, limit);
  _inputField->SetCharacterLimit(limit + SpareCharacters);
}

Task<> InputField::EndEditAsync() {
  if (!Font::HasCharacters(GetText())) {
    _hasCleanup = true;
    co_await ShowApiErrorAsync(ApiStatusCode::StringNGWordIncluded);
    SetText(_startText);
  }
  if (!_ignoreSameTextNotify || GetText() != _startText) _onEndEdit.OnNext(GetText());
}

void InputFieldAttention::Set(const Ref<TextField>& input, const std::string& targetName, int limit, int minimum) {
  Set(input, minimum < 1 ? GameText::TextCharacterLimitMax.Format(targetName, limit)
                         : GameText::TextCharacterLimitMinAndMax.Format(targetName, minimum, limit));
}

void InputFieldAttention::Set(const Ref<TextField>& input, std::string text) {
  input->OnSelect().Subscribe(input, [field = input.Get(), text] {
    const auto attention = Instance();
    attention->_input = Ref<TextField>(field);
    attention->_attentionText->SetText(text);
    attention->SetActive(true);
  });
}

Ref<InputFieldAttention> InputFieldAttention::Instance() {
  static Weak<InputFieldAttention> instance;
  if (const auto existing = instance.Lock(); IsAlive(existing)) return existing;
  const auto made = Resources::Instantiate<InputFieldAttention>("InputFieldAttention");
  DontDestroyOnLoad(made);
  instance = made;
  return made;
}

void InputFieldAttention::LateUpdate() {
  const auto input = _input.Lock();
  if (!IsAlive(input) || !input->IsFocused()) return SetActive(false);

  const auto corners = input->GetRectTransform()->WorldCorners();
  const Vector3 above = GetTransform()->InverseTransformPoint((corners[1] + corners[2]) / 2);
  const float highest = GetRectTransform()->GetRect().YMax() - _balloon->Height();
  _balloon->SetLocalPosition({above.x, std::min(above.y + BalloonGap, highest), 0});
}

}  // namespace Game
