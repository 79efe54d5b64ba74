#pragma once

#include "game/ui/navigation/sliding_window.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/services/gacha_service.h"

namespace Game {

class GachaBonusGaugeContainer;
class GachaFixedEffectRoulettePanel;
class GachaTopRouletteView;
struct GachaMaster;

/// What the selected gacha builds up as it is drawn, in a window that rises from the lower edge: its bonus gauges and,
/// for a festival, its banner. It opens by itself when there is something to show, and keeps out of sight otherwise.
class GachaTopSlidingWindow : public SlidingWindow {
  COMPONENT(GachaTopSlidingWindow, SlidingWindow);

 public:
  /// Shows the gacha's gauges and banner, with its counts in the status.
  Task<> UpdateDataAsync(Ref<GachaMaster> master, Ref<Shared::GachaStatus> status);

 private:
  void Start() override;

  Task<> ShowFesRouletteAsync();

  Ref<Button> _fesRouletteConfirmButton;
  Ref<RawImage> _fesRouletteGachaBanner;
  Ref<GachaBonusGaugeContainer> _gachaGauges;
  Ref<GachaTopRouletteView> _rouletteView;
  Ref<GachaFixedEffectRoulettePanel> _fesGachaPanel;
  Ref<GachaMaster> _master;
  Ref<Shared::GachaStatus> _status;
  bool _isFesRoulettePrepared = false;
  /// A later gacha's update wins over an earlier one still waiting for its banner.
  AutoCancellationTokenSource _updateCanceller;
};

}  // namespace Game
