#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum.h"

namespace Engine {

/// Which characters a text field takes. `Password` takes all and shows dots.
ENUM(TextContent, int, Standard, Digits, Alphanumeric, Password);

/// The keys that edit text.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape, SelectAll, Copy, Cut, Paste };

/// The text of a field while it is typed: caret, selection, the input method's unconfirmed composition and the limits
/// on what goes in. Positions are byte offsets that always lie between characters.
class TextEditor {
 public:
  /// In UTF-16 units; 0 is no limit. Like `Content`, it governs typing, not `SetText`.
  int CharacterLimit = 0;
  TextContent Content = TextContent::Standard;
  bool MultiLine = false;

  const std::string& Text() const { return _text; }
  /// Puts the caret at the end.
  void SetText(std::string text);

  size_t Caret() const { return _caret; }
  size_t SelectionStart() const { return _caret < _anchor ? _caret : _anchor; }
  size_t SelectionEnd() const { return _caret < _anchor ? _anchor : _caret; }
  std::string Selection() const { return _text.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }
  void MoveCaret(size_t position, bool extendSelection = false);

  /// Replaces the selection and the composition with as much of `typed` as is allowed.
  void Insert(std::string_view typed);
  /// Handles the keys that move the caret, select or delete.
  void Press(EditKey key, bool shift = false);

  const std::string& Composition() const { return _composition; }
  void Compose(std::string composition);

 private:
  size_t Before(size_t position) const;
  size_t After(size_t position) const;
  void DeleteSelection();
  std::string_view Admit(std::string_view character) const;

  std::string _text;
  std::string _composition;
  size_t _caret = 0;
  size_t _anchor = 0;
};

}  // namespace Engine
