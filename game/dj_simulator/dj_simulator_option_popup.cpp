/*
 * Shows the run's options with the toggle set from the saved record, and writes the toggle back on
 * OK, so closing it otherwise leaves the saved choice as it was.
 */
#include "game/dj_simulator/dj_simulator_option_popup.h"

#include "engine/ui/toggle.h"
#include "game/app/save_data/dj_simulator_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/settings_texts.h"
#include "pumice/popup/elements.h"

namespace Game {

REGISTER(DJSimulatorOptionPopup, _isShowCutinTopMost);

Task<> DJSimulatorOptionPopup::ShowAsync() {
  SetTitle(GameText::Option);
  const Ref<DJSimulatorSaveData> record = DJSimulatorSaveData::Current();
  // Set silently, as opening the popup is no choice of the player's.
  _isShowCutinTopMost->SetIsOnWithoutNotify(record->IsShowCutinTopMost);
  // The handler is empty because the toggle's value is read at OK.
  AddSE(_isShowCutinTopMost->OnValueChanged(), OutgameSE::Select).Subscribe(this, [](bool) {});
  const auto ok = co_await AddOKButtonAsync(true);
  // The sliders have changed the record's volumes already; OK keeps them with the toggle.
  ok->OnClick().Subscribe(this, [this] {
    const Ref<DJSimulatorSaveData> saved = DJSimulatorSaveData::Current();
    saved->IsShowCutinTopMost = _isShowCutinTopMost->IsOn();
    saved->Save();
  });
  co_await Base::ShowAsync();
}

}  // namespace Game
