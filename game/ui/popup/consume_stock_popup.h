#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Pumice {
class Spinner;
}

namespace Game {

class ConsumeStockElement;
class TextWithAttentionElement;
struct StockMaster;

struct ConsumeStockPopupModel {
  std::string Title;
  std::string Text;
  std::string AttentionText;
  Ref<Game::StockMaster> StockMaster;
  int ConsumeNum = 0;
  /// Above 0, the player may choose any multiple of `ConsumeNum` up to this.
  int MaxConsumeNum = 0;
};

/// Asks before an item is spent, showing its count before and after. The caller has checked that there is enough.
class ConsumeStockPopup : public ZVNPopupContentBase {
  COMPONENT(ConsumeStockPopup, ZVNPopupContentBase);

 public:
  struct Choice {
    bool IsDecided = false;
    int Amount = 0;
  };

  /// Ends when the popup has closed. Without a caption the cancel button has the usual one.
  Task<Choice> ShowAsync(ConsumeStockPopupModel model, std::string cancelCaption = {}, std::string okCaption = "OK");

 private:
  void OfferMultiples();
  void ShowAmount(int amount);

  Ref<TextWithAttentionElement> _textDescription;
  Ref<Spinner> _spinner;
  Ref<ConsumeStockElement> _consumeStockElement;

  ConsumeStockPopupModel _model;
  int _amount = 0;
};

}  // namespace Game
