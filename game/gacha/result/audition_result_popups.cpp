/*
 * Shows an audition's candidates in a list, and the adopted one in a popup of its own. `Entries`
 * turns the answer's card lists into numbered entries, each cell draws its entry through a
 * `GachaResultInfoPanel`, and a tap comes out of `OnSelected` as the whole entry, so the listener
 * gets both the cards and their sequence.
 */
#include "game/gacha/result/audition_result_popups.h"

#include "game/gacha/result/gacha_result_info_panel.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/gacha_texts.h"

namespace Game {

REGISTER(AuditionGachaResultListCell, _panel);
REGISTER(AuditionGachaResultListView);
REGISTER(AuditionGachaResultListPopUp, _listView);
REGISTER(AuditionGachaSelectedResultPopUp, _infoPanel);

void AuditionGachaResultListCell::UpdateData(const Ref<AuditionGachaResultListCellData>& data) {
  _panel->SetResultSequence(data->Sequence);
  // Not awaited, because binding a cell cannot wait; the sequence is set at once and the cards
  // follow when the panel is ready.
  PrepareAsync(data, _cancellTokenSource.Token()).Forget();
}

Task<> AuditionGachaResultListCell::PrepareAsync(Ref<AuditionGachaResultListCellData> data, CancellationToken token) {
  // A candidate's shells are given only with its adoption, so the cell says nothing of them.
  const auto prepared = co_await _panel
                            ->PrepareGachaResultsAsync(data->DrawCards, data->DrawMaster, true, GachaType::Normal,
                                                       true, token)
                            .Settled();
  // Cancellation is the normal end for a cell that was bound again, so it is passed over; any
  // other outcome goes through `Result`.
  if (!prepared.IsCanceled()) prepared.Result();
}

Array<Ref<AuditionGachaResultListCellData>> AuditionGachaResultListPopUp::Entries(
    const Array<Array<Ref<GachaCard>>>& auditionCards, const Ref<GachaDrawMaster>& drawMaster) {
  Array<Ref<AuditionGachaResultListCellData>> entries;
  // The sequence is the zero-based place in the answer, so three candidates get 0, 1 and 2. Keep
  // the order of the answer, or a tap would name another result.
  for (int sequence = 0; sequence < auditionCards.Count(); ++sequence)
    entries.Add(New<AuditionGachaResultListCellData>(sequence, auditionCards[sequence], drawMaster, nullptr));
  return entries;
}

Observable<Ref<AuditionGachaResultListCellData>> AuditionGachaResultListPopUp::OnSelected() const {
  return _listView->OnSelected();
}

Task<> AuditionGachaResultListPopUp::ShowAsync(Array<Array<Ref<GachaCard>>> auditionCardIds,
                                              Ref<GachaDrawMaster> drawMaster) {
  SetTitle(GameText::AuditionGachaResultListHeader);
  co_await AddCloseButtonAsync();
  _listView->Initialize();
  // The list is filled before the popup opens, so it does not appear empty.
  _listView->SetList(Entries(auditionCardIds, drawMaster));
  co_await Base::ShowAsync();
}

Task<> AuditionGachaSelectedResultPopUp::ShowAsync(Array<Ref<GachaCard>> drawCards, Ref<GachaDrawMaster> drawMaster,
                                                  int sequence) {
  SetTitle(GameText::AuditionGachaSelect);
  co_await AddCloseButtonAsync(GameText::Next, true);
  _infoPanel->SetResultSequence(sequence);
  // Awaited before the popup is shown, so the cards are in place when it opens.
  co_await _infoPanel->PrepareGachaResultsAsync(drawCards, drawMaster, true, GachaType::Normal, false, {});
  co_await Base::ShowAsync();
  // Holds the caller until the popup closes, whereas the list popup returns once open.
  co_await WaitHideAsync();
}

}  // namespace Game
