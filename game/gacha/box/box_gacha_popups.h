/*
 * Declares the popups of the box gacha with the models, cells and lists that they are built from.
 * A popup receives master rows or counts through ShowAsync, wraps them in models and passes these
 * to its list, which hands them on to the cells. The jackpot popup and its cells share one context
 * object that holds the current choice.
 */
#pragma once

#include "game/masters/gacha/box_gacha_master.h"
#include "game/ui/list/reusable_list.h"
#include "game/ui/list/selectable_list.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/services/box_gacha_service.h"

namespace Game {

class LoopText;
class RewardIcon;

/// A jackpot candidate.
struct BoxGachaJackpotListModel : RefCounted {
  // Derives the reward from the row once, so that cells and sorting read it without building it
  // again.
  explicit BoxGachaJackpotListModel(Ref<BoxGachaTableMaster> tableMaster);

  Ref<BoxGachaTableMaster> TableMaster;
  // Initialised from TableMaster, so it has to stay declared after it.
  Ref<Reward> Reward;
};

/// A prize of the box, and how many of it are left.
struct BoxGachaRewardListModel : BoxGachaJackpotListModel {
  BoxGachaRewardListModel(Ref<BoxGachaTableMaster> tableMaster, int leftCount);

  // Zero means that the prize is used up, which turns on the marks of its cell.
  int LeftCount = 0;
};

class BoxGachaCheckRewardListCellView : public Component {
  COMPONENT(BoxGachaCheckRewardListCellView, Component);

 public:
  void SetData(const Ref<BoxGachaRewardListModel>& model, const BoxGachaMaster& master);

 private:
  Ref<RewardIcon> _rewardIcon;
  Array<Ref<GameObject>> _getImages;
  Ref<Text> _stockName;
  Ref<Text> _stockNum;
  // May be absent from the cell, so it is tested before use.
  OptionalRef<GameObject> _jackpotEffect;
};

class BoxGachaCheckRewardListView : public ReusableList<BoxGachaCheckRewardListCellView> {
  COMPONENT(BoxGachaCheckRewardListView, ReusableList);

 public:
  void SetData(const Array<Ref<BoxGachaRewardListModel>>& models, const Ref<BoxGachaMaster>& master);
};

/// What the box holds: the jackpot on its own, then the other prizes.
class BoxGachaCheckRewardPopup : public ZVNPopupContentBase {
  COMPONENT(BoxGachaCheckRewardPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Ref<BoxGachaMaster> master, Ref<Shared::BoxGachaStatus> status);

 private:
  // Needs two entries: index 0 takes the jackpot, index 1 the other prizes.
  Array<Ref<BoxGachaCheckRewardListView>> _rewardLists;
};

/// One prize of a draw, with how many were left before and after it.
struct BoxGachaDrawnPrize {
  Ref<BoxGachaTableMaster> Master;
  int BeforeCount = 0;
  // Zero or less makes LineText say that all of this prize have been drawn.
  int AfterCount = 0;
};

class BoxGachaGetRewardListCellView : public Component {
  COMPONENT(BoxGachaGetRewardListCellView, Component);

 public:
  void SetData(const Ref<Reward>& reward, const std::string& text);

 private:
  Ref<RewardIcon> _rewardIcon;
  Ref<Text> _text;
};

class BoxGachaGetRewardListView : public ReusableList<BoxGachaGetRewardListCellView> {
  COMPONENT(BoxGachaGetRewardListView, ReusableList);
};

/// What one draw gave.
class BoxGachaGetRewardPopup : public ZVNPopupContentBase {
  COMPONENT(BoxGachaGetRewardPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Array<BoxGachaDrawnPrize> prizes);
  static std::string LineText(const BoxGachaDrawnPrize& prize);

 private:
  Ref<BoxGachaGetRewardListView> _list;
};

// Shared by the popup, which writes the choice, and the cells, which read it to show their frame.
struct BoxGachaJackpotListContext : RefCounted {
  // Null while nothing is chosen.
  Ref<BoxGachaJackpotListModel> SelectedData;
};

class BoxGachaJackpotListCellView
    : public SelectableListItemViewBase<Ref<BoxGachaJackpotListModel>, Ref<BoxGachaJackpotListContext>> {
  COMPONENT(BoxGachaJackpotListCellView, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<BoxGachaJackpotListModel>& model) override;

 private:
  Ref<LoopText> _nameText;
  Ref<RewardIcon> _rewardIcon;
  Array<Ref<GameObject>> _getImages;
  Ref<Image> _selectedFrame;
  // Ties a tap on the icon to the cell's button; assigned anew on each UpdateData.
  Subscription _iconClick;
};

class BoxGachaJackpotListView
    : public SelectableVerticalGridListManager<BoxGachaJackpotListCellView, Ref<BoxGachaJackpotListModel>,
                                               Ref<BoxGachaJackpotListContext>> {
  COMPONENT(BoxGachaJackpotListView, SelectableVerticalGridListManager);
};

/// The choice of the prize that goes into the box as its jackpot. 0 when none was chosen.
class BoxGachaSelectJackpotPopup : public ZVNPopupContentBase {
  COMPONENT(BoxGachaSelectJackpotPopup, ZVNPopupContentBase);

 public:
  Task<int> ShowAsync(Array<Ref<BoxGachaTableMaster>> candidates);

 private:
  // Asks once more before the choice stands, and hides the popup on a yes.
  Task<> ConfirmAsync();

  Ref<BoxGachaJackpotListView> _list;
  // Made afresh by each ShowAsync, so no choice carries over from an earlier showing.
  Ref<BoxGachaJackpotListContext> _context;
};

}  // namespace Game
