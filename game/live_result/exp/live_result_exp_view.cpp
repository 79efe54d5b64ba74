/*
 * Fills the parts of the experience scene that do not follow the gain. Cells made by the group
 * panels arrive as plain objects, and their icons, logos and colours are set here through the
 * components found on them. Cells and data are matched by position alone, so the arrays must keep
 * the order in which the model was built.
 */
#include "game/live_result/exp/live_result_exp_view.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/live/live_result_data.h"
#include "game/live_result/exp/live_result_boost_views.h"
#include "game/live_result/exp/live_result_exp_gauge_view.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/card/card_marks.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/extensions/list_extensions.h"
#include "shared/objects/deck.h"

namespace Game {

REGISTER(LiveResultUnitCardIcon, _frame, _supportColor, _charaIcon);
REGISTER(LiveResultExpView, _boostView, _voltageBoostView, _unitFaceBase);

Task<> LiveResultUnitCardIcon::SetDataAsync(const CharacterMaster& character, bool isSupport) {
  // Other members keep the frame colour of the template.
  if (isSupport) _frame->SetColor(_supportColor);
  return BindAsync(ADV::ADVFolderPath::GetCharacterIconPath(character.Id), _charaIcon, {}, true);
}

Task<> LiveResultExpView::SetDataAsync(const LiveResultData& data, const Array<Ref<GameObject>>& cardCells,
                                       const Array<int>& unitIds, const Array<Ref<GameObject>>& unitCells) {
  _boostView->SetData(data);
  _voltageBoostView->SetData(data);
  ZipExecute(unitCells, unitIds, [](const Ref<GameObject>& cell, int unitId) {
    cell->GetComponentInChildren<UnitLogo>()->Show(unitId);
    cell->GetComponent<LiveResultExpGaugeView>()->SetColor(UnitMaster::Get(unitId)->GetUnitColor());
  });

  Array<Task<>> loads;
  for (int index = 0; index < cardCells.Count(); ++index) {
    const Ref<Card> card = data.LiveResult->Cards[index];
    loads.Add(cardCells[index]->GetComponentInChildren<CardIcon>()->SetDataAsync(
        card, {.ParameterType = CardParameterType::Affection}));

    const Ref<CharacterMaster> character = card->Master()->Character();
    // A unit without a gauge is not in unitIds, so IndexOf finds nothing, the lookup gives null
    // and the card gets no face. Its icon is still loaded.
    const Ref<GameObject> unitCell = unitCells.ElementAtOrDefault(unitIds.IndexOf(character->LatestUnit()->Id));
    if (!unitCell) continue;
    const auto face = Instantiate(_unitFaceBase, unitCell->Find("Faces"));
    // The result's cards list the main members first; from MainCardInDeckCount on they count as
    // support.
    loads.Add(face->SetDataAsync(*character, index >= Deck::MainCardInDeckCount));
  }
  return WhenAll(loads);
}

}  // namespace Game
