/*
 * Turns prize wheels to outcomes that were decided elsewhere, and shows the progress around them.
 * Each wheel first converts its hit into a share of a turn from its first segment, then hands that
 * to the base spin, which shows the button, turns the disk frame by frame and waits for a touch;
 * the derived panel then plays its own ending. The step-based wheel also fills a list of slots
 * with the effects won so far, and must be laid out before it is spun. The other two wheels check
 * the ids they are given, and end quietly without a spin when these don't fit.
 */
#include "game/gacha/result/gacha_roulettes.h"

#include <cmath>

#include "engine/async/waits.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/gacha/top/gacha_detail_popup.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/gacha_texts.h"
#include "game/ui/stock/stock_icon.h"
#include "game/ui/widgets/animation_helpers.h"
#include "pumice/input/input_block_controller.h"

namespace Game {

REGISTER(RouletteBase, _background, _disk, _diskAttention, _closeButton, _spinButton, _animation, _popupIcon,
         _popupItemName, _popupItemDescription);
REGISTER(GachaRouletteItemView, _activeObject, _stepTexts, _icon);
REGISTER(GachaRouletteItemListView, _base);
REGISTER(GachaRoulettePanel, _diskItemBase, _diskLineBase, _hitImage, _itemList);
REGISTER(GachaRandomBonusPanel, _diskImage, _rewardImage);
REGISTER(GachaTopRouletteView, _itemList, _detailButton, _rouletteConfirmButton, _panel);
REGISTER(FesGachaRouletteListCell, _nextBalloon, _nextBalloonText, _buttonImage, _buttonSprites, _rouletteName);
REGISTER(FesGachaRouletteListView);
REGISTER(GachaFixedEffectRoulettePanel, _diskImage, _rewardImage, _rouletteList, _currentRouletteName,
         _rouletteListOpenButton, _defaultButtonCover, _screenSizeButtonCover, _rouletteListOpenButtonArrow);

// The wheel.

bool RouletteBase::Spin::Step(bool& ticked) {
  // Degree runs downward from 0, so the remainder is positive. With a rate of 0.25 the target is
  // -1170 degrees: three whole turns and a quarter.
  const float remaining = Degree - TargetDegree;
  // The smallest of three limits wins. From rest the speed gains 0.5 a frame and reaches 7 after
  // 14 frames; braking takes over once less than 100 degrees are left, since 100 × 0.07 is 7. From
  // there each frame covers 7% of the rest, so the wheel nears the target without passing it.
  Speed = std::min({Speed + Acceleration, remaining * Braking, TopSpeed});
  // Truncation groups the angle into blocks of 30 degrees, so going from -28 to -35 changes 0 to
  // -1 and ticks. This has to be computed before Degree moves.
  ticked = std::trunc(Degree / TickDegrees) != std::trunc((Degree - Speed) / TickDegrees);
  Degree -= Speed;
  // Tests the distance from before this frame's move, so the last step is still applied when the
  // result is false.
  return remaining >= StopWithin;
}

// Walks from the first segment to the hit, adding half of each neighbouring pair, which is the
// distance between their centres. Weights 10, 30 and 60 with a hit on the third give 20 + 45 = 65
// of 100, a rate of 0.65. A hit on the first gives 0, and of repeated ids the first counts.
float RouletteBase::SegmentTargetRate(const Array<std::pair<int, int>>& idsAndRates, int hitId) {
  // The walk goes from centre to centre; a prize that no segment holds would take it past the last.
  if (!idsAndRates.Any([&](const auto& row) { return row.first == hitId; }))
    throw InvalidOperationError(Format("The wheel has no segment {0}", hitId));
  float total = 0;
  for (const auto& row : idsAndRates) total += static_cast<float>(row.second);
  float sum = 0;
  for (int index = 0; idsAndRates[index].first != hitId; ++index)
    sum += static_cast<float>(idsAndRates[index].second + idsAndRates[index + 1].second) / 2;
  // Weights that add up to 0 would divide by zero; the wheel then aims at its first segment.
  return total > 0 ? sum / total : 0;
}

void RouletteBase::Awake() {
  // Hiding the panel is all that closing does; WaitClosedAsync notices it and lets the waiting
  // spin end.
  AddSE(_closeButton->OnClick(), OutgameSE::Cancel).Subscribe(this, [this] { SetActive(false); });
}

Task<> RouletteBase::InitializeAsync() { co_await BindAsync(std::string(BackgroundPath), _background); }

Task<> RouletteBase::PlayNextClipAsync() { co_await _animation->PlayAsync(); }

// Checks once a frame, so the panel has to be active before this is called, or the wait ends at
// once.
Task<> RouletteBase::WaitClosedAsync() {
  while (!IsDestroyed() && IsActiveSelf()) co_await NextFrame();
}

Task<> RouletteBase::SpinAsync(float targetRate, bool isBigHit) {
  // Closing before the wheel has stopped would leave whoever waits for the spin waiting for good.
  _closeButton->SetActive(false);
  // Restores the close button however the coroutine ends, by exception too. The check is needed
  // because the panel may be destroyed during one of the waits.
  const auto closable = Disposable([this] {
    if (!IsDestroyed()) _closeButton->SetActive(true);
  });
  // The spin button shows and answers only while a spin waits for it.
  _spinButton->SetActive(true);
  // The button is visible during the opening clip but can't be pressed until that has finished.
  _spinButton->SetInteractable(false);
  co_await PlayNextClipAsync();
  _spinButton->SetInteractable(true);
  co_await _spinButton->OnClick().FirstAsync();
  _spinButton->SetInteractable(false);
  co_await TurnAsync(targetRate, isBigHit);
  // The input block of TurnAsync has been released by now, so this touch can come through. Only
  // after it does the derived panel go on to its ending.
  co_await WaitUntil(&Input::PrimaryDown);
}

Task<> RouletteBase::TurnAsync(float targetRate, bool isBigHit) {
  // Started without waiting, so that this clip runs while the loop below turns the disk.
  _animation->Play();
  SoundPlayer::Play(OutgameSE::RouletteSpinStart);
  // Held until this coroutine returns, so input stays blocked through the turn and the clip after
  // it.
  const auto block = InputBlockController::BlockWhileHeld();
  Spin spin(targetRate);
  for (bool isTurning = true; isTurning;) {
    bool ticked = false;
    isTurning = spin.Step(ticked);
    if (ticked) SoundPlayer::Play(OutgameSE::RouletteSpin);
    _disk->SetLocalEulerAngles({0, 0, spin.Degree});
    // The final angle is set without waiting another frame, so the stop sound follows at once.
    if (isTurning) co_await NextFrame();
  }
  SoundPlayer::Play(isBigHit ? OutgameSE::RouletteConfirm1 : OutgameSE::RouletteConfirm2);
  co_await PlayNextClipAsync();
}

// The lucky roulette.

Ref<GachaRouletteItemView> GachaRouletteItemView::Clone(int stepCount) {
  // The copy starts as an empty slot: labelled with its step, its content hidden until Render
  // fills it. It is activated explicitly because the list keeps the template itself inactive.
  const Ref<GachaRouletteItemView> slot = InstantiateBeside(Ref<GachaRouletteItemView>(this));
  for (const auto& text : slot->_stepTexts) text->SetText(GameText::Step.Format(stepCount));
  slot->_activeObject->SetActive(false);
  slot->SetActive(true);
  return slot;
}

void GachaRouletteItemView::Render(const Ref<GachaRouletteMaster>& master, int totalSteps) {
  _activeObject->SetActive(true);
  _icon->SetIconAsync(master, totalSteps, true).Forget();
}

Vector3 GachaRouletteItemView::ImagePosition() const { return _icon->GetTransform()->Position(); }

void GachaRouletteItemListView::Render(int totalSteps, const Array<Ref<GachaRouletteMaster>>& masters) {
  // Iterates over a copy of the children, since destroying them may change the list being walked.
  // The template is spared, as the new slots are cloned from it.
  for (const auto& child : Array<Ref<GameObject>>(GetGameObject()->Children())) {
    if (child != _base->GetGameObject()) child->Destroy();
  }
  _base->SetActive(false);
  _nextItem = nullptr;
  // The last step gets no slot. With 6 steps and 2 effects there are slots 1 to 5: the first two
  // are filled and the third becomes the next item. With 5 effects no index matches and the next
  // item stays null.
  for (int index = 0; index < totalSteps - 1; ++index) {
    const auto slot = _base->Clone(index + 1);
    if (index == masters.Count()) _nextItem = slot;
    if (index < masters.Count()) slot->Render(masters[index], totalSteps);
  }
}

int GachaRoulettePanel::TotalSteps(const Ref<GachaMaster>& gacha) {
  return gacha->GetDraws().Sum([](const Ref<GachaDrawMaster>& draw) { return draw->DrawLimit; });
}

// Slots are equally wide here, so the position is index over count: the second of four prizes
// gives 0.25, matching the 90 degrees at which Show places it. Holds runs first, which also rules
// out an empty list and a division by zero.
float GachaRoulettePanel::TargetRate(const Array<Ref<GachaRouletteMaster>>& targets,
                                     const Ref<GachaRouletteMaster>& hit) {
  if (!Holds(targets, hit)) throw InvalidOperationError(Format("The wheel holds no prize {0}", hit->Id));
  const int index = targets.FindIndex([&](const Ref<GachaRouletteMaster>& target) { return target->Id == hit->Id; });
  return static_cast<float>(index) / static_cast<float>(targets.Count());
}

bool GachaRoulettePanel::Holds(const Array<Ref<GachaRouletteMaster>>& targets, const Ref<GachaRouletteMaster>& hit) {
  return hit && targets.Any([&](const Ref<GachaRouletteMaster>& target) { return target->Id == hit->Id; });
}

void GachaRoulettePanel::Show(const Ref<GachaDrawMaster>& nextStep, int totalSteps,
                              const Array<Ref<GachaRouletteMaster>>& roulettes) {
  _diskAttention->SetText(GameText::GachaRouletteAttention.Format(totalSteps));
  // Clears the prizes and the rotation of an earlier showing, so that slot 0 starts under the
  // pointer, where the turn also begins.
  _disk->GetGameObject()->DestroyChildren();
  _disk->SetLocalEulerAngles({0, 0, 0});
  // Slot k at k turns of 1/n, its divider half a slot further on. A wheel without prizes stays empty.
  const auto targets = nextStep->RouletteTargets();
  // With four prizes half a slot is 45 degrees: prizes land at 0, 90, 180 and 270, dividers at 45,
  // 135, 225 and 315.
  const float half = targets.IsEmpty() ? 0 : 180.0f / static_cast<float>(targets.Count());
  float angle = 0;
  for (const auto& target : targets) {
    const auto item = Instantiate(_diskItemBase, ObjectRef(_disk));
    item->GetTransform()->SetLocalEulerAngles({0, 0, angle});
    angle += half;
    item->SetActive(true);
    item->GetComponentInChildren<StockIcon>(true)->SetIconAsync(target, totalSteps, true).Forget();
    const auto line = Instantiate(_diskLineBase, ObjectRef(_disk));
    line->GetTransform()->SetLocalEulerAngles({0, 0, angle});
    angle += half;
    line->SetActive(true);
  }
  _itemList->Render(totalSteps, roulettes);
  // Shown alone, the wheel only tells what the next step may win; a spin brings its button back.
  _spinButton->SetActive(false);
  SetActive(true);
}

// Show has to run first with the same step: it lays out the disk, activates the panel and picks
// the slot for the new prize. The effects passed to it must not yet include this hit, or the prize
// would fly to the slot after its own. The hit must not be null, as its texts are read before the
// wheel is checked for it.
Task<> GachaRoulettePanel::SpinAsync(Ref<GachaDrawMaster> step, int totalSteps, Ref<GachaRouletteMaster> hitRoulette) {
  const Ref<RawImage> hitImage = _hitImage;
  // The path and image are parameters, not captures, so they live in the coroutine's own frame and
  // outlast this temporary lambda.
  [](std::string path, Ref<RawImage> image) -> Task<> {
    co_await BindAsync(path, image, {}, true);
    image->SetNativeSize();
  }(Format("ondemand/gacha/roulette/hit_{0}.png", totalSteps), hitImage)
                                                   .Forget();
  _popupIcon->SetIconAsync(hitRoulette, totalSteps, false).Forget();
  _popupItemName->SetText(GameText::GachaRouletteGet.Format(hitRoulette->GetName()));
  _popupItemDescription->SetText(hitRoulette->GetDescription(totalSteps));
  const float targetRate = TargetRate(step->RouletteTargets(), hitRoulette);

  co_await RouletteBase::SpinAsync(targetRate, !hitRoulette->IsStock());
  SoundPlayer::Play(hitRoulette->IsStock() ? OutgameSE::RouletteBonusConfirm2 : OutgameSE::RouletteBonusConfirm1);
  // The prize flies to its step's slot; with every slot filled it has none to go to.
  const Ref<GachaRouletteItemView> slot = _itemList->NextItem();
  if (slot) Tween::Move(_popupIcon, slot->ImagePosition(), MoveToSlotSeconds);
  co_await PlayNextClipAsync();
  // Filled only after the clip, during which the icon is flying, so the effect doesn't appear in
  // the list ahead of it.
  if (slot) slot->Render(hitRoulette, totalSteps);
  co_await WaitClosedAsync();
}

// The random bonus.

std::string GachaRandomBonusPanel::DiskPath(int randomStockId) {
  return Format("ondemand/gacha/roulette/disk_{0}.png", randomStockId);
}

std::string GachaRandomBonusPanel::RewardPath(int randomStockId) {
  return Format("ondemand/gacha/roulette/reward_{0}.png", randomStockId);
}

Array<Ref<RandomStockMaster>> GachaRandomBonusPanel::Rows(int randomStockId) {
  return RandomStockMaster::GetList().Where(
      [&](const Ref<RandomStockMaster>& row) { return row->OriginalStockId == randomStockId; });
}

// The hit's own row is counted too, so 1 means no other segment gives the same stock in the same
// amount. Three segments with an equal prize count 3 and get the ordinary sound.
bool GachaRandomBonusPanel::IsBigHit(const Array<Ref<RandomStockMaster>>& rows, const RandomStockMaster& hit) {
  return rows.Count([&](const Ref<RandomStockMaster>& row) {
           return row->StockId == hit.StockId && row->Amount == hit.Amount;
         }) == 1;
}

Ref<RandomStockMaster> GachaRandomBonusPanel::HitOnWheel(int randomStockId, int hitId) {
  const auto hit = RandomStockMaster::GetOrDefault(hitId);
  if (!hit || hit->OriginalStockId != randomStockId || !StockMaster::GetOrDefault(hit->StockId)) return nullptr;
  return hit;
}

Task<> GachaRandomBonusPanel::SpinAsync(int randomStockId, int hitId) {
  // A hit that the master data does not know, or that another wheel holds, as only a damaged answer names, has
  // nothing to turn to; what was won is in the answer's inventory all the same.
  const auto hit = HitOnWheel(randomStockId, hitId);
  // Leaves before the panel is activated, so nothing flashes up. Past this point the stock lookup
  // and the segment search can rely on the hit.
  if (!hit) co_return;
  const auto stock = StockMaster::Get(hit->StockId);
  _diskAttention->SetText(GameText::GachaRandomBonusAttention);
  SetActive(true);
  BindAsync(DiskPath(randomStockId), _diskImage).Forget();
  BindAsync(RewardPath(randomStockId), _rewardImage).Forget();
  _popupIcon->SetIconAsync(hit->StockId, false, RewardCategory::Stock).Forget();
  _popupIcon->SetNumText(hit->Amount);
  _popupItemName->SetText(GameText::GachaRouletteGet.Format(Format("{0}×{1}", stock->Name, hit->Amount)));
  _popupItemDescription->SetText(GameText::GachaRandomBonusDescription);
  const auto rows = Rows(randomStockId);
  // Segments are matched by row id and not by stock, so the wheel stops at the very row that was
  // hit even when another offers the same prize.
  const float targetRate = SegmentTargetRate(
      rows.Select([](const Ref<RandomStockMaster>& row) { return std::pair(row->Id, row->Rate); }), hitId);

  co_await RouletteBase::SpinAsync(targetRate, IsBigHit(rows, *hit));
  co_await PlayNextClipAsync();
  co_await WaitClosedAsync();
}

// The gacha top's view.

Ref<GachaDrawMaster> GachaTopRouletteView::NextStep(const Array<Ref<GachaDrawMaster>>& steps, int prizeCount) {
  // Subtracts each step's draws until the prizes no longer cover one. With limits 1, 1 and 3, two
  // prizes leave 1, 0, then -3, so the third step is next; five prizes leave 0 at the end and give
  // none.
  int left = prizeCount;
  for (const auto& step : steps) {
    left -= step->DrawLimit;
    if (left < 0) return step;
  }
  return nullptr;
}

Task<> GachaTopRouletteView::RenderAsync(Array<Ref<GachaDrawMaster>> steps, Array<int> rouletteIds) {
  const bool hasRoulette = steps.Any([](const Ref<GachaDrawMaster>& step) { return !step->RouletteTargets().IsEmpty(); });
  SetActive(hasRoulette);
  // Without a wheel in any step the view is hidden and its stored steps and effects stay
  // untouched. Going on also means that the steps aren't empty, which the detail button relies on.
  if (!hasRoulette) co_return;
  co_await _panel->InitializeAsync();
  _steps = steps;
  _totalSteps = steps.Sum([](const Ref<GachaDrawMaster>& step) { return step->DrawLimit; });
  _roulettes = rouletteIds.Select([](int id) { return GachaRouletteMaster::Get(id); });
  _itemList->Render(_totalSteps, _roulettes);
}

void GachaTopRouletteView::Awake() {
  AddSE(_detailButton->OnClick(), OutgameSE::OK).Subscribe(this, [this] {
    return ShowPopupAsync<GachaDetailPopup>(_steps.First()->Gacha(), _roulettes);
  });
  AddSE(_rouletteConfirmButton->OnClick(), OutgameSE::OK).Subscribe(this, [this] {
    // Once the prizes have used up every step there is no next wheel, and the panel isn't opened.
    if (const auto step = NextStep(_steps, _roulettes.Count())) _panel->Show(step, _totalSteps, _roulettes);
  });
}

// The festival roulette.

Array<Ref<FesGachaRouletteModel>> GachaFixedEffectRoulettePanel::Models(const Ref<GachaMaster>& gachaMaster,
                                                                        int gaugeAmount) {
  const auto triggers = FesGachaBuffTriggerMaster::GetTriggers(gachaMaster);
  if (triggers.IsEmpty()) return {};
  const auto gain = FesGachaPointGainMaster::GetList().FirstOrDefault(
      [&](const Ref<FesGachaPointGainMaster>& row) { return row->TargetDraws()->Gacha()->Id == gachaMaster->Id; });
  // The first trigger stands in for both roles when no gain row or no matching amount is found, so
  // a non-empty result has a current item.
  Ref<FesGachaBuffTriggerMaster> current = triggers.First();
  Ref<FesGachaBuffTriggerMaster> nextSpecial = triggers.First();
  if (gain) {
    // The gauge is judged as it will stand after the next gain. With gauge 20, gain 20 and
    // triggers at 10, 30 and 50, nothing equals 40, so the first is current and 50 is the next
    // special.
    const int after = gaugeAmount + gain->GainAmount;
    if (const auto found = triggers.FirstOrDefault([&](const auto& trigger) { return trigger->TriggerAmount == after; }))
      current = found;
    if (const auto found = triggers.FirstOrDefault([&](const auto& trigger) { return trigger->TriggerAmount >= after; }))
      nextSpecial = found;
  }
  return triggers.Select([&](const Ref<FesGachaBuffTriggerMaster>& trigger) {
    const auto model = New<FesGachaRouletteModel>();
    model->TriggerMaster = trigger;
    model->IsCurrent = trigger->Id == current->Id;
    model->IsNextSpecial = trigger->Id == nextSpecial->Id;
    // Counted from the present gauge, not from the one after the gain: 50 - 20 = 30 in the example
    // above. It is negative for triggers already passed.
    model->remainingGaugeValue = trigger->TriggerAmount - gaugeAmount;
    return model;
  });
}

float GachaFixedEffectRoulettePanel::TargetRate(const Ref<FesGachaBuffTriggerMaster>& trigger, int hitId) {
  return SegmentTargetRate(trigger->Lotteries().Select([](const Ref<FesGachaBuffLotteryMaster>& lottery) {
    return std::pair(lottery->Id, lottery->Rate);
  }),
                           hitId);
}

void GachaFixedEffectRoulettePanel::UpdateView(const Ref<FesGachaBuffTriggerMaster>& triggerMaster) {
  BindAsync(triggerMaster->GetDiskTextureAsync(), _diskImage).Forget();
  BindAsync(triggerMaster->GetRewardsTextureAsync(), _rewardImage).Forget();
  _currentRouletteName->SetText(std::string(triggerMaster->Name));
}

Ref<FesGachaBuffLotteryMaster> GachaFixedEffectRoulettePanel::HitOnWheel(int triggerId, int hitId) {
  const auto trigger = FesGachaBuffTriggerMaster::GetOrDefault(triggerId);
  if (!trigger) return nullptr;
  return trigger->Lotteries().FirstOrDefault(
      [&](const Ref<FesGachaBuffLotteryMaster>& lottery) { return lottery->Id == hitId; });
}

Task<> GachaFixedEffectRoulettePanel::SpinAsync(int triggerId, int hitId) {
  // A roulette or a prize off it, as only a damaged answer names, is not turned to; the draw goes on to its cards.
  const auto hit = HitOnWheel(triggerId, hitId);
  // Returns with the panel still inactive, and guarantees that the trigger exists and its
  // lotteries include the id.
  if (!hit) co_return;
  const auto trigger = FesGachaBuffTriggerMaster::Get(triggerId);
  BindAsync(trigger->GetDiskTextureAsync(), _diskImage).Forget();
  BindAsync(trigger->GetRewardsTextureAsync(), _rewardImage).Forget();
  SetActive(true);
  _popupIcon->SetIconAsync(hit).Forget();
  _popupItemName->SetText(GameText::GachaRouletteGet.Format(std::string(hit->Name)));
  _popupItemDescription->SetText(GameText::FesGachaRouletteBonusAttention);
  const float targetRate = TargetRate(trigger, hitId);

  co_await RouletteBase::SpinAsync(targetRate, hit->HasPrizeEffect);
  co_await PlayNextClipAsync();
  // Unlike the other wheels this one hides itself after its last clip and doesn't wait for the
  // close button.
  SetActive(false);
}

// Has to run before ShowConfirmation, which writes to the context created here, and just once,
// since each call subscribes to the buttons again.
void GachaFixedEffectRoulettePanel::InitializeConfirmation() {
  _context = New<FesGachaRouletteListContext>();
  _rouletteList->Initialize(_context);
  AddSE(_rouletteList->OnSelected(), OutgameSE::OK).Subscribe(this, [this](const Ref<FesGachaRouletteModel>& item) {
    UpdateView(item->TriggerMaster);
    // Set before the views are updated, because the cells read it from the shared context to
    // decide which of them is highlighted.
    _context->PresentedTrigger = item->TriggerMaster;
    _rouletteList->UpdateViews();
    SetListOpen(false);
  });
  AddSE(_rouletteListOpenButton->OnClick(), OutgameSE::OK).Subscribe(this, [this] {
    SetListOpen(!_rouletteList->IsActiveInHierarchy());
  });
  SetListOpen(false);
}

// Keeps the list, the arrow and the two covers in step; the arrow is flipped by the sign of its
// vertical scale. Opening or closing the list any other way would leave them disagreeing.
void GachaFixedEffectRoulettePanel::SetListOpen(bool isOpen) {
  SetActiveFromParent(_rouletteList, isOpen);
  _rouletteListOpenButtonArrow->SetLocalScale({1, isOpen ? 1.0f : -1.0f, 1});
  _defaultButtonCover->SetActive(!isOpen);
  _screenSizeButtonCover->SetActive(isOpen);
}

void GachaFixedEffectRoulettePanel::ShowConfirmation(const Ref<GachaMaster>& gachaMaster, int gaugeAmount) {
  const auto models = Models(gachaMaster, gaugeAmount);
  // A gacha without triggers leaves the panel as it was.
  if (models.IsEmpty()) return;
  const auto current = models.First([](const Ref<FesGachaRouletteModel>& model) { return model->IsCurrent; });
  // Has to precede SetList, so that the cells find the current roulette already marked as
  // presented.
  _context->PresentedTrigger = current->TriggerMaster;
  UpdateView(current->TriggerMaster);
  _rouletteList->SetList(models, 0);
  // Nothing turns here: the wheel only shows what the next draw brings.
  _spinButton->SetActive(false);
  SetActive(true);
}

void FesGachaRouletteListCell::UpdateData(const Ref<FesGachaRouletteModel>& data) {
  const auto presented = Context()->PresentedTrigger;
  const bool isPresented = presented && presented->Id == data->TriggerMaster->Id;
  // Index 0 is the ordinary look and index 1 the presented one, for both names and sprites. Both
  // name objects are set each time, so a cell can be updated again after the choice changes.
  _rouletteName[0]->SetActive(!isPresented);
  _rouletteName[1]->SetActive(isPresented);
  _rouletteName[isPresented ? 1 : 0]->SetText(std::string(data->TriggerMaster->Name));
  _nextBalloon->SetActive(data->IsCurrent || data->IsNextSpecial);
  // Current wins when one trigger holds both roles. That also keeps negative remainders out of the
  // balloon: a next special that isn't current lies at or beyond the gauge after the gain.
  _nextBalloonText->SetText(data->IsCurrent ? GameText::FesGachaNextRouletteBalloon.ToString()
                                            : GameText::FesGachaNextSpecialRouletteBalloon.Format(data->remainingGaugeValue));
  _buttonImage->SetSprite(_buttonSprites[isPresented ? 1 : 0]);
}

}  // namespace Game
