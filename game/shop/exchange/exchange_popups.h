#pragma once

#include <optional>

#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/enums/common_enums.h"

namespace Pumice {
class Spinner;
}

namespace Game {

class ConsumeStockElement;
class HoldButton;
class InputField;
class RewardIcon;
struct ExchangeItemMaster;

/// `<ExchangeItemSubView>`: what an offer gives, or in a secret shop only the shop's secret name.
class ExchangeItemSubView : public Component {
  COMPONENT(ExchangeItemSubView, Component);

 public:
  void UpdateData(const Ref<ExchangeItemMaster>& master);
  std::string Name() const;

 private:
  Ref<GameObject> _secretIcon;
  Ref<RewardIcon> _icon;
  Ref<Text> _name;
};

/// The popups of an exchange share the offer's header and its costs, each cost times `n`; in a polling place they
/// speak of votes. Each tells its choice on `OnDecide` as the primary button is pressed, and its `ShowAsync` answers
/// with what that told once the popup has closed, or with nothing when cancelled.
class ExchangePopupBase : public ZVNPopupContentBase {
  COMPONENT(ExchangePopupBase, ZVNPopupContentBase);

 protected:
  void RenderItem(const Ref<ExchangeItemMaster>& master, int n);
  void RenderRequiredStocks(int n);
  /// Adds キャンセル and the primary button, shows the popup, and ends, as either is pressed, with whether the primary one
  /// was. The popup then closes.
  Task<bool> AskAsync(std::string primaryCaption);

  Ref<ExchangeItemSubView> _subView;
  Ref<Text> _message;
  Array<Ref<ConsumeStockElement>> _requiredStocks;

  Ref<ExchangeItemMaster> _master;
};

/// How many times to exchange, or how many votes to cast.
class ExchangeCountSelectPopup : public ExchangePopupBase {
  COMPONENT(ExchangeCountSelectPopup, ExchangePopupBase);

 public:
  Task<std::optional<int>> ShowAsync(Ref<ExchangeItemMaster> master, int maxExchangableCount);

 private:
  void Wire();
  void CommitInput(const std::string& text);

  Ref<Spinner> _spinner;
  Ref<InputField> _inputField;
  Ref<HoldButton> _addButton;
  Ref<HoldButton> _subButton;
};

class ExchangeCountConfirmPopup : public ExchangePopupBase {
  COMPONENT(ExchangeCountConfirmPopup, ExchangePopupBase);

 public:
  Task<bool> ShowAsync(Ref<ExchangeItemMaster> master, int exchangeCount);

 private:
  Ref<Text> _exchangeNum;
};

/// The congratulation that a birthday flower carries. The server judges its length and words.
class ExchangeWithCommentPopup : public ExchangePopupBase {
  COMPONENT(ExchangeWithCommentPopup, ExchangePopupBase);

 public:
  Task<std::optional<std::string>> ShowAsync(Ref<ExchangeItemMaster> master, std::string message,
                                             CommonValueType maxCommentLength, std::string commentMaxLengthText,
                                             std::string defaultComment);

 private:
  Ref<InputField> _inputField;
  Ref<Text> _commentMaxLengthText;
};

class ExchangeWithCommentConfirmPopup : public ExchangePopupBase {
  COMPONENT(ExchangeWithCommentConfirmPopup, ExchangePopupBase);

 public:
  Task<std::optional<std::string>> ShowAsync(Ref<ExchangeItemMaster> master, std::string comment);

 private:
  Ref<Text> _comment;
};

}  // namespace Game
