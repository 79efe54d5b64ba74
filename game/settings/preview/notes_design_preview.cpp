/*
 * Lays out a row of real notes on a stage away from the scene and shows it through a camera's
 * render texture. A subclass fills `_previewNoteTypes` and then hands over to the base
 * `UpdateNotesAsync`, which loads a skin, replaces the former one and places a copy for each slot
 * in use. The virtual methods let a subclass vary note data, position, gaps and slide lines by
 * index. `Stage()` builds the stage once, and it outlives the updates, switched on and off with
 * the component. Tap effects take their positions from the same calculation as the notes.
 */
#include "game/settings/preview/notes_design_preview.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/app/settings/assist_option.h"
#include "game/live/notes/note_lines.h"
#include "game/live/notes/notes_container.h"
#include "game/live/show/tap_effect_manager_base.h"

namespace Game {

namespace {

// Distance between the centres of neighbouring notes, in stage units.
constexpr float NotesWidth = 5;
constexpr float NoteScale = 1.25f;
constexpr float LineLength = 9;
constexpr float EmptyNoteMaterialColor = 0.5f;
/// Leaves room for the slide's arrow before the next note.
constexpr float SlideShift = -1.5f;
/// How far the row lies above the picture's lower edge.
constexpr float RowHeight = 2;

// Stages share a layer, so each takes a floor of its own. No more than a few are ever in use together.
constexpr float FloorHeight = 100;
constexpr int FloorCount = 8;

// Floors run from 1 to 8 and then start again: the first call gives y = -100, the eighth -800 and
// the ninth -100 once more.
Vector3 NextFloor() {
  static int floor = 0;
  floor = floor % FloorCount + 1;
  return {0, -FloorHeight * static_cast<float>(floor), 0};
}

bool IsSimpleMode() { return AssistOption::Current()->IsSimpleMode; }

}  // namespace

REGISTER(NotesDesignPreview, _viewWidth, _autoArea, _autoTextBase);
REGISTER(OptionLiveAssistPreview);
REGISTER(OptionLiveSkinPreview, _playEffectButton);
REGISTER(LiveSESettingNotesDesignPreview);

// The old row is cleared at once, while the old skin is kept until its successor has loaded.
Task<> NotesDesignPreview::UpdateNotesAsync(int notesDesign, int sliderLine, int sliderArrow, CancellationToken token) {
  const auto objectArea = Stage()->FindChild("Notes");
  objectArea->DestroyChildren();
  if (_autoArea) _autoArea->DestroyChildren();

  const auto skin = co_await NotesContainer::LoadAsync(_stage, notesDesign, sliderLine, sliderArrow);
  // The request may have been cancelled during the load. The skin it got is then discarded, and
  // `_notesContainer` stays as it was.
  if (token.IsCancellationRequested() || !IsAlive(skin)) co_return skin->DestroyObject();
  if (_notesContainer) _notesContainer->DestroyObject();
  _notesContainer = skin;
  // An assisted note has its mark here, and keeps its colours.
  skin->UpdateAutoMaterial(1);
  skin->UpdateEmptyMaterial(EmptyNoteMaterialColor);
  // Positions go by index, so a skipped note leaves a gap and its neighbours do not close up.
  for (int index = 0; index < _previewNoteTypes.Count(); ++index) {
    if (!IsUnusedNote(index)) PlaceNote(index, objectArea);
  }
}

void NotesDesignPreview::PlaceNote(int index, const Ref<GameObject>& objectArea) {
  const Ref<Note> original = _notesContainer->Get(_previewNoteTypes[index]);
  const Vector3 position = CalcNotesPosition(index);
  const auto note = Instantiate(original, objectArea);
  note->Data = CreateNoteData(index, _previewNoteTypes[index]);
  note->GetTransform()->SetLocalPosition(position);
  note->GetTransform()->SetLocalEulerAngles({});
  note->ScaleObject->SetLocalScale(NoteScale);
  note->Initialize(_notesContainer);
  // The colour is asked for after `Data` is set and `Initialize` has run. Passing true reaches the
  // renderers of inactive children as well.
  for (const auto& renderer : note->GetComponentsInChildren<Renderer>(true)) renderer->SetTint(note->GetColor());
  note->SetActive(true);

  // The mark is placed in the picture's pixels, not in stage units: at 20 pixels per unit, a note
  // at x = 5 puts it at 100. Its height stays that of the template.
  if (note->IsAssisted() && _autoTextBase) {
    const auto mark = Instantiate<RectTransform>(_autoTextBase, _autoArea);
    mark->SetAnchoredPosition({position.x * PixelsPerUnit(), mark->AnchoredPosition().y});
    mark->SetActive(true);
  }
  // Notes without a line are finished here, and so are slides where slide lines are not shown.
  if (!note->Line || (note->IsSlide() && !ShowsSlideLine())) return;
  // The line needs a second note to run to. This one is a bare object 9 units above the first,
  // without data or looks of its own.
  const auto tail = GameObject::Create("Tail", objectArea)->AddComponent<Note>();
  tail->GetTransform()->SetLocalPosition(position + Vector3::Up * LineLength);
  note->LinkTo(tail);
  note->Line->SetActive(true);
}

Ref<NoteData> NotesDesignPreview::CreateNoteData(int index, NoteType type) const {
  const auto data = New<NoteData>();
  data->Type = type;
  data->Direction = 2;
  return data;
}

// Centres the row on x = 0. Three notes stand at -5, 0 and 5; with six, the outer ones stand at
// -12.5 and 12.5.
Vector3 NotesDesignPreview::CalcNotesPosition(int index) const {
  return {NotesWidth * (static_cast<float>(index) - static_cast<float>(_previewNoteTypes.Count() - 1) / 2), 0, 0};
}

bool NotesDesignPreview::ShowsSlideLine() const { return !IsSimpleMode(); }

// Ties the layout to the picture's width: 740 pixels over 37 units make 20 pixels per unit.
float NotesDesignPreview::PixelsPerUnit() const { return GetRectTransform()->Width() / _viewWidth; }

const Ref<GameObject>& NotesDesignPreview::Stage() {
  if (_stage) return _stage;
  _stage = Resources::Instantiate("Settings/NoteStage");
  DontDestroyOnLoad(_stage);
  _stage->SetActive(IsActiveInHierarchy());
  _stage->GetTransform()->SetLocalPosition(NextFloor());
  // The handler holds its own reference to the stage, so it does not depend on the member when it
  // runs.
  Keep(Disposable([stage = _stage] { stage->Destroy(); }));

  const Vector2 size = GetRectTransform()->Size();
  // Half the picture's height in units, which is what an orthographic size means. A height of 200
  // pixels at 20 per unit gives 5. The camera then sits at y = 5 - 2 = 3 and sees from -2 to 8,
  // which leaves the row at 0 two units above the lower edge.
  const float halfHeight = size.y / PixelsPerUnit() / 2;
  const auto picture = New<RenderTexture>(RoundToInt(size.x), RoundToInt(size.y));
  const auto camera = _stage->GetComponentInChildren<Camera>(true);
  camera->SetOrthographicSize(halfHeight);
  camera->GetTransform()->SetLocalPosition({0, halfHeight - RowHeight, -10});
  camera->SetTargetTexture(picture);
  GetComponent<RawImage>()->SetTexture(picture);
  return _stage;
}

void NotesDesignPreview::OnDisable() { _stage->SetActive(false); }

// The types are chosen anew on each call, so a change of mode shows at the next update. They must
// be set before the base runs, since it walks them.
Task<> OptionLiveAssistPreview::UpdateNotesAsync(int notesDesign, int sliderLine, int sliderArrow,
                                                 CancellationToken token) {
  using enum NoteType;
  _previewNoteTypes =
      IsSimpleMode() ? Array{Tap2, LongStart, Slide} : Array{ScratchLeft, StopStart, Tap1, Tap2, LongStart, Slide};
  return Base::UpdateNotesAsync(notesDesign, sliderLine, sliderArrow, token);
}

void OptionLiveSkinPreview::Start() {
  _playEffectButton->OnClick().Subscribe(this, [this] { PlayEffect(); });
}

// The effects are cleared while the stage is still active, because the base switches it off.
void OptionLiveSkinPreview::OnDisable() {
  if (const auto effects = EffectManager()) effects->Clear();
  Base::OnDisable();
}

Ref<TapEffectManagerBase> OptionLiveSkinPreview::EffectManager() {
  return Stage()->GetComponentInChildren<TapEffectManagerBase>(true);
}

// Loading the effects takes time, and the preview may have been disabled meanwhile, so its state
// is checked again before anything plays.
Task<> OptionLiveSkinPreview::UpdateEffectAsync(int tapEffect, bool play) {
  co_await EffectManager()->InitializeAsync(tapEffect, false);
  if (play && IsActiveAndEnabled()) PlayEffect();
}

// Plays on every slot at once. The division turns stage units into the manager's own scaled space:
// at a scale of 2, a note at x = 5 is addressed as 2.5.
void OptionLiveSkinPreview::PlayEffect() {
  const auto effects = EffectManager();
  for (int index = 0; index < _previewNoteTypes.Count(); ++index) {
    effects->PlayPerfect(_previewNoteTypes[index], CalcNotesPosition(index) / effects->GetTransform()->LocalScale().x);
  }
}

Task<> LiveSESettingNotesDesignPreview::UpdateNotesAsync(int notesDesign, int sliderLine, int sliderArrow,
                                                         CancellationToken token) {
  using enum NoteType;
  // In simple mode the fifth slot repeats `Tap2`, otherwise `Tap1`. `CreateNoteData` relies on
  // this order, since it takes the second appearance of a type as the empty one.
  _previewNoteTypes = {Tap1, Tap2, Slide, ScratchLeft, IsSimpleMode() ? Tap2 : Tap1, ScratchLeft, LongStart};
  return Base::UpdateNotesAsync(notesDesign, sliderLine, sliderArrow, token);
}

Ref<NoteData> LiveSESettingNotesDesignPreview::CreateNoteData(int index, NoteType type) const {
  const auto data = Base::CreateNoteData(index, type);
  // A note that stands in the row for the second time is for the empty hit.
  data->IsEmptyForLiveSESetting = _previewNoteTypes.Take(index).Contains(type);
  return data;
}

// The slide is third of seven, so it moves from x = -5 to -6.5.
Vector3 LiveSESettingNotesDesignPreview::CalcNotesPosition(int index) const {
  return Base::CalcNotesPosition(index) + Vector3{_previewNoteTypes[index] == NoteType::Slide ? SlideShift : 0, 0, 0};
}

// In simple mode this drops slots 0, 3 and 5 and leaves `Tap2`, `Slide`, the second `Tap2` and
// `LongStart`.
bool LiveSESettingNotesDesignPreview::IsUnusedNote(int index) const {
  const NoteType type = _previewNoteTypes[index];
  return IsSimpleMode() && (type == NoteType::Tap1 || type == NoteType::ScratchLeft);
}

}  // namespace Game
