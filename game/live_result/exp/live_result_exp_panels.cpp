/*
 * Panels wait beyond the right edge and slide in when their turn comes. A group panel copies its
 * gauge template once for each model, shows the amount gained, counts it up by the boost and then
 * moves all gauges together. The item panel copies a cell for each reward and turns the cells over
 * one after another. SetData has to come first in both, since the animations work on the copies it
 * stores.
 */
#include "game/live_result/exp/live_result_exp_panels.h"

#include "engine/animation/ease.h"
#include "engine/ui/scroll_rect.h"
#include "game/app/exp_models.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/live/live_result_data.h"
#include "game/live_result/exp/live_result_exp_gauge_view.h"
#include "game/ui/card/score_icons.h"
#include "game/ui/stock/stock_icon.h"
#include "pumice/extensions/list_extensions.h"
#include "pumice/helpers/task_helper.h"

namespace Game {
namespace {

constexpr float OffScreenX = 1900;
constexpr float SlideInSeconds = 0.3f;
constexpr float GaugeAnimateSeconds = 0.5f;
constexpr float HalfFlipSeconds = 0.1f;
constexpr float FlipIntervalSeconds = 0.05f;
constexpr int ItemsPerRow = 8;

}  // namespace

REGISTER(LiveResultExpSlideInPanelBase, _scrollRect, _body);
REGISTER(LiveResultExpGroupView, _getExpText, _gaugeBase);
REGISTER(LiveResultItemCell, _background, _backgroundColors, _specialFrame, _icon, _rankIcon);
REGISTER(LiveResultItemView, _cellBase, _rowHeight);

// Only x is changed, so the body keeps the height its layout gave it, and SlideInAsync brings x
// back to 0.
void LiveResultExpSlideInPanelBase::Awake() { _body->SetAnchoredPosition({OffScreenX, _body->AnchoredPosition().y}); }

Tween LiveResultExpSlideInPanelBase::SlideInAsync() {
  // The scroll runs beside the slide for the same time; the caller gets only the body's tween to
  // wait for.
  if (_scrollRect)
    VerticallyScrollTo(_scrollRect.Lock(), this, SlideInSeconds, ScrollRectFocusType::Bottom, Ease::OutCubic);
  SoundPlayer::Play(OutgameSE::Scroll);
  return Tween::AnchoredMoveX(_body, 0, SlideInSeconds).SetEase(Ease::OutCubic);
}

Array<Ref<GameObject>> LiveResultExpGroupView::SetData(Array<Ref<ExpDiffModel>> models) {
  _models = std::move(models);
  _gauges = Array<Ref<LiveResultExpGaugeView>>::Generate(_models.Count(),
                                                         [this](int) { return InstantiateBeside(_gaugeBase); });
  _gaugeBase->SetActive(false);
  Draw(0);
  return _gauges.Select([](const auto& gauge) { return Ref<GameObject>(gauge->GetGameObject()); });
}

Task<> LiveResultExpGroupView::ShowExpAsync(int amount) {
  SetInt(_getExpText, amount);
  // Fades in the text's parent, so what stands around the number appears with it.
  return Tween::Fade(_getExpText->GetGameObject()->Parent(), 1, SlideInSeconds);
}

Task<> LiveResultExpGroupView::BoostAnimateAsync(int multiplier, int amount) {
  // The text is left as ShowExpAsync set it.
  if (multiplier < 2) return {};
  // With a multiplier of 3 and an amount of 90 the count runs from 30 to 90. The division drops
  // any remainder, so 100 starts at 33.
  return PlayRaiseDurationTimeAsync(_getExpText, amount,
                                    {.Start = amount / multiplier, .Duration = GaugeAnimateSeconds});
}

Task<> LiveResultExpGroupView::GaugeAnimateAsync() {
  co_await SlideInAsync();
  // When no model has gained anything, the gauges stay as SetData drew them, without the ticking
  // sound or the wait.
  if (!_models.Any([](const auto& model) { return model->GetExp() > 0; })) co_return;

  auto ticking = SoundPlayer::Play(OutgameSE::ValueChange);
  // Eases out: half of the time gives 0.75. A share of 1 gives exactly 1, which the gauge needs to
  // show its maximum.
  co_await SetIntervalAsync(GaugeAnimateSeconds, [this](float share) { Draw((2 - share) * share); });
  ticking.Stop();
}

void LiveResultExpGroupView::Draw(float t) {
  ZipExecute(_gauges, _models, [t](const auto& gauge, const auto& model) { gauge->SetData(model, t); });
}

Ref<LiveResultItemCell> LiveResultItemCell::Clone(ScoreRank rank, const LiveReward& reward) {
  const Ref<LiveResultItemCell> cell = InstantiateBeside(Ref(this));
  // Kept for AnimateAsync, which decides on the special frame only when the cell is turned.
  cell->_playType = reward.RewardPlayType;
  cell->_background->SetColor(_backgroundColors[ToInt(rank)]);
  cell->_rankIcon->SetUp(rank);
  cell->_icon->SetIconAsync(reward.Id).Forget();
  cell->_icon->SetNumText(reward.Num);
  return cell;
}

Task<> LiveResultItemCell::AnimateAsync() {
  co_await Tween::ScaleX(this, 0, HalfFlipSeconds);
  SoundPlayer::Play(OutgameSE::LiveResultItemOpen);
  // The swap happens while the cell has no width, so the change from back to front is not seen.
  _background->SetActive(false);
  _specialFrame->SetActive(_playType != LiveDropRewardPlayType::Solo);
  _icon->SetActive(true);
  co_await Tween::ScaleX(this, 1, HalfFlipSeconds);
}

void LiveResultItemView::SetData(const LiveResultData& data) {
  _cells = data.LiveResult->Rewards.Select([&](const Ref<LiveReward>& reward) {
    // A reward for playing together is coloured by the room's rank if there is a room score;
    // others use the player's own rank. A rehearsal overrides both with D.
    const bool isRooms = reward->RewardPlayType == LiveDropRewardPlayType::Multi && data.MultiScore;
    const ScoreRank rank = isRooms ? data.MultiScore->ScoreRank() : data.LiveModel->ScoreRank();
    return _cellBase->Clone(data.LiveStartInfo->IsRehearsal ? ScoreRank::D : rank, *reward);
  });
  _cellBase->SetActive(false);

  // The template panel already has room for one row: 8 items add no row and 9 add one. With no
  // items, -1 / 8 truncates to 0, so the panel keeps its size.
  const int furtherRows = (_cells.Count() - 1) / ItemsPerRow;
  RectTransform& panel = *GetRectTransform();
  if (furtherRows > 0) panel.SetSizeDelta(panel.SizeDelta() + Vector2(0, _rowHeight * static_cast<float>(furtherRows)));
}

Task<> LiveResultItemView::AnimateAsync() {
  co_await SlideInAsync();
  for (const auto& cell : _cells) {
    // Not awaited, so the turns overlap: a cell starts every 0.05 seconds but takes 0.2 to turn.
    // The method therefore ends before the last cell has finished.
    cell->AnimateAsync().Forget();
    co_await Delay(FlipIntervalSeconds);
  }
}

}  // namespace Game
