/*
 * Connects a text editor, the keyboard and the drawn text into an input box. Typed text,
 * compositions and keys change the editor, and Publish then copies its text to the field, redraws
 * it and tells listeners. Activate and Deactivate frame an edit, and while it lasts LateUpdate
 * redraws caret and selection and slides the text. Positions in the stored text differ from those
 * on the screen when a password or a composition is shown, so code that crosses between them has
 * to convert or step aside.
 */
#include "engine/ui/text_field.h"

#include "engine/async/time.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/render/hit_test.h"
#include "engine/render/screen.h"
#include "engine/text/text.h"
#include "engine/ui/event_system.h"

namespace Engine {

REGISTER(TextMarks);
REGISTER(TextField, _text, _characterLimit, _contentType, _multiLine, _fieldText, _fieldMarks, _fieldPlaceholder,
         _fieldFocus);

namespace {

constexpr std::string_view PasswordDot = "●";
constexpr float LineWidth = 3;
constexpr float SelectionAlpha = 0.35f;
constexpr double BlinkSeconds = 1;

}  // namespace

void TextMarks::FillMesh(Mesh& mesh) {
  for (const Mark& mark : _marks) mesh.AddQuad(mark.Box, ToColor32(_color.WithAlpha(mark.Alpha)));
}

void TextField::SetText(std::string text) {
  if (text != _text) _editor.SetText(std::move(text));
  Publish();
}

void TextField::SetTextWithoutNotify(std::string text) {
  // Stored quietly first, so that the same text arriving through Publish is no longer a change to
  // report.
  _values.SetValueWithoutNotify(text);
  SetText(std::move(text));
}

void TextField::SetPlaceholder(std::string text) { _fieldPlaceholder->SetText(std::move(text)); }

void TextField::Activate() {
  if (_isFocused || !IsActiveAndEnabled() || !IsInteractable()) return;
  // The other field ends its edit first, so its closing events come before this field opens the
  // keyboard.
  if (const auto other = Keyboard::Receiver().As<TextField>()) other->Deactivate();
  _isFocused = true;
  Keyboard::Open(this);
  _pressesElsewhere = EventSystem::OnAnyPress().Subscribe([this](const PointerEvent& event) {
    // Presses on the field or its children keep the edit going; a press that hits nothing ends it.
    if (!event.Target || !event.Target->IsChildOf(*GetGameObject())) Deactivate();
  });
  _editor.MoveCaret(_text.size());
  ShowText();
  Refresh();
  _selects.OnNext(_text);
}

void TextField::Deactivate() {
  // The flag is cleared before any listener runs, so a nested or repeated call returns here and
  // the end of an edit is reported once.
  if (!std::exchange(_isFocused, false)) return;
  // Holds a reference until the end, since a listener may drop the last other one.
  const Ref<TextField> self = this;
  _pressesElsewhere.Dispose();
  Keyboard::Close(*this);
  // What was still being composed is on the screen, so the player expects to keep it.
  if (const std::string pending = _editor.Composition(); !pending.empty()) _editor.Insert(pending);
  Publish();
  Refresh();
  // A copy, so both events carry the same text even if a listener of the first changes the field.
  const std::string text = _text;
  _endEdits.OnNext(text);
  _deselects.OnNext(text);
}

void TextField::OnPointerClick(const PointerEvent& event) {
  // The first tap only begins the edit, with the caret at the end; later taps place it.
  if (!_isFocused) return Activate();
  // Offsets in the drawn text match the stored text only while neither dots nor a composition is
  // shown.
  if (IsPassword() || !_editor.Composition().empty()) return;
  const Vector2 point = event.PositionIn(*_fieldText->GetRectTransform()) - _fieldText->TopLeft();
  _editor.MoveCaret(_fieldText->Typeset().SourceOffsetAt(point, static_cast<int>(_text.size())));
  ShowText();
}

void TextField::OnTextTyped(const std::string& text) {
  _editor.Insert(text);
  Publish();
}

void TextField::OnTextComposed(const std::string& composition) {
  _editor.Compose(composition);
  Publish();
}

void TextField::OnEditKey(EditKey key, bool shift) {
  // During a composition the other keys are ignored. Escape still works, and Deactivate then keeps
  // the composed text.
  if (!_editor.Composition().empty() && key != EditKey::Escape) return;
  switch (key) {
    case EditKey::Enter:
      if (_multiLine) return OnTextTyped("\n");
      _submits.OnNext(_text);
      return Deactivate();
    case EditKey::Escape: return Deactivate();
    case EditKey::Paste: return OnTextTyped(ToUtf8(ToCodePoints(Device::Clipboard())));
    case EditKey::Copy:
    case EditKey::Cut:
      // A password never reaches the clipboard, and an empty selection leaves the clipboard as it
      // was.
      if (IsPassword() || _editor.Selection().empty()) return;
      Device::SetClipboard(_editor.Selection());
      // Typing nothing over the selection removes it, which is why the copy is made first.
      if (key == EditKey::Cut) OnTextTyped("");
      return;
    default: _editor.Press(key, shift); Publish();
  }
}

void TextField::OnDisable() {
  Deactivate();
  Base::OnDisable();
}

void TextField::OnFieldsChanged() {
  Base::OnFieldsChanged();
  _editor.CharacterLimit = _characterLimit;
  _editor.Content = _contentType;
  _editor.MultiLine = _multiLine;
  if (_editor.Text() != _text) _editor.SetText(_text);
  _values.SetValueWithoutNotify(_text);
  // ShowText uses both parts without checking them, so it has to wait until they are set.
  if (_fieldText && _fieldMarks) ShowText();
}

void TextField::LateUpdate() {
  if (_isFocused && !IsInteractable()) Deactivate();
  if (_isFocused) ShowMarks();
}

void TextField::Publish() {
  // The field and the screen are up to date before listeners are called, so they read the new
  // text.
  _text = _editor.Text();
  ShowText();
  _values.SetValue(_text);
}

void TextField::ShowText() {
  // The composition is only drawn, not stored: with "abcd", the caret at 2 and "x" being composed,
  // "abxcd" appears while the text stays "abcd".
  std::string shown = std::string(_text).insert(_editor.Caret(), _editor.Composition());
  if (IsPassword())
    shown =
        Join("", Array<std::string>::Repeat(std::string(PasswordDot), static_cast<int>(ToCodePoints(shown).size())));
  if (_fieldPlaceholder) _fieldPlaceholder->SetActive(shown.empty());
  if (_fieldFocus) _fieldFocus->SetActive(_isFocused);
  _fieldMarks->SetActive(_isFocused);
  _fieldText->SetLiteral(true);
  _fieldText->SetWraps(_multiLine);
  _fieldText->SetOverflow(_isFocused ? TextOverflow::Visible : TextOverflow::Ellipsis);
  _fieldText->SetText(std::move(shown));
  // Undoes the slide that ShowMarks made during the edit, so the text shows from its start again.
  if (!_isFocused) _fieldText->GetRectTransform()->SetAnchoredPosition({});
  // Restarting the blink keeps the caret visible right after each change.
  _blinkStart = Time::UnscaledNow();
}

void TextField::ShowMarks() {
  const TextLayout& layout = _fieldText->Typeset();
  const auto inText = [this](Rect box) { return Rect::FromCenter(box.Center() + _fieldText->TopLeft(), box.Size()); };
  const int composed = IsPassword() ? 0 : static_cast<int>(_editor.Composition().size());
  const int from = ShownOffset(_editor.SelectionStart());
  // A composition widens the range by its bytes: with nothing selected at 2 and three bytes
  // composed, characters from 2 up to 5 are marked.
  const int to = ShownOffset(_editor.SelectionEnd()) + composed;

  Array<TextMarks::Mark> marks;
  for (const PlacedCharacter& character : layout.Characters) {
    if (character.SourceOffset < from || character.SourceOffset >= to) continue;
    const Rect box = inText(layout.BoundsOf(character));
    marks.Add(composed > 0 ? TextMarks::Mark{{box.x, box.y, box.width, LineWidth}}
                           : TextMarks::Mark{box, SelectionAlpha});
  }
  Rect caret = inText(layout.CaretAt(ShownOffset(_editor.Caret()) + composed));
  caret.width = LineWidth;
  if (std::fmod(Time::UnscaledNow() - _blinkStart, BlinkSeconds) < BlinkSeconds / 2) marks.Add({caret});
  _fieldMarks->SetMarks(marks);

  // The text slides the least that keeps the caret in its box.
  RectTransform& rect = *_fieldText->GetRectTransform();
  const int axis = _multiLine ? 1 : 0;
  const Rect box = rect.GetRect();
  Vector2 slide = rect.AnchoredPosition();
  // Text 250 wide with a line of 3 in a box of 200 hides 53, so a slide of -80 left from longer
  // text comes back to -53.
  const float hidden = std::max(layout.Size[axis] + LineWidth - box.Size()[axis], 0.0f);
  slide[axis] = _multiLine ? std::min(slide.y, hidden) : std::max(slide.x, -hidden);
  // This limit comes last, so the caret wins: in a box from 0 to 200, a caret at 230 to 233 moves
  // a slide of 0 to -33.
  slide[axis] = Clamp(slide[axis], box.Min()[axis] - caret.Min()[axis], box.Max()[axis] - caret.Max()[axis]);
  rect.SetAnchoredPosition(slide);
  Keyboard::SetCaretArea(Rect::FromMinMax(LocalToScreenPoint(rect, caret.Min()), LocalToScreenPoint(rect, caret.Max())),
                         Screen::Size());
}

int TextField::ShownOffset(size_t position) const {
  // Counts one dot per code point, each dot three bytes long in UTF-8: a position after two
  // characters becomes 6.
  return static_cast<int>(IsPassword() ? ToCodePoints(_text.substr(0, position)).size() * PasswordDot.size()
                                       : position);
}

}  // namespace Engine
