#pragma once

#include "game/gacha/result/gacha_result_carousel.h"
#include "game/ui/list/selectable_list.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Game {

class GachaResultInfoPanel;

/// One of an audition's candidate results, by its place among them.
struct AuditionGachaResultListCellData : GachaResultInfoCarouselCellData {
  AuditionGachaResultListCellData(int sequence, Array<Ref<GachaCard>> drawCards, Ref<GachaDrawMaster> drawMaster,
                                  std::function<void()> onShowCardAnimation)
      : GachaResultInfoCarouselCellData(std::move(drawCards), std::move(drawMaster), std::move(onShowCardAnimation)),
        Sequence(sequence) {}

  int Sequence = 0;
};

/// A candidate's cards, drawn at once. A cell bound again drops what it was still drawing.
class AuditionGachaResultListCell : public SelectableListItemViewBase<Ref<AuditionGachaResultListCellData>> {
  COMPONENT(AuditionGachaResultListCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<AuditionGachaResultListCellData>& data) override;

 private:
  Task<> PrepareAsync(Ref<AuditionGachaResultListCellData> data, CancellationToken token);

  Ref<GachaResultInfoPanel> _panel;
  AutoCancellationTokenSource _cancellTokenSource;
};

class AuditionGachaResultListView
    : public SelectableVerticalGridListManager<AuditionGachaResultListCell, Ref<AuditionGachaResultListCellData>> {
  COMPONENT(AuditionGachaResultListView, SelectableVerticalGridListManager);
};

/// "ガチャ結果一覧": every candidate with its cards; a tap picks one.
class AuditionGachaResultListPopUp : public ZVNPopupContentBase {
  COMPONENT(AuditionGachaResultListPopUp, ZVNPopupContentBase);

 public:
  static Array<Ref<AuditionGachaResultListCellData>> Entries(const Array<Array<Ref<GachaCard>>>& auditionCards,
                                                             const Ref<GachaDrawMaster>& drawMaster);

  Observable<Ref<AuditionGachaResultListCellData>> OnSelected() const;
  /// Ends once the list is open.
  Task<> ShowAsync(Array<Array<Ref<GachaCard>>> auditionCardIds, Ref<GachaDrawMaster> drawMaster);

 private:
  Ref<AuditionGachaResultListView> _listView;
};

/// The cards of the adopted result, as the adoption granted them; "次へ" leads on.
class AuditionGachaSelectedResultPopUp : public ZVNPopupContentBase {
  COMPONENT(AuditionGachaSelectedResultPopUp, ZVNPopupContentBase);

 public:
  /// Ends once the popup has closed.
  Task<> ShowAsync(Array<Ref<GachaCard>> drawCards, Ref<GachaDrawMaster> drawMaster, int sequence);

 private:
  Ref<GachaResultInfoPanel> _infoPanel;
};

}  // namespace Game
