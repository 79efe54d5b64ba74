#pragma once

#include "game/masters/gacha/gacha_master.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class AttributeIcon;
class LoopText;
class Tab;

/// A card and its chance in a rate tab.
class GachaMemberCell : public Component {
  COMPONENT(GachaMemberCell, Component);

 public:
  void UpdateData(const Ref<CardMaster>& master, std::string rate);

 private:
  Ref<AttributeIcon> _attributeIcon;
  Ref<LoopText> _title;
  Ref<Text> _name;
  Ref<Text> _rate;
};

/// What the gacha is: its explanation, its period and its notes.
class GachaDescriptionPanel : public Component {
  COMPONENT(GachaDescriptionPanel, Component);

 public:
  void Initialize(const Ref<GachaMaster>& data);

 private:
  Ref<Text> _description;
  Ref<Text> _period;
  Ref<Text> _note;
};

/// The chance of each rarity band and of every card of one draw table.
class GachaRatePanel : public Component {
  COMPONENT(GachaRatePanel, Component);

 public:
  void Initialize(const Ref<GachaMaster>& gacha, const Ref<GachaTableRateMaster>& tableRate, const Array<int>& tableIds,
                  const Array<Ref<GachaRouletteMaster>>& roulettes, bool isGuaranteed);

 private:
  Ref<Text> _description;
  Ref<Text> _rateHeaderText;
  Ref<Text> _rateText;
  Ref<Text> _memberHeaderBase;
  Ref<GameObject> _memberPanelBase;
  Ref<GachaMemberCell> _memberCellBase;
};

/// What a gacha gives and how likely: a description tab and one tab for each draw table.
class GachaDetailPopup : public ZVNPopupContentBase {
  COMPONENT(GachaDetailPopup, ZVNPopupContentBase);

 public:
  /// `lastDrawRoulettes`, when not empty, are the roulette effects of the last draw: their tab opens first.
  Task<> ShowAsync(Ref<GachaMaster> data, Array<Ref<GachaRouletteMaster>> lastDrawRoulettes = {});

 private:
  void AddRateTab(const Ref<GachaMaster>& gacha, const Ref<GachaTableRateMaster>& tableRate, const Array<int>& tableIds,
                  const Array<Ref<GachaRouletteMaster>>& roulettes, bool isGuaranteed);

  Ref<Tab> _tab;
  Ref<GameObject> _content;
  Ref<GachaDescriptionPanel> _descriptionPanel;
  Ref<GachaRatePanel> _ratePanel;
  Ref<ScrollRect> _scrollRect;

  Array<std::string> _tabNames;
  Array<Ref<GameObject>> _tabContents;
};

}  // namespace Game
