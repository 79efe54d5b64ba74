#pragma once

#include "engine/input/keyboard.h"
#include "engine/reactive/subject.h"
#include "engine/render/graphic.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Text;

/// Draws a text field's caret, selection and composition line, in the space of its text.
class TextMarks final : public Graphic {
  COMPONENT(TextMarks, Graphic);

 public:
  struct Mark {
    Rect Box;
    float Alpha = 1;

    bool operator==(const Mark&) const = default;
  };

  TextMarks() { SetRaycastTarget(false); }
  void SetMarks(const Array<Mark>& marks) { Change(_marks, marks); }

 private:
  void FillMesh(Mesh& mesh) override;

  Array<Mark> _marks;
};

/// A box in which the player types. An edit begins with a tap and ends with Enter (on a single line), Escape or a
/// touch anywhere else. The text is always shown literally.
class TextField : public Selectable, public ITextReceiver {
  COMPONENT(TextField, Selectable);

 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  void SetPlaceholder(std::string text);
  /// In UTF-16 units; 0 is no limit.
  int CharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit) { _editor.CharacterLimit = _characterLimit = limit; }

  bool IsFocused() const { return _isFocused; }
  /// Begins an edit and opens the keyboard.
  void Activate();
  void Deactivate();

  /// The text now, then after every change.
  Observable<std::string> OnValueChanged() const { return _values; }
  Observable<std::string> OnSelect() const { return _selects; }
  /// Enter on a single line; the edit ends just after.
  Observable<std::string> OnSubmit() const { return _submits; }
  Observable<std::string> OnEndEdit() const { return _endEdits; }
  Observable<std::string> OnDeselect() const { return _deselects; }

  void OnPointerClick(const PointerEvent& event) override;
  void OnTextTyped(const std::string& text) override;
  void OnTextComposed(const std::string& composition) override;
  void OnEditKey(EditKey key, bool shift) override;

 protected:
  void OnDisable() override;
  void OnFieldsChanged() override;
  void LateUpdate() override;
  bool IsSelected() const override { return _isFocused; }

 private:
  /// Takes over what the editor holds.
  void Publish();
  void ShowText();
  void ShowMarks();
  /// Where a position of the text lies in what is shown, which for a password is dots.
  int ShownOffset(size_t position) const;
  bool IsPassword() const { return _contentType == TextContent::Password; }

  std::string _text;
  int _characterLimit = 0;
  TextContent _contentType = TextContent::Standard;
  bool _multiLine = false;
  Ref<Text> _fieldText;
  Ref<TextMarks> _fieldMarks;
  OptionalRef<Text> _fieldPlaceholder;
  OptionalRef<GameObject> _fieldFocus;

  TextEditor _editor;
  bool _isFocused = false;
  double _blinkStart = 0;
  Subscription _pressesElsewhere;
  ReactiveProperty<std::string> _values;
  Subject<std::string> _selects, _submits, _endEdits, _deselects;
};

}  // namespace Engine
