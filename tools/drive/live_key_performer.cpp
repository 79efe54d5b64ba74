/*
 * Turns the notes of a running live into key events for the lane keys and the two slider keys.
 * PlayFrame first lifts the keys whose notes are no longer held, then presses those that are due,
 * and last sets the slider by what SliderPush answers. _pressed ties a lane to the note that its
 * key is down for, and _played keeps a note from being struck twice.
 */
#include "tools/drive/live_key_performer.h"

#include "engine/async/time.h"
#include "engine/input/input.h"
#include "game/live/input/input_manager.h"
#include "game/live/input/live_keys.h"
#include "game/live/live_main_presenter.h"
#include "game/live/notes/note_manager.h"

namespace Tools {
namespace {

using namespace Game;

/// A slider key goes down this long before a flick.
constexpr float FlickLeadSeconds = 0.03f;
/// The slider is left alone when it is this near, in lanes.
constexpr float SliderTolerance = 0.4f;

// Both keys are set at each call, so a turn from left to right also lifts the left key, and 0
// lifts both.
void PushSlider(int way) {
  InputFeed::SetKey(LiveKeys::SliderKeys[0].first, way < 0);
  InputFeed::SetKey(LiveKeys::SliderKeys[0].second, way > 0);
}

}  // namespace

LiveKeyPerformer::~LiveKeyPerformer() {
  for (const int laneId : _pressed.Keys()) InputFeed::SetKey(LiveKeys::LaneKeys[laneId], false);
  PushSlider(0);
}

void LiveKeyPerformer::PlayFrame() {
  const auto notes = _live->GetNoteManager();
  _pressed.RemoveAll([&](const auto& key) {
    if (notes->HoldingNotes().Contains(key.Value)) return false;
    InputFeed::SetKey(LiveKeys::LaneKeys[key.Key], false);
    return true;
  });
  _played.RemoveAll([](const auto& note) { return !IsAlive(note); });
  for (const auto& note : notes->DisplayNotes()) {
    const int laneId = note->Data->LaneId;
    if (note->RemainingTime() > 1.5f * Time::DeltaTime() || note->IsSlide() || _played.Contains(note)) continue;
    // A lane whose key is still down is passed over before the note enters _played, so the note is
    // tried again next frame.
    if (!_pressed.TryAdd(laneId, note)) continue;
    _played.Add(note);
    InputFeed::SetKey(LiveKeys::LaneKeys[laneId], true);
  }
  PushSlider(SliderPush());
}

int LiveKeyPerformer::SliderPush() const {
  const auto notes = _live->GetNoteManager();
  const auto held = notes->HoldingNotes().FirstOrDefault([](const auto& head) { return head->IsSlide(); });
  const auto target = held ? held->Next : notes->NextSlide();
  if (!target) return 0;
  // Close to a flick its direction decides alone, wherever the slider stands.
  if (target->Data->Direction != 0 && target->RemainingTime() < FlickLeadSeconds) return target->Data->Direction;
  // Between slides the slider finds its own way.
  if (!held) return 0;
  const float distance = static_cast<float>(target->Data->LaneId) - _live->GetInputManager()->SliderPosition();
  return std::abs(distance) < SliderTolerance ? 0 : static_cast<int>(Sign(distance));
}

}  // namespace Tools
