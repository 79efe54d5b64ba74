/*
 * Turns window events and injected contacts into the touches, pointer, wheel and back key that the
 * game reads once a frame. Mouse, fingers, injected contacts and keys that act as fingers all feed
 * one `TouchTracker`. Wheel and back key gather in `fed` until `BeginFrame` moves them to
 * `current`, which `Input` reads. An open text field gets typing events first, before they can act
 * as game input.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/input/key_fingers.h"
#include "engine/input/keyboard.h"
#include "engine/input/touch_tracker.h"

namespace Engine {
namespace {

constexpr TouchSource MouseButton{TouchSource::Device::Mouse};

/// Input that lasts one frame.
struct Impulses {
  Vector2 Wheel;
  bool BackKey = false;
};

TouchTracker tracker;
KeyFingers keyFingers(tracker);
// The number of the latest table, by which `ClearKeyFingers` knows whether the caller's table is
// still the one in use.
int keyTable = 0;
Impulses fed;
Impulses current;
Vector2 pointerPosition;

// The touch with finger id 0, or null while there is none; the `Primary` queries are false then.
const Touch* Primary() {
  for (const Touch& touch : tracker.Touches()) {
    if (touch.FingerId == 0) return &touch;
  }
  return nullptr;
}

TouchSource Injected(int contact) { return {TouchSource::Device::Injected, contact}; }

std::optional<EditKey> ToEditKey(const SDL_Keysym& key) {
  if (key.mod & KMOD_CTRL) {
    switch (key.sym) {
      case SDLK_a: return EditKey::SelectAll;
      case SDLK_c: return EditKey::Copy;
      case SDLK_x: return EditKey::Cut;
      case SDLK_v: return EditKey::Paste;
    }
  }
  // Also reached with Ctrl held, when the key is none of the four above: Ctrl+Left is still
  // `Left`.
  switch (key.sym) {
    case SDLK_BACKSPACE: return EditKey::Backspace;
    case SDLK_DELETE: return EditKey::Delete;
    case SDLK_LEFT: return EditKey::Left;
    case SDLK_RIGHT: return EditKey::Right;
    case SDLK_HOME: return EditKey::Home;
    case SDLK_END: return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Enter;
    case SDLK_ESCAPE: return EditKey::Escape;
  }
  return std::nullopt;
}

/// True when the event was typing.
bool HandleTyping(const SDL_Event& event, ITextReceiver& receiver) {
  switch (event.type) {
    case SDL_TEXTINPUT: receiver.OnTextTyped(event.text.text); return true;
    case SDL_TEXTEDITING: receiver.OnTextComposed(event.edit.text); return true;
    case SDL_TEXTEDITING_EXT: receiver.OnTextComposed(event.editExt.text); return true;
    case SDL_KEYDOWN:
      if (const auto key = ToEditKey(event.key.keysym)) receiver.OnEditKey(*key, event.key.keysym.mod & KMOD_SHIFT);
      // Every key press counts as typing, even one that edits nothing, so a letter typed into a
      // field does not also press a key finger. Releases are not taken, and so a key held since
      // before the field opened can still be let go.
      return true;
  }
  return false;
}

/// The text that the window library allocated for the event, or null.
char* CarriedText(const SDL_Event& event) {
  switch (event.type) {
    case SDL_TEXTEDITING_EXT: return event.editExt.text;
    case SDL_DROPFILE:
    case SDL_DROPTEXT: return event.drop.file;
  }
  return nullptr;
}

void HandleFinger(const SDL_TouchFingerEvent& event, Vector2 screenSize) {
  // The window library can make touches out of the mouse, and mouse events out of touches. Both
  // copies are dropped, here and by the `SDL_TOUCH_MOUSEID` checks, or one press would count
  // twice.
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  const TouchSource source{TouchSource::Device::Screen, event.fingerId};
  // Finger positions are shares of the window counted from the top, while screen positions count
  // from the bottom: (0.25, 0.25) on a screen of 1000 by 800 is (250, 600).
  const Vector2 position = Vector2{event.x, 1 - event.y} * screenSize;
  if (event.type == SDL_FINGERDOWN) tracker.Press(source, position);
  // Also on release, so that the touch is lifted where the finger left and not where it last
  // moved.
  tracker.Move(source, position);
  if (event.type == SDL_FINGERUP) tracker.Release(source);
}

}  // namespace

const Array<Touch>& Input::Touches() { return tracker.Touches(); }

int Input::TouchCount() { return tracker.Touches().Count(); }

bool Input::IsMouse(int fingerId) { return tracker.SourceOf(fingerId) == MouseButton; }

bool Input::PrimaryDown() { return Primary() && Primary()->Phase == TouchPhase::Began; }

bool Input::PrimaryHeld() { return Primary() && !Primary()->IsLifted(); }

bool Input::PrimaryUp() { return Primary() && Primary()->IsLifted(); }

Vector2 Input::PointerPosition() { return pointerPosition; }

Vector2 Input::WheelDelta() { return current.Wheel; }

bool Input::BackKeyDown() { return current.BackKey; }

int Input::SetKeyFingers(std::vector<KeyFinger> table) {
  keyFingers.SetTable(std::move(table));
  return ++keyTable;
}

void Input::ClearKeyFingers(int table) {
  // A late owner cannot clear its successor's table: after tables 1 and 2 were set, clearing 1
  // does nothing.
  if (table == keyTable) keyFingers.SetTable({});
}

void InputFeed::HandleEvent(const SDL_Event& event, Vector2 windowSize, Vector2 screenSize) {
  // The text that these events carry is ours to free: a long composition's, also when no field is open any more to take
  // it, and the name of what was dropped on the window, which nothing takes.
  const std::unique_ptr<char, decltype(&SDL_free)> carried(CarriedText(event), &SDL_free);
  if (const auto receiver = Keyboard::Receiver(); receiver && HandleTyping(event, *receiver)) return;

  const auto moveMouse = [&](int x, int y) {
    // At least 1 in each direction, so that a window of no size does not divide by zero. In a
    // window of 800 by 600, the point (200, 150) is the share (0.25, 0.25), or (400, 900) on a
    // screen of 1600 by 1200.
    const Vector2 share = ToVector2({x, y}) / Max(windowSize, Vector2::One);
    pointerPosition = Vector2{share.x, 1 - share.y} * screenSize;
    tracker.Move(MouseButton, pointerPosition);
  };
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event.tfinger, screenSize);
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) moveMouse(event.motion.x, event.motion.y);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      // The press must start where the click was, even if no motion event came before it.
      moveMouse(event.button.x, event.button.y);
      return event.button.state == SDL_PRESSED ? tracker.Press(MouseButton, pointerPosition)
                                               : tracker.Release(MouseButton);
    case SDL_MOUSEWHEEL: return TurnWheel(pointerPosition, {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats are dropped only here, after typing had its turn, so holding Backspace in a field
      // goes on deleting.
      if (event.key.repeat) return;
      if (event.type == SDL_KEYDOWN && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
        return PressBackKey();
      }
      // The name belongs to the key's place on the board and not to the letter that the player's
      // layout puts there.
      return SetKey(SDL_GetScancodeName(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
    case SDL_WINDOWEVENT:
      // The releases may go to another window from here on, and touches or keys still held would
      // otherwise stay down.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_HIDDEN) {
        CancelTouches();
      }
      return;
  }
}

void InputFeed::Press(int contact, Vector2 position) { tracker.Press(Injected(contact), position); }

void InputFeed::Move(int contact, Vector2 position) { tracker.Move(Injected(contact), position); }

void InputFeed::Release(int contact) { tracker.Release(Injected(contact)); }

void InputFeed::CancelTouches() {
  tracker.CancelAll();
  keyFingers.ReleaseAll();
}

void InputFeed::TurnWheel(Vector2 position, Vector2 notches) {
  pointerPosition = position;
  // Summed, since several wheel events can come within one frame: notches of 1 and 2 are read as
  // 3.
  fed.Wheel += notches;
}

void InputFeed::PressBackKey() {
  // An open field takes the press as its Escape, and `BackKeyDown` does not report it.
  if (const auto receiver = Keyboard::Receiver()) return receiver->OnEditKey(EditKey::Escape, false);
  fed.BackKey = true;
}

void InputFeed::SetKey(std::string_view key, bool down) { keyFingers.SetKey(key, down); }

void InputFeed::BeginFrame(float deltaTime) {
  keyFingers.Advance(deltaTime);
  tracker.Advance(deltaTime);
  // Emptying `fed` makes each impulse last exactly one frame; whatever comes after this call is
  // seen in the next.
  current = std::exchange(fed, {});
  // The pointer follows the primary touch, whatever its source, and keeps its last place when
  // there is none.
  if (const Touch* primary = Primary()) pointerPosition = primary->Position;
}

}  // namespace Engine
