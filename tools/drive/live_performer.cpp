/*
 * Plays a live by pressing, moving and releasing contacts, with one contact for a note and a fixed
 * one for the slider. PlayFrame first moves the fingers that are already down and lifts those that
 * are done, then lands new ones, so a finger is not moved or lifted in the frame in which it
 * lands. The slider comes last, and is left alone in simple mode or when an assist option moves
 * it. _fingers holds the contacts that are down, and _played the living notes that have had
 * theirs.
 */
#include "tools/drive/live_performer.h"

#include "engine/async/time.h"
#include "engine/core/numbers.h"
#include "engine/input/input.h"
#include "game/app/display/screen_utility.h"
#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/live/input/input_manager.h"
#include "game/live/live_config.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_start_info.h"
#include "game/live/notes/note_manager.h"

namespace Tools {
namespace {

using namespace Game;

// Contacts for notes count up from this number, the first being 1001, so they do not clash with
// the slider's.
constexpr int SliderContact = 1000;
constexpr int GrabFrames = 5;
constexpr float TapHeight = 0.4f;
constexpr float SliderHeight = 0.08f;
constexpr float ScratchInchesPerSecond = 10;
/// The slider flicks this many times as fast as it has to.
constexpr float FlickMargin = 1.5f;

float FrameSeconds() { return 1.0f / static_cast<float>(Time::TargetFrameRate()); }

float LaneOf(const Note& note) { return static_cast<float>(note.Data->LaneId); }

}  // namespace

LivePerformer::LivePerformer(Ref<LiveMainPresenter> live, float shift)
    : _live(std::move(live)), _shift(shift), _lastContact(SliderContact) {}

LivePerformer::~LivePerformer() {
  for (const int contact : _fingers.Values()) InputFeed::Release(contact);
  InputFeed::Release(SliderContact);
}

void LivePerformer::PlayFrame() {
  _fingers.RemoveAll([this](const auto& finger) {
    if (MoveFinger(finger.Key, finger.Value)) return false;
    InputFeed::Release(finger.Value);
    return true;
  });
  LandFingers();
  if (!_live->StartInfo()->IsSimpleMode && !AssistOption::Current()->SliderViaMode()) MoveSlider();
}

int LivePerformer::FramesUntil(const Note& note) const {
  // At 60 frames a second a note 0.05 s away gives 3 - 1 = 2; with a shift of 0.05 s it gives 6 -
  // 1 = 5.
  return RoundToInt((note.RemainingTime() + _shift) / FrameSeconds()) - 1;
}

Vector2 LivePerformer::PointOn(const Lane& lane) const { return _space.ToScreen({lane.CenterX, TapHeight}); }

void LivePerformer::LandFingers() {
  _played.RemoveAll([](const NoteRef& note) { return !IsAlive(note); });
  for (const auto& note : _live->GetNoteManager()->DisplayNotes()) {
    // A finger has to be down before it can flick.
    const int lead = note.Is<ScratchNote>() ? 1 : 0;
    if (FramesUntil(*note) > lead || note->IsSlide() || note->IsAssisted() || _played.Contains(note)) continue;
    _played.Add(note);
    InputFeed::Press(_fingers.Add(note, ++_lastContact), PointOn(*note->Lane));
  }
}

bool LivePerformer::MoveFinger(const NoteRef& note, int contact) const {
  if (!IsAlive(note)) return false;
  if (note.Is<ScratchNote>()) {
    // The point is reckoned from the lane and not from the finger, so it stays one frame's travel
    // above the tap point: at 160 DPI and 60 frames a second, 10 * 160 / 60, or about 27 pixels.
    InputFeed::Move(
        contact, PointOn(*note->Lane) + Vector2::Up * ScratchInchesPerSecond * ScreenUtility::DPI() * FrameSeconds());
    return !note->IsPassedMissTime();
  }
  // A note with nothing after it is a tap, and its finger lifts on the frame after it landed.
  if (!note->Next) return false;
  InputFeed::Move(contact, PointOn(*note->Next->Lane));
  // The finger stays while more notes follow the next one; at the last of them it lifts once no
  // frames are left.
  return note->Next->Next || FramesUntil(*note->Next) > 0;
}

void LivePerformer::MoveSlider() {
  const auto notes = _live->GetNoteManager();
  const auto input = _live->GetInputManager();
  const auto pointAt = [this](float lane) { return _space.ToScreen({InputManager::TouchXOf(lane), SliderHeight}); };
  if (!input->IsHoldingSlider()) {
    // A finger that was taken for a tap lifts and tries again.
    const int phase = _framesWithoutSlider++ % GrabFrames;
    // Of every five frames the first presses, the fourth releases and the fifth leaves the finger
    // up, so that the next press is a new touch.
    if (phase == 0) InputFeed::Press(SliderContact, pointAt(input->SliderPosition()));
    if (phase == GrabFrames - 2) InputFeed::Release(SliderContact);
  } else {
    _framesWithoutSlider = 0;
    const auto held = notes->HoldingNotes().FirstOrDefault([](const NoteRef& head) { return head->IsSlide(); });
    const NoteRef target = held ? held->Next : notes->NextSlide();
    if (target) InputFeed::Move(SliderContact, pointAt(SliderLaneFor(*target, held)));
  }
}

float LivePerformer::SliderLaneFor(const Note& target, const NoteRef& heldHead) const {
  const LiveConfig& config = LiveConfig::Instance();
  const float now = _live->GetInputManager()->SliderPosition();
  const auto frames = static_cast<float>(FramesUntil(target));
  if (target.Data->Direction == 0) {
    // Along the line while it is held, else straight there; in both cases a frame early.
    const float framesToGo = heldHead ? frames - 1 : std::min(frames - 1, 0.1f / FrameSeconds());
    // With 4 frames left on a held line, from lane 0 to lane 3, this steps 3 / 3 = 1 lane. The
    // floor of 1 keeps a late note from dividing by zero or turning the step round.
    return now + (LaneOf(target) - now) / std::max(framesToGo, 1.0f);
  }

  // A flick is a small swing back and then one forward, from a place that leaves room for both.
  const float way = Sign(static_cast<float>(target.Data->Direction));
  const float swing = way * config.SFlickThreshold * FlickMargin * FrameSeconds();
  const float start = LaneOf(target) + way / 2;
  // With way 1, start 3.5 and swing 0.2, a slider at 3.5 goes back to 3.3 one frame before the
  // note and on to 3.7 at it. If it is not behind start when the note is due, it swings back
  // first.
  if (frames <= 1)
    return (now - start) * way < 0 && frames <= 0 ? start + swing : std::min(now * way, start * way) * way - swing;
  // Moving fast just as the note comes within reach would flick it too early.
  const float remaining = target.RemainingTime() - FrameSeconds();
  const bool isRisky = remaining > config.BadTime() - FrameSeconds() && remaining < config.MissTime() + FrameSeconds();
  // Only movement in the flick's own direction is held back in the risky span; drawing back is
  // still allowed. Earlier than that the slider eases over by 0.4 of the way a frame, and later it
  // goes to start at once.
  return isRisky && (start - now) * way > 0 ? now : Lerp(now, start, remaining > config.MissTime() ? 0.4f : 1);
}

}  // namespace Tools
