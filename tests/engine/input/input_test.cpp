/*
 * Feeds presses, window events and keys into the input layer by hand and checks frame by frame
 * what the game would see. TouchTracker queues what happens between frames and shows it as touches
 * when it is advanced. InputFeed does this for SDL events, and KeyFingers turns keys into fingers
 * on a tracker. The TextEditor tests stand apart and cover what a field admits and how it edits.
 * Most expectations depend on the number of frames advanced so far, so a further advance would
 * shift those after it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/key_fingers.h"
#include "engine/input/keyboard.h"
#include "engine/input/text_editor.h"
#include "engine/input/touch_tracker.h"

namespace Engine {
namespace {

constexpr float Frame = 0.02f;
// The device's own ids are high on purpose: the tracker hands out small ids of its own, from 0.
constexpr TouchSource Thumb{TouchSource::Device::Screen, 70};
constexpr TouchSource Index{TouchSource::Device::Screen, 71};

/// The next frame's touches as "id phase x", with the phases as B, M, S, E and C.
std::string NextFrame(TouchTracker& tracker) {
  tracker.Advance(Frame);
  std::string text;
  for (const Touch& touch : tracker.Touches()) {
    if (!text.empty()) text += ' ';
    // The phase is used as an index into the letters, so the order of TouchPhase and of "BMSEC"
    // must agree.
    text += std::to_string(touch.FingerId) + "BMSEC"[static_cast<int>(touch.Phase)];
    text += std::to_string(std::lround(touch.Position.x));
  }
  return text;
}

TEST(TouchTracker, TapsInsideOneFrameAreSpreadOverFramesAndNoneIsLost) {
  TouchTracker tracker;
  tracker.Press(Thumb, {10, 0});
  tracker.Move(Thumb, {15, 0});
  tracker.Release(Thumb);
  tracker.Press(Thumb, {30, 0});
  tracker.Release(Thumb);
  // Each tap needs a frame to begin and a frame to end, so two taps take four frames. The move to
  // 15 gets no frame of its own and shows in the position of the end.
  for (const char* expected : {"0B10", "0E15", "0B30", "0E30", ""}) EXPECT_EQ(NextFrame(tracker), expected);
}

TEST(TouchTracker, FingersKeepTheirIdsAndAlwaysEnd) {
  TouchTracker tracker;
  tracker.Press(Thumb, {1, 0});
  tracker.Press(Index, {2, 0});
  EXPECT_EQ(NextFrame(tracker), "0B1 1B2");
  tracker.Release(Thumb);
  tracker.Move(Index, {5, 0});
  tracker.Move(Index, {9, 0});
  // The two moves of one frame become one, from 2 to 9, which gives the delta of 7 below.
  EXPECT_EQ(NextFrame(tracker), "0E1 1M9");
  EXPECT_EQ(tracker.Touches()[1].DeltaPosition.x, 7);
  tracker.Press(Thumb, {3, 0});
  // The thumb gets the freed id 0 again but comes after the finger that was already down, so the
  // order of touches is not the order of ids.
  EXPECT_EQ(NextFrame(tracker), "1S9 0B3");
  tracker.CancelAll();
  // The finger was already cancelled, so its late release must not add an end after the "C".
  tracker.Release(Thumb);
  EXPECT_EQ(NextFrame(tracker), "1C9 0C3");
  EXPECT_EQ(NextFrame(tracker), "");
}

// Builds a button event as SDL would send it. Fields that are not named stay zero, and the state
// is made to match the type.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 mouse = 0) {
  SDL_Event event{};
  event.button = {.type = type,
                  .which = mouse,
                  .button = button,
                  .state = type == SDL_MOUSEBUTTONDOWN ? Uint8(SDL_PRESSED) : Uint8(SDL_RELEASED),
                  .x = x,
                  .y = y};
  return event;
}

// What a window delivers between two frames, from a real mouse.
TEST(InputFeed, AWindowClickIsOneFingerWhereThePointerWasOnTheScreen) {
  const Vector2 window{1280, 720};
  const Vector2 screen{1920, 1080};
  for (const SDL_Event& event : {
           MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 180),
           MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 640, 180),
           // Neither the right button nor the mouse that the system makes up from a touch is a finger.
           MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10),
           MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID),
       }) {
    InputFeed::HandleEvent(event, window, screen);
  }

  InputFeed::BeginFrame(Frame);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Began);
  // The window is scaled by 1.5 and its y runs down while the screen's runs up: 640 * 1.5 = 960
  // and (720 - 180) * 1.5 = 810.
  EXPECT_EQ(Input::Touches()[0].Position, (Vector2{960, 810}));
  EXPECT_TRUE(Input::IsMouse(0));
  // Press and release came before the first frame, yet the end waits for the second, so that the
  // game sees the finger down once.
  InputFeed::BeginFrame(Frame);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Ended);
  InputFeed::BeginFrame(Frame);
  EXPECT_EQ(Input::TouchCount(), 0);
}

/// Keeps what the input method composes.
class Composer final : public RefCounted, public ITextReceiver {
 public:
  void OnTextTyped(const std::string&) override {}
  void OnTextComposed(const std::string& composition) override { Composed = composition; }
  void OnEditKey(EditKey, bool) override {}
  std::string Composed;
};

SDL_Event LongComposition(const char* text) {
  SDL_Event event{};
  // SDL_strdup takes the text from SDL's own allocator, so SDL_GetNumAllocations counts it until
  // it is freed.
  event.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup(text)};
  return event;
}

// A long composition's text is the window library's to hand over and ours to free, whether a field still takes it
// or it closed before the event came.
TEST(InputFeed, ALongCompositionIsFreedWithOrWithoutAField) {
  const int before = SDL_GetNumAllocations();
  // No field is open here, so the text has no receiver and must still be freed.
  InputFeed::HandleEvent(LongComposition("よるのまちをかけぬける"), {1280, 720}, {1280, 720});
  EXPECT_EQ(SDL_GetNumAllocations(), before);

  const auto field = New<Composer>();
  Keyboard::Open(field);
  InputFeed::HandleEvent(LongComposition("ほしぞら"), {1280, 720}, {1280, 720});
  Keyboard::Close(*field);
  EXPECT_EQ(field->Composed, "ほしぞら");
  EXPECT_EQ(SDL_GetNumAllocations(), before);
}

// A file or a text dropped on the window carries a name that is ours to free, though the game takes neither.
TEST(InputFeed, WhatIsDroppedOnTheWindowIsFreed) {
  const int before = SDL_GetNumAllocations();
  // Both kinds of drop carry their text in the same field, and each is allocated anew for its
  // event.
  for (const Uint32 type : {SDL_DROPFILE, SDL_DROPTEXT}) {
    SDL_Event event{};
    event.drop = {.type = type, .file = SDL_strdup("/home/mio/夜の街.png")};
    InputFeed::HandleEvent(event, {1280, 720}, {1280, 720});
  }
  EXPECT_EQ(SDL_GetNumAllocations(), before);
}

TEST(KeyFingers, AFlickOutlastsItsKeyAndADragFollowsIt) {
  TouchTracker tracker;
  KeyFingers keys(tracker);
  const auto origin = [] { return Vector2{100, 0}; };
  // "A" moves at 500 a second for 0.03 seconds, which is 10 a frame. "Left" has no duration and
  // moves -2 a frame for as long as it is held.
  keys.SetTable({{"A", origin, {500, 0}, 0.03f}, {"Left", origin, {-100, 0}}});
  const auto next = [&] {
    // The keys go first, so that what they press or move reaches the tracker before it makes up
    // the same frame.
    keys.Advance(Frame);
    return NextFrame(tracker);
  };

  keys.SetKey("A", true);
  keys.SetKey("A", false);
  // The key was up again before the first frame, yet the flick runs on. It moves in two frames, as
  // 0.02 seconds is short of 0.03 and 0.04 is past it.
  for (const char* expected : {"0B100", "0M110", "0M120", "0E120"}) EXPECT_EQ(next(), expected);
  keys.SetKey("Left", true);
  for (const char* expected : {"0B100", "0M98", "0M96", "0M94"}) EXPECT_EQ(next(), expected);
  // Taking the table away while "Left" is held must lift its finger, or the touch would never end.
  keys.SetTable({});
  EXPECT_EQ(next(), "0E94");
}

TEST(TextEditor, AdmitsOnlyWhatTheFieldAllows) {
  const struct {
    TextContent Content;
    int Limit;
    const char* Typed;
    const char* Kept;
  } cases[] = {
      {TextContent::Standard, 3, "あいうえ", "あいう"}, {TextContent::Standard, 2, "a𠮷b", "a"},
      {TextContent::Standard, 0, "a\nb\tc", "abc"},     {TextContent::Digits, 4, "1x２-９05", "1290"},
      {TextContent::Alphanumeric, 0, "Ab 9é_", "Ab9"},
  };
  for (const auto& row : cases) {
    TextEditor editor;
    editor.Content = row.Content;
    editor.CharacterLimit = row.Limit;
    editor.Insert(row.Typed);
    EXPECT_EQ(editor.Text(), row.Kept);
  }
}

TEST(TextEditor, EditsWholeCharactersAndLeavesKeysToAComposition) {
  TextEditor editor;
  editor.SetText("夜の𠮷街");
  editor.Press(EditKey::Left);
  // The caret stands between 𠮷 and 街, so this removes 𠮷 whole, though it takes two UTF-16 units.
  editor.Press(EditKey::Backspace);
  editor.Press(EditKey::Left, true);
  EXPECT_EQ(editor.Selection(), "の");
  // Composing replaces the selected の at once. The Backspace that follows belongs to the
  // composition and must leave the text alone.
  editor.Compose("と");
  editor.Press(EditKey::Backspace);
  EXPECT_EQ(editor.Text(), "夜街");
  // The insert ends the composition and gives 夜都街 with the caret after 都. The first Delete takes
  // 街, and the second finds nothing to its right.
  editor.Insert("都");
  editor.Press(EditKey::Delete);
  editor.Press(EditKey::Delete);
  EXPECT_EQ(editor.Text(), "夜都");
  EXPECT_EQ(editor.Composition(), "");
}

}  // namespace
}  // namespace Engine
