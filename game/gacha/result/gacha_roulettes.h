#pragma once

#include <utility>

#include "game/masters/gacha/fes_gacha_masters.h"
#include "game/masters/gacha/gacha_table_masters.h"
#include "game/prelude.h"
#include "game/ui/list/selectable_list.h"
#include "pumice/scene/module_base.h"

namespace Game {

class AnimationSequencer;
class StockIcon;

/// A prize wheel. It never chooses: it is told the prize, and turns until that lies under the pointer at angle 0.
class RouletteBase : public Component {
  COMPONENT(RouletteBase, Component);
  MARKS(ShownAsScreen{});

 public:
  static constexpr char BackgroundPath[] = "ondemand/gacha/roulette/LuckyRoulette_Bg.jpg";
  static constexpr float WholeTurns = 3;
  static constexpr float TickDegrees = 30;

  /// One spin's turn, frame by frame, in degrees a frame: it speeds up to a top speed, then slows to a share of what
  /// is left, never passing the prize.
  struct Spin {
    static constexpr float Acceleration = 0.5f;
    static constexpr float Braking = 0.07f;
    static constexpr float TopSpeed = 7;
    static constexpr float StopWithin = 0.01f;

    explicit Spin(float targetRate) : TargetDegree((targetRate + WholeTurns) * -360) {}
    /// One frame: false once the wheel has stopped; `ticked` says whether it passed a tick mark.
    bool Step(bool& ticked);

    float Degree = 0;
    float TargetDegree = 0;
    float Speed = 0;
  };

  /// Where the centre of segment `hitId` lies, as a share of a turn from the centre of the first, on a wheel whose
  /// segments are as wide as their weights. Fails for an id that none of them has.
  static float SegmentTargetRate(const Array<std::pair<int, int>>& idsAndRates, int hitId);

  Task<> InitializeAsync();
  /// Turns to `targetRate` of a turn beyond the whole ones, and ends at the player's next touch.
  Task<> SpinAsync(float targetRate, bool isBigHit);

 protected:
  void Awake() override;
  /// Until the close button has hidden the panel, or the panel has gone.
  Task<> WaitClosedAsync();
  /// Plays the next clip, and waits for it while the panel stands.
  Task<> PlayNextClipAsync();

  Ref<RawImage> _background;
  Ref<RectTransform> _disk;
  Ref<Text> _diskAttention;
  Ref<Button> _closeButton;
  Ref<Button> _spinButton;
  Ref<AnimationSequencer> _animation;
  Ref<StockIcon> _popupIcon;
  Ref<Text> _popupItemName;
  Ref<Text> _popupItemDescription;

 private:
  Task<> TurnAsync(float targetRate, bool isBigHit);
};

/// One step's slot in the list of the effects collected for the gacha's last step.
class GachaRouletteItemView : public Component {
  COMPONENT(GachaRouletteItemView, Component);

 public:
  Ref<GachaRouletteItemView> Clone(int stepCount);
  void Render(const Ref<GachaRouletteMaster>& master, int totalSteps);
  Vector3 ImagePosition() const;

 private:
  Ref<GameObject> _activeObject;
  Array<Ref<Text>> _stepTexts;
  Ref<StockIcon> _icon;
};

class GachaRouletteItemListView : public Component {
  COMPONENT(GachaRouletteItemListView, Component);

 public:
  /// Slots for steps 1 to `totalSteps` − 1; the effects won so far fill the first, and the next empty one waits.
  void Render(int totalSteps, const Array<Ref<GachaRouletteMaster>>& masters);
  /// None when every slot is filled.
  const Ref<GachaRouletteItemView>& NextItem() const { return _nextItem; }

 private:
  Ref<GachaRouletteItemView> _base;
  Ref<GachaRouletteItemView> _nextItem;
};

/// The lucky roulette of a gacha drawn in steps: each step but the last wins one effect for the last.
class GachaRoulettePanel : public RouletteBase {
  COMPONENT(GachaRoulettePanel, RouletteBase);

 public:
  static constexpr float MoveToSlotSeconds = 0.5f;

  /// The sum of the steps' limits: the step whose draw uses the effects.
  static int TotalSteps(const Ref<GachaMaster>& gacha);
  /// Whether `targets`, a step's wheel, holds `hit`.
  static bool Holds(const Array<Ref<GachaRouletteMaster>>& targets, const Ref<GachaRouletteMaster>& hit);
  /// The share of a turn at which the prize sits; fails for a prize the wheel does not hold.
  static float TargetRate(const Array<Ref<GachaRouletteMaster>>& targets, const Ref<GachaRouletteMaster>& hit);

  /// The wheel of `nextStep`'s prizes, and the effects won in the steps before; it does not turn.
  void Show(const Ref<GachaDrawMaster>& nextStep, int totalSteps, const Array<Ref<GachaRouletteMaster>>& roulettes);
  /// Ends when the player has closed the panel.
  Task<> SpinAsync(Ref<GachaDrawMaster> step, int totalSteps, Ref<GachaRouletteMaster> hitRoulette);

 private:
  Ref<GameObject> _diskItemBase;
  Ref<GameObject> _diskLineBase;
  Ref<RawImage> _hitImage;
  Ref<GachaRouletteItemListView> _itemList;
};

/// The wheel of a random stock's outcomes, each segment as wide as its weight.
class GachaRandomBonusPanel : public RouletteBase {
  COMPONENT(GachaRandomBonusPanel, RouletteBase);

 public:
  static std::string DiskPath(int randomStockId);
  static std::string RewardPath(int randomStockId);
  /// The outcomes of a random stock, in wheel order.
  static Array<Ref<RandomStockMaster>> Rows(int randomStockId);
  /// An outcome that only one segment offers.
  static bool IsBigHit(const Array<Ref<RandomStockMaster>>& rows, const RandomStockMaster& hit);
  /// The outcome `hitId` when the wheel of `randomStockId` holds it and its stock is known; none otherwise.
  static Ref<RandomStockMaster> HitOnWheel(int randomStockId, int hitId);

  /// Ends when the player has closed the panel.
  Task<> SpinAsync(int randomStockId, int hitId);

 private:
  Ref<RawImage> _diskImage;
  Ref<RawImage> _rewardImage;
};

/// The gacha top's view of the effects collected so far, with the wheel of the next step on request.
class GachaTopRouletteView : public Component {
  COMPONENT(GachaTopRouletteView, Component);

 public:
  /// The step whose wheel comes next: the first whose draws the prizes won have not used up; none when all are.
  static Ref<GachaDrawMaster> NextStep(const Array<Ref<GachaDrawMaster>>& steps, int prizeCount);

  Task<> RenderAsync(Array<Ref<GachaDrawMaster>> steps, Array<int> rouletteIds);

 private:
  void Awake() override;

  Ref<GachaRouletteItemListView> _itemList;
  Ref<Button> _detailButton;
  Ref<Button> _rouletteConfirmButton;
  Ref<GachaRoulettePanel> _panel;
  Array<Ref<GachaDrawMaster>> _steps;
  Array<Ref<GachaRouletteMaster>> _roulettes;
  int _totalSteps = 0;
};

struct FesGachaRouletteListContext : RefCounted {
  Ref<FesGachaBuffTriggerMaster> PresentedTrigger;
};

/// One roulette of a festival gacha, as its list shows it.
struct FesGachaRouletteModel : RefCounted {
  Ref<FesGachaBuffTriggerMaster> TriggerMaster;
  bool IsCurrent = false;      ///< The one that the next multi-draw fires.
  bool IsNextSpecial = false;  ///< The first that the gauge has not passed after the next multi-draw.
  int remainingGaugeValue = 0;
};

class FesGachaRouletteListCell
    : public SelectableListItemViewBase<Ref<FesGachaRouletteModel>, Ref<FesGachaRouletteListContext>> {
  COMPONENT(FesGachaRouletteListCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<FesGachaRouletteModel>& data) override;

 private:
  Ref<GameObject> _nextBalloon;
  Ref<Text> _nextBalloonText;
  Ref<Image> _buttonImage;
  Array<Ref<Sprite>> _buttonSprites;
  Array<Ref<Text>> _rouletteName;
};

class FesGachaRouletteListView
    : public SelectableVerticalGridListManager<FesGachaRouletteListCell, Ref<FesGachaRouletteModel>,
                                               Ref<FesGachaRouletteListContext>> {
  COMPONENT(FesGachaRouletteListView, SelectableVerticalGridListManager);
};

/// A festival gacha's roulette: spun before a draw's cards for the prize the draw won, or shown on the gacha top as
/// the roulette that the next draw fires, beside the list of them all.
class GachaFixedEffectRoulettePanel : public RouletteBase {
  COMPONENT(GachaFixedEffectRoulettePanel, RouletteBase);

 public:
  /// The list's items for a gauge: the roulette the next multi-draw fires, and the next one ahead.
  static Array<Ref<FesGachaRouletteModel>> Models(const Ref<GachaMaster>& gachaMaster, int gaugeAmount);
  static float TargetRate(const Ref<FesGachaBuffTriggerMaster>& trigger, int hitId);
  /// The prize `hitId` when the known roulette `triggerId` holds it; none otherwise.
  static Ref<FesGachaBuffLotteryMaster> HitOnWheel(int triggerId, int hitId);

  /// Ends once the prize has been shown, with the panel hidden again.
  Task<> SpinAsync(int triggerId, int hitId);
  void InitializeConfirmation();
  void ShowConfirmation(const Ref<GachaMaster>& gachaMaster, int gaugeAmount);

 private:
  void UpdateView(const Ref<FesGachaBuffTriggerMaster>& triggerMaster);
  void SetListOpen(bool isOpen);

  Ref<RawImage> _diskImage;
  Ref<RawImage> _rewardImage;
  Ref<FesGachaRouletteListView> _rouletteList;
  Ref<Text> _currentRouletteName;
  Ref<Button> _rouletteListOpenButton;
  Ref<Image> _defaultButtonCover;
  Ref<Image> _screenSizeButtonCover;
  Ref<RectTransform> _rouletteListOpenButtonArrow;
  Ref<FesGachaRouletteListContext> _context;
};

}  // namespace Game
