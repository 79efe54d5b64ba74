#pragma once

#include "engine/core/date_time.h"
#include "game/masters/gacha/gacha_master.h"
#include "shared/services/gacha_service.h"

namespace Game {

struct FesGachaBuffTriggerMaster;

/// One draw's answer, as the draw's animation and result screens go through it.
class GachaDrawData : public RefCounted {
 public:
  GachaDrawData(Ref<Shared::GachaResponse> res, Ref<GachaDrawMaster> gachaDraw, Array<int> rouletteIds);

  Ref<Shared::GachaResponse> Response;
  Ref<GachaDrawMaster> Master;
  DateTime DrawDate;
  Array<int> RouletteIds;

  bool IsFirstView() const { return _isFirstView; }
  int ResultIndex() const { return _resultIndex; }
  bool CanCashBack() const { return _canCashBack; }
  void UpdateFirstViewFlag() { _isFirstView = false; }
  void UpdateResultIndex(int index) { _resultIndex = index; }
  void UpdateCashBackFlag(bool canCashBack) { _canCashBack = canCashBack; }

 private:
  bool _isFirstView = true;
  int _resultIndex = 0;
  bool _canCashBack = false;
};

/// The one road from a draw button to the drawn cards: the price asked, the draw, the player's record brought up to
/// date.
class GachaDrawHelper {
 public:
  struct StockConsume {
    Ref<StockMaster> Stock;
    int Amount = 0;
  };

  /// Ends once the draw's performance has begun; quietly when the player declines or lacks the price.
  static Task<> ConfirmAndExecuteAsync(Ref<GachaDrawMaster> drawMaster, Array<int> rouletteIds = {},
                                       Ref<FesGachaBuffTriggerMaster> fesRouletteTrigger = nullptr);
  /// Adopts one result of an audition, at the draw's price, then returns to the gacha top.
  static Task<> ConfirmSelectAuditionAndExecuteAsync(Ref<GachaDrawMaster> drawMaster, int sequence,
                                                     std::function<void()> onExecuted = {});
  /// Drops an audition's results, at the price of its reset, then returns to the gacha top. Nothing without a price.
  static Task<> ConfirmAuditionResetAndExecuteAsync(Ref<GachaDrawMaster> drawMaster);
  /// What one press of the button costs. An audition costs nothing to draw; adopting its result costs the draw's price.
  static StockConsume GetStockConsumeData(const Ref<GachaDrawMaster>& drawMaster, bool isSelectAudition);
  /// The message that asks before the price is paid.
  static std::string ConfirmationText(const Ref<GachaDrawMaster>& drawMaster, bool isSelectAudition,
                                      const Ref<FesGachaBuffTriggerMaster>& fesRouletteTrigger);
  /// Whether a draw's answer can be shown: it names a card at least, and only cards that the master data knows. One
  /// that cannot, as only a damaged answer is, is refused as one that cannot be read, and nothing of it is taken,
  /// since its numbers are as doubtful as its cards; the draw stands on the server, paid once, and the next sign-in
  /// brings its cards.
  static bool CanShow(const Shared::GachaResponse& answer);
  /// Back to the gacha top, which reads the player's gachas anew, with links free again.
  static Task<> ReturnToTopAsync();

 private:
  static Task<std::pair<bool, int>> ConfirmAsync(Ref<GachaDrawMaster> drawMaster, bool isSelectAudition,
                                                 Ref<FesGachaBuffTriggerMaster> fesRouletteTrigger);
};

}  // namespace Game
