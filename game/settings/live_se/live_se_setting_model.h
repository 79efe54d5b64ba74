#pragma once

#include "game/settings/live_se/live_se_pack_models.h"
#include "shared/objects/live_se.h"

namespace Game {

/// One slot of a preset, with its sound.
struct LiveSEModel {
  /// The slots of a preset, by category. One that is empty, or whose sound no longer exists, takes the default.
  static Array<LiveSEModel> SlotsOf(const LiveSE& preset);
  static Map<LiveSECategory, int> ToIds(const Array<LiveSEModel>& slots);

  bool operator==(const LiveSEModel&) const = default;

  LiveSECategory Slot{};
  Ref<LiveSEMaster> Master;
};

/// A preset that is being edited, and the packs whose sounds are on offer.
class LiveSESettingModel : public RefCounted {
 public:
  LiveSESettingModel(const Set<int>& ownedPackIds, Ref<LiveSE> preset, const Ref<LiveSEPackSaveData>& saveData);

  /// Notifies even when the pack is selected already.
  void SelectSEPack(Ref<LiveSEPackModel> pack) { SelectedPack.SetValueAndForceNotify(std::move(pack)); }
  /// Selects the pack with that id if the list shows it, else the list's first, else none.
  void SelectListedPack(int packId);
  Array<Ref<LiveSEMaster>> SelectedContents() const;

  /// Puts the selected sound into a slot. False when none is selected or it does not fit.
  bool PlaceSelectedSE(LiveSECategory slot);
  /// Fills each slot for which the selected pack recommends a sound.
  void SetRecommendSEs();
  bool HasChangeFavoriteSE() const { return FavoriteSEs.Value() != LiveSEModel::SlotsOf(*CurrentPreset); }

  Ref<LiveSEPackListModel> PackListModel;
  ReactiveProperty<Ref<LiveSEPackModel>> SelectedPack;
  /// The sound that waits for a slot.
  ReactiveProperty<Ref<LiveSEMaster>> SelectedSE;
  ReactiveProperty<Array<LiveSEModel>> FavoriteSEs;
  /// As it was last saved.
  Ref<LiveSE> CurrentPreset;
};

}  // namespace Game
