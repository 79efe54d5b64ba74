/*
 * Builds the gacha's detail popup: a description tab, then rate tabs cloned from one template
 * panel. ShowAsync collects names and contents in two parallel arrays, AddRateTab adding to both,
 * and creates the toggles from them at the end. Each rate panel has GachaRateSheet compute the
 * chances and lays them out as rarity bands followed by lists of members.
 */
#include "game/gacha/top/gacha_detail_popup.h"

#include "engine/core/format.h"
#include "engine/ui/scroll_rect.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/player_cards.h"
#include "game/app/save_data/gacha_save_data.h"
#include "game/gacha/top/gacha_rates.h"
#include "game/masters/cards/rarity_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/gacha_texts.h"
#include "game/ui/card/card_marks.h"
#include "game/ui/navigation/tab.h"
#include "game/ui/widgets/loop_text.h"

namespace Game {

REGISTER(GachaMemberCell, _attributeIcon, _title, _name, _rate);
REGISTER(GachaDescriptionPanel, _description, _period, _note);
REGISTER(GachaRatePanel, _description, _rateHeaderText, _rateText, _memberHeaderBase, _memberPanelBase,
         _memberCellBase);
REGISTER(GachaDetailPopup, _tab, _content, _descriptionPanel, _ratePanel, _scrollRect);

void GachaMemberCell::UpdateData(const Ref<CardMaster>& master, std::string rate) {
  _attributeIcon->Show(master->AttributePrimaryKey);
  _title->SetText("[" + std::string(master->CardName) + "]");
  _title->Play();
  _name->SetText(master->Character()->FullName);
  _rate->SetText(std::move(rate));
}

void GachaDescriptionPanel::Initialize(const Ref<GachaMaster>& data) {
  const auto wording = [&](const NullableString& text) { return data->ConvertGachaWording(std::string(text)); };
  // A gacha may come without an explanation or notes: the popup shows its period and rates all the same.
  _description->SetText(data->Detail() ? wording(data->Detail()->Text) : "");
  _period->SetText(GachaSaveData::GetEndDateString(data));
  _note->SetText(data->Note() ? wording(data->Note()->Text) : "");
}

void GachaRatePanel::Initialize(const Ref<GachaMaster>& gacha, const Ref<GachaTableRateMaster>& tableRate,
                                const Array<int>& tableIds, const Array<Ref<GachaRouletteMaster>>& roulettes,
                                bool isGuaranteed) {
  _description->SetText(tableRate->Description);
  Array<Ref<CardMaster>> owned;
  // Owned cards are gathered for a guaranteed draw alone; for other draws the sheet gets an empty
  // list.
  if (isGuaranteed) {
    for (const auto& [id, card] : Player::Cards().All()) owned.Add(card->Master());
  }
  const auto sheet = GachaRateSheet::Compute(gacha, tableRate, tableIds, roulettes, isGuaranteed, owned);
  // The stars and the percentages are two separate texts, joined line by line from the same bands,
  // so that each rate stands beside its rarity.
  _rateHeaderText->SetText(Join("\n", sheet.Bands.Select([](const auto& band) { return band.Stars; })));
  _rateText->SetText(
      Join("\n", sheet.Bands.Select([](const auto& band) { return GachaRateSheet::FormatBand(band.Percent); })));

  const auto parent = ObjectRef(GetGameObject());
  // Each list adds a header and then a holder to the panel, and its cells go into the holder. The
  // order of creation keeps every header next to its own members.
  for (const auto& list : sheet.MemberLists) {
    const auto header = Instantiate(_memberHeaderBase, parent);
    header->SetText(list.Rarity->GetContinuousStarsText() + std::string(GameText::Members));
    header->SetActive(true);
    const auto holder = Instantiate(_memberPanelBase, parent);
    holder->SetActive(true);
    for (const auto& member : list.Cards) {
      const auto cell = Instantiate(_memberCellBase, ObjectRef(holder));
      // Three decimals at all times: 0.5 reads 0.500%.
      cell->UpdateData(member.Card, Format("{0:0.000}%", member.Percent));
      cell->SetActive(true);
    }
  }
  // The templates go once the copies are made, so a panel can be initialized only once.
  _memberHeaderBase->DestroyObject();
  _memberPanelBase->Destroy();
  _memberCellBase->DestroyObject();
}

void GachaDetailPopup::AddRateTab(const Ref<GachaMaster>& gacha, const Ref<GachaTableRateMaster>& tableRate,
                                  const Array<int>& tableIds, const Array<Ref<GachaRouletteMaster>>& roulettes,
                                  bool isGuaranteed) {
  // A draw table without rates gets no tab, neither a name nor a content.
  if (!tableRate) return;
  _tabNames.Add(roulettes.IsEmpty() ? std::string(tableRate->TabName) : GameText::GachaRouletteTabName.ToString());
  // Every tab needs its own copy, because Initialize destroys the templates inside the panel it
  // runs on.
  const auto panel = Instantiate(_ratePanel, ObjectRef(_content));
  panel->Initialize(gacha, tableRate, tableIds, roulettes, isGuaranteed);
  // Added together with the name above: a toggle and its content share an index.
  _tabContents.Add(panel->GetGameObject());
}

Task<> GachaDetailPopup::ShowAsync(Ref<GachaMaster> data, Array<Ref<GachaRouletteMaster>> lastDrawRoulettes) {
  SetTitle(GameText::GachaDetail);
  _tabNames = {GameText::GachaDescription.ToString()};
  _descriptionPanel->Initialize(data);
  _tabContents = {_descriptionPanel->GetGameObject()};
  const auto tableRates = data->TableRates();
  for (int i = 0; i < tableRates.Count(); ++i) {
    // Only the last table takes the roulette effects and the guaranteed rule. Of three tables,
    // those at 0 and 1 are shown plain, and the one at 2 gets them.
    const bool isLast = i == tableRates.Count() - 1;
    AddRateTab(data, tableRates[i], data->TableIds, isLast ? lastDrawRoulettes : Array<Ref<GachaRouletteMaster>>{},
               isLast && data->Type == GachaType::Guaranteed);
  }
  // Bonus tables are left out when roulettes are shown, which keeps the roulette tab last, where
  // the selection below looks for it.
  if (lastDrawRoulettes.IsEmpty()) {
    for (const auto& bonus : {data->MainBonus(), data->SubBonus()}) {
      if (bonus->MaxValue > 0) AddRateTab(data, bonus->TableRate(), bonus->TableIds, {}, false);
    }
  }
  // Safe to remove only now that no further tab is cloned from it.
  _ratePanel->DestroyObject();
  const auto toggles = _tab->Create(_tabNames.Select([](const auto& name) { return Tab::Caption(name); }));
  SetTabContent(toggles, _tabContents);
  // A position of 1 is the top, so a newly chosen tab does not open at the former one's scroll
  // offset.
  OnSelectChanged(toggles).Subscribe(this, [this](int) { _scrollRect->SetVerticalNormalizedPosition(1); });
  // With four toggles this selects index 3, the roulette tab.
  if (!lastDrawRoulettes.IsEmpty()) ResetToggles(toggles, toggles.Count() - 1);
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

}  // namespace Game
