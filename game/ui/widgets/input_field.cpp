/*
 * Links a text field to a length rule and to one shared balloon that states it. On waking, an
 * InputField hands its limit to InputFieldAttention, which subscribes to the field's select event;
 * from then on each select points the single balloon at that field and turns it on. The balloon
 * places itself again in every LateUpdate and turns itself off once the field loses focus. A
 * finished edit goes through EndEditAsync, which compares it with the text remembered at select,
 * so select has to come before end of edit for the undo and the same-text check to mean anything.
 */
#include "game/ui/widgets/input_field.h"

#include <limits>

#include "engine/render/canvas.h"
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
/// How far the balloon's point sticks out of it.
constexpr float PointReach = 8;

}  // namespace

REGISTER(InputField, _targetName, _inputField, _editIcon, _valueType, _ignoreSameTextNotify,
         _autoCharacterLimitAttention);
REGISTER(InputFieldAttention, _attentionText, _balloon, _point);

void InputField::Awake() {
  if (_autoCharacterLimitAttention) ApplyLengthRule();
  // The text at select is what a refused edit goes back to. The cleanup flag is cleared here and
  // not at the end of an edit, so it can be read until the field is next selected.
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

// A defined value type takes its limit from the master, otherwise the field's own limit counts.
// Zero or less means no rule: neither the balloon nor the limit is touched.
void InputField::ApplyLengthRule() {
  const int limit = IsDefined(_valueType) ? GetValue(_valueType) : _inputField->CharacterLimit();
  if (limit <= 0) return;
  InputFieldAttention::Set(_inputField, _targetName, limit);
  // With a limit of 12 the balloon says 12 while the field takes 22 characters.
  _inputField->SetCharacterLimit(limit + SpareCharacters);
}

Task<> InputField::EndEditAsync() {
  if (!Font::HasCharacters(GetText())) {
    // Raised before the message is awaited, so it already reads true while the popup is open.
    _hasCleanup = true;
    co_await ShowApiErrorAsync(ApiStatusCode::StringNGWordIncluded);
    SetText(_startText);
  }
  // After an undo the text equals the start text, so by default nothing is sent; with the check
  // off, the restored text is sent.
  if (!_ignoreSameTextNotify || GetText() != _startText) _onEndEdit.OnNext(GetText());
}

void InputFieldAttention::Set(const Ref<TextField>& input, const std::string& targetName, int limit, int minimum) {
  Set(input, minimum < 1 ? GameText::TextCharacterLimitMax.Format(targetName, limit)
                         : GameText::TextCharacterLimitMinAndMax.Format(targetName, minimum, limit));
}

// The rule's text is fixed when this is called, and the handler writes it into the shared balloon
// at each select, replacing what the previous field left there.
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
  // The balloon outlives scene changes, but the weak reference does not own it, so a destroyed one
  // is made anew on the next select.
  if (const auto existing = instance.Lock(); IsAlive(existing)) return existing;
  const auto made = Resources::Instantiate<InputFieldAttention>("InputFieldAttention");
  DontDestroyOnLoad(made);
  instance = made;
  return made;
}

void InputFieldAttention::LateUpdate() {
  const auto input = _input.Lock();
  if (!IsAlive(input) || !input->IsFocused()) return SetActive(false);

  const Transform& space = *GetTransform();
  const Rect screen = GetRectTransform()->GetRect();
  const auto corners = input->GetRectTransform()->WorldCorners();
  const Vector2 low = space.InverseTransformPoint(corners[0]).XY();
  const Vector2 high = space.InverseTransformPoint(corners[2]).XY();
  // The corners may swap order on the way into the balloon's space, so they are sorted before they
  // form a rectangle.
  const Rect field = Rect::FromMinMax(Min(low, high), Max(low, high));
  const Vector2 size = _balloon->Size();

  // The balloon says the rule over the field, unless that would hide what the screen says there, such as the question
  // that the field answers: then under it, or beside it, wherever it hides least. Its point goes to the field.
  struct Place {
    Vector2 BottomCenter;
    Vector2 PointAnchor;
    Vector2 PointOffset;
  };
  const float middle = field.Center().y - size.y / 2;
  const Place places[] = {
      {{field.Center().x, std::min(field.YMax() + BalloonGap, screen.YMax() - size.y)}, {0.5f, 0}, {0, -PointReach}},
      {{field.Center().x, std::max(field.YMin() - BalloonGap - size.y, screen.YMin())}, {0.5f, 1}, {0, PointReach}},
      {{field.XMax() + BalloonGap + size.x / 2, middle}, {0, 0.5f}, {-PointReach, 0}},
      {{field.XMin() - BalloonGap - size.x / 2, middle}, {1, 0.5f}, {PointReach, 0}},
  };
  const Canvas* root = Canvas::RootAbove(*input).Get();
  const Array<Ref<Text>> texts = root ? root->GetGameObject()->GetComponentsInChildren<Text>() : Array<Ref<Text>>{};
  const auto hidden = [&](const Place& place) {
    const Rect balloon{place.BottomCenter.x - size.x / 2, place.BottomCenter.y, size.x, size.y};
    // The places above and below are held to the screen's height, but nothing holds the width. A
    // balloon 300 wide with only 200 on the screen counts as infinitely bad; the one unit of slack
    // absorbs rounding.
    if (balloon.Intersection(screen).width < size.x - 1) return std::numeric_limits<float>::infinity();
    float area = 0;
    for (const auto& text : texts) {
      if (text->GetGameObject()->IsChildOf(*input->GetGameObject()) || text->PlainText().empty()) continue;
      const auto at = text->GetRectTransform()->WorldCorners();
      const Vector2 min = space.InverseTransformPoint(at[0]).XY();
      const Vector2 max = space.InverseTransformPoint(at[2]).XY();
      const Rect overlap = Rect::FromMinMax(Min(min, max), Max(min, max)).Intersection(balloon);
      if (!overlap.IsEmpty()) area += overlap.width * overlap.height;
    }
    return area;
  };
  const Place* best = &places[0];
  float least = hidden(*best);
  // Only a strictly smaller area wins, so on a tie the earlier place stays, and above the field
  // remains the choice even when every place is infinitely bad.
  for (const Place& place : places) {
    if (least == 0) break;
    if (const float area = hidden(place); area < least) {
      best = &place;
      least = area;
    }
  }
  _balloon->SetLocalPosition(ToVector3(best->BottomCenter, 0));
  RectTransform& point = *_point->GetRectTransform();
  point.SetAnchors(best->PointAnchor, best->PointAnchor);
  point.SetAnchoredPosition(best->PointOffset);
}

}  // namespace Game
