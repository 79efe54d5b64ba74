/*
 * Runs a window that searches songs by keyword or by tag. Tag searches go to the server and their
 * answers become clickable views; a click is only announced through _onSelectTag. The selection
 * comes back through the observable given to Initialize, which stores it and redraws the views, so
 * the owner decides what is selected. Keywords are not searched here but passed on through
 * OnSearchKeyword.
 */
#include "game/music_select/tags/music_search_window.h"

#include "engine/scene/game_object.h"
#include "game/app/api_client.h"
#include "game/app/sound/sound_player.h"
#include "game/music_select/tags/music_select_tag_cell.h"
#include "game/ui/widgets/input_field.h"
#include "shared/services/music_tag_service.h"

namespace Game {

REGISTER(MusicSearchWindow, _keywordField, _keywordSearchButton, _tagField, _tagSearchButton, _tagBase,
         _tagNotFoundMessage, _resetButton);

void MusicSearchWindow::Initialize(const Observable<std::string>& selectedTag) {
  selectedTag.Subscribe(this, [this](const std::string& tag) {
    _selectedTag = tag;
    RenderTagView();
  });
  AddSE(_tagSearchButton->OnClick()).Subscribe(this, [this] { return SearchTagAsync(); });
  _resetButton->OnClick().Subscribe(this, [this] {
    _keywordField->SetText("");
    _tagField->SetText("");
    // Comes after the tag field is cleared, since SearchTagAsync reads the field's text as it
    // starts.
    SearchTagAsync().Forget();
    _onSelectTag.OnNext("");
  });
}

void MusicSearchWindow::Toggle() {
  // The first toggle loads the tags; later ones keep the views that are there.
  if (std::exchange(_isFirst, false)) SearchTagAsync().Forget();
  Base::Toggle();
}

Observable<std::string> MusicSearchWindow::OnSearchKeyword() const {
  // The keyword is read at the moment of the click, not when the caller subscribes.
  return _keywordSearchButton->OnClick().Select([this] { return _keywordField->GetText(); });
}

Task<> MusicSearchWindow::SearchTagAsync() {
  // Clears the old views at once, while the second clearing below removes those added during the
  // wait. If two searches overlap, the one answered last replaces the other's views instead of
  // adding to them.
  ClearTagViews();
  const Array<NullableString> tags =
      co_await WhileAlive(ApiClient::Create<IMusicTagService>().SearchTagAsync(_tagField->GetText()));
  // An earlier search may have been answered in the meantime.
  ClearTagViews();
  for (const std::string& tag : tags) {
    // The template is copied and never put into _tagViews, so clearing the views leaves it in
    // place for the next search.
    const auto view = _tagViews.Add(InstantiateBeside(_tagBase));
    view->Render(tag, false, _selectedTag);
    view->OnClick().Subscribe(this, [this, tag] { _onSelectTag.OnNext(tag); });
    view->SetActive(true);
  }
  _tagNotFoundMessage->SetActive(tags.IsEmpty());
}

void MusicSearchWindow::ClearTagViews() {
  // The list is emptied before the views are destroyed, so it holds none of them while they go.
  for (const auto& view : std::exchange(_tagViews, {})) view->DestroyObject();
}

void MusicSearchWindow::RenderTagView() {
  // Each view supplies its own tag through GetText, so a change of selection is redrawn without
  // asking the server again.
  for (const auto& view : _tagViews) view->Render(view->GetText(), false, _selectedTag);
}

}  // namespace Game
