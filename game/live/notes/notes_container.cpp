/*
 * Joins three separately chosen designs into one hidden set of note templates and supplies the
 * greys that its notes share. `LoadAsync` copies the designs before changing them and reads the
 * player's brightness settings before it hands the set over. `PreloadMaterialAsync` then draws
 * samples made from the same templates.
 */
#include "game/live/notes/notes_container.h"

#include "engine/async/waits.h"
#include "engine/core/format.h"
#include "engine/render/renderer.h"
#include "game/app/settings/option.h"
#include "game/live/notes/note_lines.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"

namespace Game {
namespace {

constexpr float PreloadScale = 0.001f;

Task<Ref<GameObject>> LoadDesignAsync(std::string prefix, int type) {
  // Types count from 0 but names from 01, so type 0 of `live_notes_` is `live_notes_01`.
  const std::string name = Format("{0}{1:D2}", prefix, type + 1);
  const auto design = co_await AssetBundleAssetLoader::Instance->LoadAsync<GameObject>(name);
  if (!design) throw IoError("There is no note skin named " + name + ".");
  co_return design;
}

}  // namespace

REGISTER(NotesContainer, _notes);

Task<Ref<NotesContainer>> NotesContainer::LoadAsync(ObjectRef owner, int notesDesignType, int sliderLineType,
                                                    int sliderArrowType) {
  const auto notes = co_await LoadDesignAsync("live_notes_", notesDesignType);
  const auto line = co_await LoadDesignAsync("slide_line_", sliderLineType);
  const auto arrow = co_await LoadDesignAsync("slide_arrow_", sliderArrowType);

  // What was loaded is shared with everyone else who uses those designs.
  const auto skin = Instantiate(notes, owner);
  skin->SetActive(false);
  const auto container = skin->GetComponent<NotesContainer>();
  const auto slide = container->Get(NoteType::Slide).Cast<SlideNote>();
  // The line goes into the copied slide template, so slides made from it later bring a line along.
  slide->Line = Instantiate(line->GetComponent<NoteLine>(), skin);
  slide->AttachSlideArrow(arrow);
  container->UpdateColors();
  co_return container;
}

Color NotesContainer::GetColor(NoteMaterialType type) const {
  // The order must match `NoteMaterialType`; a value beyond the fourth throws.
  const float grey = std::array{1.0f, _preBackGrey, _autoGrey, _emptyGrey}.at(ToInt(type));
  return {grey, grey, grey, 1};
}

void NotesContainer::UpdateColors() {
  const auto option = Option::Current();
  _preBackGrey = option->PreBackColor;
  _autoGrey = option->AutoColor;
}

Task<> NotesContainer::PreloadMaterialAsync(Ref<Transform> parent) {
  const auto sample = GameObject::Create("Preload", parent);
  sample->GetTransform()->SetLocalScale(PreloadScale);
  for (const auto& original : _notes) {
    const auto note = Instantiate(original, sample);
    note->Initialize(this);
    if (!note->Line) continue;
    const auto tail = Instantiate(original, sample);
    // Set apart from the note, so that the line between them has a length to draw.
    tail->GetTransform()->SetLocalPosition(Vector3::Up);
    note->LinkTo(tail);
    note->Show();
  }
  // The samples must outlive a drawn frame, or nothing would be preloaded.
  co_await DelayFrames(2);
  sample->Destroy();
}

}  // namespace Game
