/*
 * Edits UTF-8 text at a caret, moving by whole characters though positions are byte offsets. The
 * selection is whatever lies between `_caret` and `_anchor`, so typing, composing and deleting all
 * remove it through DeleteSelection. A composition is kept apart from the text, and Press ignores
 * keys while there is one.
 */
#include "engine/input/text_editor.h"

#include <algorithm>
#include <cctype>

#include "engine/core/strings.h"

namespace Engine {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

void TextEditor::SetText(std::string text) {
  _text = std::move(text);
  _composition.clear();
  MoveCaret(_text.size());
}

void TextEditor::MoveCaret(size_t position, bool extendSelection) {
  // This clamps to the length only; the caller must pass an offset that lies between characters.
  _caret = std::min(position, _text.size());
  if (!extendSelection) _anchor = _caret;
}

void TextEditor::Insert(std::string_view typed) {
  _composition.clear();
  DeleteSelection();
  // Counted after the selection is gone, so replaced characters make room for new ones.
  int length = Utf16Length(_text);
  while (!typed.empty()) {
    size_t bytes = 1;
    while (bytes < typed.size() && IsContinuation(typed[bytes])) ++bytes;
    const std::string_view character = Admit(typed.substr(0, bytes));
    typed.remove_prefix(bytes);

    length += Utf16Length(character);
    // The first character that does not fit ends the insertion; later, shorter ones are not tried.
    // A refused character is empty and adds nothing to the length.
    if (CharacterLimit > 0 && length > CharacterLimit) return;
    _text.insert(_caret, character);
    MoveCaret(_caret + character.size());
  }
}

void TextEditor::Press(EditKey key, bool shift) {
  // The input method edits its own composition.
  if (!_composition.empty()) return;
  const bool selected = _caret != _anchor;
  switch (key) {
    case EditKey::Backspace:
    case EditKey::Delete:
      // With nothing selected, the neighbouring character becomes the selection. At the start of
      // the text Before(0) is 0, so Backspace erases nothing.
      if (!selected) _anchor = key == EditKey::Backspace ? Before(_caret) : After(_caret);
      return DeleteSelection();
    case EditKey::Left: return MoveCaret(selected && !shift ? SelectionStart() : Before(_caret), shift);
    case EditKey::Right: return MoveCaret(selected && !shift ? SelectionEnd() : After(_caret), shift);
    case EditKey::Home: return MoveCaret(0, shift);
    case EditKey::End: return MoveCaret(_text.size(), shift);
    case EditKey::SelectAll: _anchor = 0; return MoveCaret(_text.size(), true);
    default: return;
  }
}

void TextEditor::Compose(std::string composition) {
  if (!composition.empty()) DeleteSelection();
  _composition = std::move(composition);
}

size_t TextEditor::Before(size_t position) const {
  // Steps back at least one byte, then on past continuation bytes: from the end of a two-byte "é"
  // it goes from 2 over 1 to 0.
  while (position > 0 && IsContinuation(_text[--position])) {
  }
  return position;
}

size_t TextEditor::After(size_t position) const {
  // The index may reach size(), where std::string holds a null character, which ends the loop.
  while (position < _text.size() && IsContinuation(_text[++position])) {
  }
  return position;
}

void TextEditor::DeleteSelection() {
  const size_t start = SelectionStart();
  _text.erase(start, SelectionEnd() - start);
  MoveCaret(start);
}

// What a typed character becomes in the text; empty when it is refused.
std::string_view TextEditor::Admit(std::string_view character) const {
  const auto lead = static_cast<unsigned char>(character.front());
  if (lead == '\n') return MultiLine ? character : "";
  if (lead < ' ' || lead == 0x7F) return "";
  if (Content == TextContent::Standard || Content == TextContent::Password) return character;

  // A Japanese input method gives full-width digits.
  if (character >= "０" && character <= "９" && character.size() == 3) {
    // These digits are the bytes EF BC 90 to EF BC 99, so the low four bits of the third are the
    // value: 0x97 gives "7". The view points into a literal and so outlives the call.
    return std::string_view("0123456789").substr(static_cast<unsigned char>(character[2]) & 0xF, 1);
  }
  const bool allowed = Content == TextContent::Digits ? std::isdigit(lead) : lead < 0x80 && std::isalnum(lead);
  return allowed ? character : "";
}

}  // namespace Engine
