#include "game/live/stage/preview_note_manager.h"

#include "engine/async/time.h"
#include "engine/scene/transform.h"
#include "game/app/settings/option.h"
#include "game/live/live_config.h"
#include "game/live/notes/live_lane_view.h"
#include "game/live/notes/notes_container.h"

namespace Game {

REGISTER(PreviewNoteManager, _laneView);

Task<> PreviewNoteManager::InitializeAsync(Ref<Option> option) {
  const int run = ++_runs;
  const auto skin = co_await NotesContainer::LoadAsync(
      this, option->NotesDesignTypeClamped(), option->SliderLineTypeClamped(), option->SliderArrowTypeClamped());
  if (run != _runs) {
    skin->DestroyObject();
    co_return;
  }
  DestroyNote();
  const Ref<Note> note = Instantiate(skin->Get(NoteType::Tap1), this);
  skin->DestroyObject();
  note->SetActive(true);
  _note = note->GetTransform();
  _scaleObject = note->ScaleObject;
  _option = option;
  _justTime = Time::Now() + option->DisplayTime();
  _laneView->UpdateView(option);
}

void PreviewNoteManager::StopUpdate() {
  ++_runs;
  DestroyNote();
}

void PreviewNoteManager::DestroyNote() {
  if (_note) std::exchange(_note, nullptr)->DestroyObject();
}

void PreviewNoteManager::Update() {
  if (!_note) return;
  const LiveConfig& config = LiveConfig::Instance();
  const auto timeToGo = static_cast<float>(_justTime - Time::Now());
  if (timeToGo < -config.MissTime()) _justTime = Time::Now() + _option->DisplayTime();

  const Lane& lane = config.Lanes()[LiveConfig::CenterLaneId];
  const float rate = timeToGo / _option->DisplayTime();
  _note->SetLocalPosition(lane.Position.LerpUnclamped(rate));
  _scaleObject->SetLocalScale(lane.Scale.LerpUnclamped(rate) * Vector3{1, _option->LaneScale(), 1} * _option->NoteSize);
}

}  // namespace Game
