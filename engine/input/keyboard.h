#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/input/text_editor.h"
#include "engine/math/rect.h"

namespace Engine {

/// Receives what the player types.
class ITextReceiver {
 public:
  virtual void OnTextTyped(const std::string& text) = 0;
  /// The input method's unconfirmed text; empty when it was abandoned.
  virtual void OnTextComposed(const std::string& composition) = 0;
  virtual void OnEditKey(EditKey key, bool shift) = 0;

 protected:
  ~ITextReceiver() = default;
};

/// Text entry. While the keyboard is open, keys go to its receiver and are neither fingers nor the back key.
class Keyboard {
 public:
  static void Open(Ref<ITextReceiver> receiver);
  /// Does nothing when the keyboard has since gone to another receiver.
  static void Close(const ITextReceiver& receiver);
  /// Empty while the keyboard is closed.
  static Ref<ITextReceiver> Receiver();
  /// Tells the input method where, in screen pixels, to put its candidates.
  static void SetCaretArea(Rect area, Vector2 screenSize);
};

}  // namespace Engine
