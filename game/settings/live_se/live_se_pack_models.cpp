/*
 * Works out what the player can do with each sound pack and sorts and filters the list of packs.
 * Contents, sale state and limits are computed from the masters at each call, while ownership and
 * newness are flags given to the model.
 */
#include "game/settings/live_se/live_se_pack_models.h"

#include "engine/serialization/record_definition.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/settings_texts.h"

namespace Game {

namespace {

using Pack = Ref<LiveSEPackModel>;

/// The packs that have a sound of one of the categories, and those that have none.
FilterGroup<Pack> SupportFilter(Array<LiveSECategory> categories) {
  // The categories are copied because the filter is used after this function returns. The second
  // choice negates the same test, so a pack falls under exactly one of the two.
  const auto supports = [categories](const Pack& pack) {
    return pack->Contents().Any([&](const Ref<LiveSEMaster>& sound) { return categories.Contains(sound->Category); });
  };
  return {{GameText::LiveSEPackCategorySupport, supports},
          {GameText::LiveSEPackCategoryNotSupport, std::not_fn(supports)}};
}

std::optional<DateTime> IfNear(DateTime limit) {
  return DateTimeHelper::NeedsRemainString(limit) ? std::optional(limit) : std::nullopt;
}

}  // namespace

DEFINE_RECORD(LiveSEPackSaveData);

// The ids form a set, so marking a pack twice leaves one entry, though it requests a save again.
void LiveSEPackSaveData::MarkAsRead(int packId) {
  _checkedPackIds.Add(packId);
  SaveOrLater();
}

Array<Ref<LiveSEMaster>> LiveSEPackModel::Contents() const {
  return LiveSEMaster::GetList().Where(
      [this](const Ref<LiveSEMaster>& sound) { return sound->LiveSEPackMasterPrimaryKey == Id(); });
}

bool LiveSEPackModel::CanPurchase(bool checksStock) const {
  const auto sale = Master->PurchaseMaster();
  if (IsOwned || !sale || !sale->IsValidTerm()) return false;
  // Holding exactly the required amount is enough: with 300 needed, 300 passes and 299 does not.
  return !checksStock || StockMaster::Get(sale->RequiredStockId)->GetStockNumOnConsume() >= sale->RequiredAmount;
}

std::optional<DateTime> LiveSEPackModel::AvailableLimit() const {
  return IsOwned ? IfNear(Master->EndDate) : std::nullopt;
}

// CanPurchase is false for an owned pack, so a pack never has both this limit and the available
// one.
std::optional<DateTime> LiveSEPackModel::PurchaseLimit() const {
  return CanPurchase(false) ? IfNear(Master->PurchaseMaster()->EndDate) : std::nullopt;
}

LiveSEPackListModel::LiveSEPackListModel(Array<Pack> packs, Ref<LiveSEPackSaveData> saveData) {
  // The sort function captures this, so it must not be called after the model is gone. The
  // direction is looked up at each sort.
  const SortItem<Pack>::SortFunction byDebut = [this](const Array<Pack>& kept) { return ByDebut(kept); };
  const auto isOfType = [](const Pack& pack, LiveSEPackCategory category) {
    return pack->Master->Category == category;
  };
  const auto isOwned = [](const Pack& pack) { return pack->IsOwned; };
  const FilterGroup<Pack> ownership = {{GameText::LiveSEPackNotOwned, std::not_fn(isOwned)},
                                       {GameText::LiveSEPackOwned, isOwned}};
  // The four filter groups stand in the order of LiveSEPackFilterType: type, ownership, empty
  // sounds, long loop.
  Initialize(std::move(packs), saveData, {SortItem<Pack>::CreateItem(LiveSEPackSortType::DebutOrder, byDebut)},
             {CreateFilterItems<Pack>(EnumHelper::GetValues<LiveSEPackCategory>(), isOfType), ownership,
              SupportFilter({LiveSECategory::TapEmpty, LiveSECategory::ScratchEmpty}),
              SupportFilter({LiveSECategory::LongLoop})});
}

Array<Pack> LiveSEPackListModel::ByDebut(const Array<Pack>& packs) const {
  // The id settles equal start dates: packs 7 and 4 of the same day come as 4, 7 ascending and 7,
  // 4 descending.
  const auto debut = [](const Pack& pack) { return std::pair(pack->Master->StartDate, pack->Id()); };
  return CurrentSetting()->SortDirection() == SortDirection::Ascending ? packs.OrderBy(debut)
                                                                       : packs.OrderByDescending(debut);
}

}  // namespace Game
