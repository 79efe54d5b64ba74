/*
 * Polls the rave points into texts, lamps and a gauge, and turns a member trend into one picture
 * or a line of text. The two components share no state: the point display refreshes itself from a
 * timer begun in Start, while the trend icon changes only when SetIcon is called with a master
 * row.
 */
#include "game/events/rave/lounge/rave_widgets.h"

#include "engine/reactive/timers.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/scaffold/stamina/stamina_recovery_use_case.h"
#include "game/scaffold/status_header_module.h"
#include "game/ui/card/card_marks.h"
#include "pumice/adv/adv_folder_path.h"
#include "shared/logic/stamina_manager.h"

namespace Game {

REGISTER(RavePointModule, _pointText, _pointMaxText, _pointTimeText, _pointGauge, _gaugeBits, _pointPurchaseButton);
REGISTER(RaveBonusIcon, _unitLogo, _characterIcon, _attributeIcon, _attributeSprites, _paramObject, _paramIcons,
         _tmpText);

void RavePointModule::Start() {
  // The division is by a float: 300 / 1000.0f gives 0.3 seconds, where whole numbers would give 0.
  // The first delay of 0 spares the display a full interval of waiting.
  Timer(0, UpdateIntervalMilliseconds / 1000.0f).Subscribe(this, [this](int) { UpdateInterval(); });
  AddSE(_pointPurchaseButton->OnClick()).Subscribe(this, [] {
    StaminaRecoveryUseCase::ShowStaminaRecoveryPopupAsync(false, false, nullptr, StaminaCategory::RavePoint).Forget();
  });
}

void RavePointModule::UpdateInterval() {
  const int points = StaminaManager::GetCurrentValue(StaminaCategory::RavePoint);
  const int most = StaminaManager::MaxCount(StaminaCategory::RavePoint);
  _pointTimeText->SetText(TimeToFullText(StaminaCategory::RavePoint));
  _pointText->SetText(std::to_string(points));
  _pointMaxText->SetText(std::to_string(most));
  // Lamps follow the maximum, not the points held: with 2 points of 5, lamps 0 to 4 are on and the
  // gauge alone tells the 2.
  for (int i = 0; i < _gaugeBits.Count(); ++i) _gaugeBits[i]->SetActive(i < most);
  _pointGauge->SetValue(points);
}

void RaveBonusIcon::SetIcon(Ref<EventRaveMemberTrendMaster> master) {
  // Everything is hidden first, so that an icon used again for another category keeps nothing of
  // the last one.
  _unitLogo->SetActive(false);
  _characterIcon->SetActive(false);
  _attributeIcon->SetActive(false);
  _paramObject->SetActive(false);
  _tmpText->GetGameObject()->SetActive(false);
  switch (master->Category) {
    case RaveMemberTrendGroupCategory::Unit:
      _unitLogo->SetActive(true);
      _unitLogo->Show(master->TrendValue);
      break;
    case RaveMemberTrendGroupCategory::Character:
      _characterIcon->SetActive(true);
      BindAsync(Pumice::ADV::ADVFolderPath::GetCharacterIconPath(master->TrendValue), _characterIcon).Forget();
      break;
    case RaveMemberTrendGroupCategory::Attribute:
      _attributeIcon->SetActive(true);
      if (master->TrendValue > 0) _attributeIcon->SetSprite(_attributeSprites.ElementAtOrDefault(master->TrendValue));
      break;
    case RaveMemberTrendGroupCategory::Parameter:
      _paramObject->SetActive(true);
      // The value is an index from 0: 2 leaves only the third picture on, and one past the end
      // leaves none.
      for (int i = 0; i < _paramIcons.Count(); ++i) _paramIcons[i]->SetActive(i == master->TrendValue);
      break;
    default:
      _tmpText->GetGameObject()->SetActive(true);
      _tmpText->SetText(master->Description.IsAbsent() ? std::string() : std::string(master->Description));
      break;
  }
}

}  // namespace Game
