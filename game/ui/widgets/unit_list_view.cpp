/*
 * Relays the choice among unit toggles and shows a badge on units with new episodes. Both arrays
 * are indexed by image index, so their order in the layout matters.
 */
#include "game/ui/widgets/unit_list_view.h"

#include "game/app/extensions/toggle_extensions.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/story/chapter_masters.h"

namespace Game {
namespace {

bool HasNewEpisode(const CharacterMaster& character) {
  const auto& ids = character.IdHistories;
  Array<Ref<IChapterSelectableEpisodeMaster>> episodes;
  for (const auto& episode : CharacterEpisodeMaster::GetList(ids)) episodes.Add(episode);
  for (const auto& card : CardMaster::GetEpisodes(ids)) episodes.Add(card);
  // The qualified name picks the check over a list of episodes, not this function.
  return Game::HasNewEpisode(episodes);
}

}  // namespace

REGISTER(UnitListView, _unitToggles, _newBadges);

Observable<int> UnitListView::OnUnitSelectChanged() const { return OnSelectChanged(_unitToggles); }

void UnitListView::Select(int imageIndex) { ResetToggles(_unitToggles, imageIndex); }

void UnitListView::SetNewBadges() {
  // Found once for all badges; a character counts for the latest unit only.
  const auto news = CharacterMaster::Where([](const auto& character) { return HasNewEpisode(*character); });
  for (int index = 0; index < _newBadges.Count(); ++index) {
    _newBadges[index]->SetActive(
        news.Any([index](const auto& row) { return row->LatestUnit()->ImageIndex() == index; }));
  }
}

}  // namespace Game
