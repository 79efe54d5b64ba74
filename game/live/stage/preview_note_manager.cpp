/*
 * Loads a note skin for the given settings, keeps one copied note from it and moves that note
 * every frame. InitializeAsync and StopUpdate share the _runs counter, by which a finished load
 * finds out whether it is still wanted.
 */
#include "game/live/stage/preview_note_manager.h"

#include "engine/async/time.h"
#include "engine/scene/transform.h"
#include "game/app/settings/option.h"
#include "game/live/live_config.h"
#include "game/live/notes/live_lane_view.h"
#include "game/live/notes/notes_container.h"

namespace Game {

REGISTER(PreviewNote);
REGISTER(PreviewNoteManager, _laneView);

void PreviewNote::Initialize(Ref<Transform> scaleObject, Ref<Option> option) {
  const LiveConfig& config = LiveConfig::Instance();
  _scaleObject = std::move(scaleObject);
  _option = std::move(option);
  _lane = &config.Lanes()[MiddleLane(config.Lanes().Count())];
  _missTime = config.MissTime();
}

void PreviewNote::Update() {
  if (!_lane) return;
  const auto timeToGo = static_cast<float>(_justTime - Time::Now());
  // Past the last moment it could be hit: a new fall, drawn from the next frame.
  if (timeToGo < -_missTime) _justTime = Time::Now() + _option->DisplayTime();

  // The rate is 1 at the top of the fall and 0 at the judge line. It goes below 0 until the miss
  // time has passed, hence the unclamped interpolation.
  const float rate = timeToGo / _option->DisplayTime();
  GetTransform()->SetLocalPosition(_lane->Position.LerpUnclamped(rate));
  _scaleObject->SetLocalScale(_lane->Scale.LerpUnclamped(rate) * Vector3{1, _option->LaneScale(), 1} * _option->NoteSize);
}

Task<> PreviewNoteManager::InitializeAsync(Ref<Option> option) {
  const int run = ++_runs;
  const auto skin = co_await NotesContainer::LoadAsync(
      this, option->NotesDesignTypeClamped(), option->SliderLineTypeClamped(), option->SliderArrowTypeClamped());
  // A later start or stop has changed _runs during the load, so this skin is dropped and the
  // current note is left alone.
  if (run != _runs) {
    skin->DestroyObject();
    co_return;
  }
  DestroyNote();
  const Ref<Note> note = Instantiate(skin->Get(NoteType::Tap1), this);
  // The skin served just as the source of the copy, and can go once the note exists.
  skin->DestroyObject();
  note->SetActive(true);
  _note = note->GetGameObject()->AddComponent<PreviewNote>();
  _note->Initialize(note->ScaleObject, option);
  _laneView->UpdateView(option);
}

void PreviewNoteManager::StopUpdate() {
  ++_runs;
  DestroyNote();
}

void PreviewNoteManager::DestroyNote() {
  if (_note) std::exchange(_note, nullptr)->DestroyObject();
}

}  // namespace Game
