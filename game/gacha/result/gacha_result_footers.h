#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class ExchangeItemRequiredView;
class GachaButtonStockView;
class GachaDrawData;
struct GachaDrawMaster;

/// The draw-again button, with its price.
class GachaResultOneMoreButtonView : public Component {
  COMPONENT(GachaResultOneMoreButtonView, Component);

 public:
  /// The price as the draw button says it: the count, or the range that a stock used several at a time allows.
  static std::string CostText(const Ref<GachaDrawMaster>& drawMaster);

  void Render(const Ref<GachaDrawMaster>& drawMaster);
  Observable<> OnClickButton() const;

 private:
  Ref<RawImage> _consumeItemIcon;
  Ref<Text> _consumeAmountText;
  Ref<Button> _button;
};

/// The bar under a result.
class GachaResultFooterBaseView : public Component {
  COMPONENT(GachaResultFooterBaseView, Component);

 public:
  /// Whether the same option may be drawn again: not at its limit (0 is none), and never in the first-run tutorial.
  static bool CanDrawNext(int limitCount, int drawLimit);

  virtual void Initialize(const Ref<GachaDrawData>& data);
  Observable<> OnOkButtonClick() const;

 protected:
  Ref<Button> _okButton;
  Ref<Button> _gachaDetailButton;
};

class GachaResultFooterNormalView : public GachaResultFooterBaseView {
  COMPONENT(GachaResultFooterNormalView, GachaResultFooterBaseView);

 public:
  void Initialize(const Ref<GachaDrawData>& data) override;
  Observable<> OnOneMoreButtonClick() const;

 private:
  Ref<GachaResultOneMoreButtonView> _oneMoreButton;
};

/// An audition's bar: the next candidate's draw until they are all in, then the adoption of the result on show; the
/// list of results, and the reset.
class GachaResultFooterAuditionView : public GachaResultFooterBaseView {
  COMPONENT(GachaResultFooterAuditionView, GachaResultFooterBaseView);

 public:
  /// Whether OK adopts a result rather than drawing the next candidate: every draw is used, or the tutorial runs.
  static bool IsAdopting(int candidateCount, int drawLimit) { return !CanDrawNext(candidateCount, drawLimit); }
  /// What OK says: the adoption, or which of the draws the next candidate is.
  static std::string OkButtonText(int candidateCount, int drawLimit);

  void Initialize(const Ref<GachaDrawData>& data) override;
  Observable<> OnGachaResultList() const;
  Observable<> OnGachaReset() const;

 private:
  Ref<Text> _textOkButton;
  Ref<GachaButtonStockView> _okButtonStockView;
  Ref<Text> _textNotice;
  Ref<Button> _gachaResultList;
  Ref<Button> _resetButton;
  Ref<ExchangeItemRequiredView> _resetRequiredView;
};

}  // namespace Game
