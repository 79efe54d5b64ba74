/*
 * Turns a list of character ids into a popup with one row for each unit. The route passes the ids
 * to the popup, which sets its title and close button, has the list view group the ids into rows,
 * and only then shows itself.
 */
#include "game/story/episode_character_popup.h"

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/story.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/story_texts.h"
#include "game/ui/card/card_marks.h"
#include "game/ui/card/character_cell.h"

namespace Game {

REGISTER(EpisodeCharacterListCell, _unitLogo, _characterCells);
REGISTER(EpisodeCharacterListView);
REGISTER(EpisodeCharacterPopup, _listView);
const Route route(Routes::EpisodeCharacters,
                  [](Array<int> characterIds) { return ShowPopupAsync<EpisodeCharacterPopup>(characterIds); });

void EpisodeCharacterListCell::UpdateData(const CharacterCellModel& model) {
  _unitLogo->Show(model.Unit);
  // The loop runs over the layout's cells, not the characters, so that spare cells are updated
  // too: with five cells and three characters, the last two get null.
  for (int i = 0; i < _characterCells.Count(); ++i) {
    _characterCells[i]->RenderAsync(i < model.Characters.Count() ? model.Characters[i] : nullptr).Forget();
  }
}

Array<CharacterCellModel> EpisodeCharacterListView::Rows(const Array<int>& characterIds) {
  Array<CharacterCellModel> rows;
  // Sorting first settles the order of the rows and of the characters within them. Ids 7, 2, 7, 5
  // become 2, 5, 7; if 2 and 7 share a unit, the rows are 2 with 7, then 5.
  for (const int id : characterIds.DistinctBy([](int id) { return id; }).OrderBy([](int id) { return id; })) {
    // A character that this version does not know yet is left out, rather than the whole cast failing.
    const auto character = CharacterMaster::GetOrDefault(id);
    if (!character) continue;
    const auto unit = character->LatestUnit();
    const int row = rows.FindIndex([&](const auto& model) { return model.Unit == unit; });
    if (row >= 0) {
      rows[row].Characters.Add(character);
    } else {
      rows.Add({unit, {character}});
    }
  }
  return rows;
}

void EpisodeCharacterListView::Initialize(const Array<int>& characterIds) {
  // Named with its class because the overload taking ids hides the base's own Initialize.
  VerticalGridListManager::Initialize();
  SetList(Rows(characterIds), 0);
}

Task<> EpisodeCharacterPopup::InitializePopupAsync() {
  SetTitle(GameText::EpisodeCharacterPopupTitle);
  co_await AddCloseButtonAsync();
}

Task<> EpisodeCharacterPopup::ShowAsync(Array<int> characterIds) {
  co_await InitializePopupAsync();
  _listView->Initialize(characterIds);
  co_await Base::ShowAsync();
}

}  // namespace Game
