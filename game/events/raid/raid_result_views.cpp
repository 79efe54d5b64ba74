/*
 * Plays the result of a raid live in two phases: InitializeAsync sets the gauges to their values
 * from before the live, and AnimateAsync, which needs it finished, counts them to the values after
 * it. The base view handles the boss's HP and the bonus popups. The special and local point views
 * await the base in both phases before their own counting, because they use the masters and the
 * record that it stores. Gains run through the shared PopGainAsync, which sets the end value
 * itself, so a skip changes how long the result plays but not what it ends on.
 */
#include "game/events/raid/raid_result_views.h"

#include "engine/animation/tween.h"
#include "engine/core/format.h"
#include "engine/render/particle_system.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/events/raid/raid_local_points.h"
#include "game/events/raid/raid_special_gauge.h"
#include "game/live/live_result_data.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/raid_bonus_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_raid_texts.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/reward/reward_list_popup.h"
#include "game/ui/widgets/gauge.h"

namespace Game {

REGISTER(RaidResultViewBase, _hpGauge, _bossNameImage, _bossImage, _bossNoText, _hpRateText, _hpText, _damageText,
         _damageTextBack, _particle);
REGISTER(RaidResultNormalView, _totalDefeatCount);
REGISTER(RaidResultSpecialView, _raidSpecialGauge, _currentPointText, _canChallengeNoticeObject, _pointText,
         _pointTextBack, _pointParticle, _gaugeMainImage, _specialGaugeImage, _specialRaidGaugePointText,
         _specialRaidAvailableText);
REGISTER(RaidResultLocalPointView, _localPointGauge, _currentPointText, _pointText, _pointTextBack, _rewardNameText,
         _pointParticle, _remainingPointsNextRewardText, _receivedObject, _rewardIcon);

namespace {

/// How long a gain counts.
constexpr float CountSeconds = 1.0f;
const Color Magenta{1, 0, 1, 1};

/// How far above its target a gain rises.
constexpr float RiseAbove = 50;

void ShakeNotice(const Ref<Object>& target) { Tween::ShakeScale(target, 0.3f, 0.3f); }

}  // namespace

// The range is half open, so that a bonus is paid by one fight only. With 400 HP left after 200
// damage, bonuses at 400 and 599 count, while one at 600 does not, as the boss already stood there
// before the live. A damage of 0 makes the range empty.
Array<Ref<RaidBossHpBonusMaster>> RaidResultViewBase::CrossedBonuses(const RaidBossInfo& boss, std::int64_t damage) {
  return RaidBossHpBonusMaster::Where([&](const auto& row) {
    return row->AggregationId == boss.BossId && boss.Hp <= row->Hp && row->Hp < boss.Hp + damage;
  });
}

Task<> RaidResultViewBase::InitializeAsync(Ref<EventMaster> master, Ref<EventRaidData> record,
                                           Ref<LiveResultData> result) {
  _master = master;
  _raidData = record;
  _resultData = result;
  _bossInfo = record->TargetBossInfo;
  _bossMaster = _bossInfo->Master();
  _hpGauge->Initialize(_bossInfo);
  co_await BindAsync(_bossMaster->GetNameTextureAsync(), _bossNameImage);
  _bossNoText->SetText(GameText::RaidBossNoWithFormat.Format(_bossInfo->Number));
  co_await BindAsync(_bossMaster->GetResultTextureAsync(), _bossImage);
  // The record's boss already carries the HP from after the live, so the HP from before it is
  // worked back from the damage.
  _endHp = _bossInfo->CurrentHp();
  _startHp = _bossInfo->CalcStartHp(record->Damage);
  _damageText->SetText(std::to_string(record->Damage));
  // SetData reads _bossMaster and can run only once that is set. This is the HP from which
  // AnimateAsync starts.
  SetData(_startHp);
}

void RaidResultViewBase::SetData(std::int64_t hp) {
  // The rate and the percents work on a float, while the text below prints the full 64-bit number.
  const auto current = static_cast<float>(hp);
  _hpGauge->SetFillAmount(_bossMaster->GetHpRate(current));
  _hpText->SetText(Format("{0:#,0} / {1:#,0}", hp, _bossMaster->Hp));
  _hpRateText->SetText(GameText::RaidBossHpRemaining.Format(_bossMaster->GetHpPercentageString(current)));
}

Task<> RaidResultViewBase::AnimateAsync() {
  // PopGainAsync goes through _skip by itself; DamageAsync does not, so it is wrapped at its call.
  if (_bossMaster->IsIncreaseHpMode()) {
    co_await PopGainAsync({_damageText, _damageTextBack, _particle}, _bossImage, _raidData->Damage, _startHp, _endHp,
                          [this](std::int64_t hp) { SetData(hp); });
    ShakeNotice(_bossImage);
    SoundPlayer::Play(OutgameSE::RaidResultPoint);
  } else {
    co_await _skip.Step(DamageAsync());
  }
  // A skip can end the step before DamageAsync reaches its own SetData, so the final HP is set
  // here in either case.
  SetData(_endHp);
  // The popups are awaited one after another and outside _skip, so skipping the animation does not
  // drop them.
  for (const auto& line : CrossedBonuses(*_bossInfo, _raidData->Damage)) {
    const auto rewards = RaidBossHpBonusDetailMaster::Where([&](const auto& row) {
                           return row->BonusId == line->Id;
                         }).Select([](const Ref<RaidBossHpBonusDetailMaster>& row) { return row->ToReward(); });
    co_await RewardListPopup::ShowAsync(_bossInfo->Name(), GameText::RaidBossBonusMessage.Format(line->Name), rewards);
  }
}

// A copy of the damage swells, flies into the boss and knocks its HP down; the number stays under its label.
Task<> RaidResultViewBase::DamageAsync() {
  _damageTextBack->SetText(std::to_string(_raidData->Damage));
  // A fade of zero length, completed on the spot, sets the alpha at once; the copy has to be
  // visible before it swells.
  Tween::Fade(_damageTextBack, 1, 0).Complete();
  SoundPlayer::Play(OutgameSE::RaidResultPoint);
  // Not awaited, so the tint runs beside the scale below, which takes the same 0.5 seconds.
  Tween::Tint(_damageTextBack, Magenta, 0.5f);
  co_await Tween::Scale(_damageTextBack, 2, 0.5f);
  co_await Tween::Move(_damageTextBack, _bossImage->GetTransform()->Position(), 0.2f);
  // The HP drops when the copy hits the boss: 0.5 seconds of swelling plus 0.2 of flight.
  SetData(_endHp);
  SoundPlayer::Play(OutgameSE::RaidResultAttack);
  // The copy bursts and fades in 0.2 seconds beside the shake; awaiting the shake's 0.3 seconds
  // covers both.
  Tween::Scale(_damageTextBack, 4, 0.2f);
  Tween::Fade(_damageTextBack, 0, 0.2f);
  co_await Tween::ShakePosition(_bossImage, 50, 0.3f, {.Vibrato = 100});
}

// Runs on after a skip, and stops at its next wait then.
Task<> RaidResultViewBase::RiseAsync(Ref<Text> number, Ref<Text> glow, float height, std::int64_t gain,
                                     std::int64_t from, std::int64_t to, std::function<void(std::int64_t)> apply) {
  // Only y is replaced, in world space, so each text rises straight up from where it stands.
  const auto rise = [height](const Ref<Text>& text) {
    Vector3 place = text->GetTransform()->Position();
    place.y = height;
    Tween::Move(text, place, CountSeconds);
  };
  // The loops are fitted to CountSeconds: 10 times 0.1 seconds here and 5 times 0.2 for the number
  // below. A new CountSeconds needs new loop counts.
  Tween::Scale(glow, 1.8f, 0.1f).SetEase(Ease::InCubic).SetLoops(10);
  Tween::Fade(glow, 0, 0.1f).SetEase(Ease::InCubic).SetLoops(10);
  Tween::Scale(number, 1.2f, 0.2f).SetEase(Ease::InOutCubic).SetLoops(5, LoopType::Yoyo);
  Tween::Tint(number, Magenta, CountSeconds);
  rise(number);
  rise(glow);
  // The gain drains while the total fills: for a gain of 30 on 120, this goes from 30 to 0 as the
  // count below goes from 120 to 150. It belongs to the number, so killing the number's tweens
  // ends it.
  Tween::Count(number, gain, 0, CountSeconds, [number, glow](std::int64_t shown) {
    number->SetText(std::to_string(shown));
    glow->SetText(std::to_string(shown));
  });
  // Awaiting this one count covers the others, as all of them last CountSeconds.
  co_await Tween::Count(this, from, to, CountSeconds, apply);
  // After a skip PopGainAsync shows the number again, and a late fade from here would hide it.
  if (!_skip.IsPressed()) co_await Tween::Fade(number, 0, 0.1f);
}

Task<> RaidResultViewBase::PopGainAsync(GainTexts texts, Ref<Component> target, std::int64_t gain, std::int64_t from,
                                        std::int64_t to, std::function<void(std::int64_t)> apply) {
  const Ref<Text> number = texts.Number;
  const Ref<Text> glow = texts.Glow;
  // Places and colour are read before any tween touches them, since they are put back at the end.
  // Two pops on the same texts must therefore not overlap: the second would store a place in
  // mid-flight.
  const Vector3 numberPlace = number->GetTransform()->LocalPosition();
  const Vector3 glowPlace = glow->GetTransform()->LocalPosition();
  const Color numberColor = number->GetColor();
  number->SetText(std::to_string(gain));
  glow->SetText(std::to_string(gain));
  Tween::Fade(number, 1, 0).Complete();
  Tween::Fade(glow, 1, 0).Complete();
  texts.Particle->SetActive(true);
  texts.Particle->Play();
  const auto sound = SoundPlayer::Play(OutgameSE::ValueChange);

  co_await _skip.Step(RiseAsync(number, glow, target->GetTransform()->Position().y + RiseAbove, gain, from, to, apply));

  // Skipped or not, the pop ends here: the total at its end, and the number back in its place.
  for (const auto& text : {number, glow}) Tween::KillAll(text);
  // The total's count belongs to this view and not to the texts. It has to be killed before the
  // last apply, or after a skip it could go on and overwrite the end value with a lower one.
  Tween::KillAll(this);
  texts.Particle->Stop();
  sound.Stop();
  apply(to);
  number->GetTransform()->SetLocalPosition(numberPlace);
  glow->GetTransform()->SetLocalPosition(glowPlace);
  number->GetTransform()->SetLocalScale(Vector3{1, 1, 1});
  glow->GetTransform()->SetLocalScale(Vector3{1, 1, 1});
  Tween::Fade(glow, 0, 0).Complete();
  number->SetColor(numberColor);
  // The count has left the text at 0, or wherever a skip caught it, so the gain is written anew
  // with its sign, as "+30".
  number->SetText(Format("+{0}", gain));
  Tween::Fade(number, 1, 0.2f);
}

Task<> RaidResultNormalView::InitializeAsync(Ref<EventMaster> master, Ref<EventRaidData> record,
                                             Ref<LiveResultData> result) {
  _totalDefeatCount->SetText(std::to_string(record->TotalDefeatCount));
  co_await Base::InitializeAsync(master, record, result);
}

Task<> RaidResultSpecialView::InitializeAsync(Ref<EventMaster> master, Ref<EventRaidData> record,
                                              Ref<LiveResultData> result) {
  _specialRaidGaugePointText->SetText(GameText::CurrentSpecialRaidGaugePoint);
  _specialRaidAvailableText->SetText(GameText::ChallengeAvailable);
  co_await Base::InitializeAsync(master, record, result);
  _stock = StockMaster::GetOrDefault(master->StockId);
  _beforeStockNum = result->PrevStocks.GetValueOrDefault(master->StockId);
  // The amount before comes from the live's result and the one after from the wallet, so the
  // wallet must already hold what the live gave.
  _afterStockNum = Player::Wallet().GetStockNum(master->StockId);
  if (_bossMaster->IsSpecial()) _gaugeMainImage->SetSprite(_specialGaugeImage);
  const auto special =
      RaidSpecialBossMaster::FirstOrDefault([&](const auto& row) { return row->EventId == master->Id; });
  _isOpenSpecialRaid = special && special->IsOpenSpecialRaid();
  Step(_beforeStockNum);
  const int perUse = master->StockAmountPerUse;
  // Has the last word over the Step above, which may have raised the notice itself. At 100 per
  // use, going from 120 to 170 shows the notice from the start; going from 80 to 130 leaves it off
  // until the count reaches 100.
  _isAnimated = _isOpenSpecialRaid && _beforeStockNum >= perUse && _afterStockNum >= perUse;
  _canChallengeNoticeObject->SetActive(_isAnimated);
}

// Runs for every amount counted; _isAnimated lets the notice pop up once and not again at each
// later amount.
void RaidResultSpecialView::Step(int amount) {
  if (!_stock) return;
  const auto [count, maximum] = RaidSpecialGauge::ShareOf(*_master, *_stock, amount);
  _raidSpecialGauge->Initialize(count, maximum);
  _currentPointText->SetText(_master->IsUnlimitedStock()
                                 ? GameText::RaidSpecialCurrentPointWithoutDenominator.Format(amount)
                                 : GameText::RaidSpecialCurrentPoint.Format(amount, _stock->MaxAmount));
  if (_isOpenSpecialRaid && amount >= _master->StockAmountPerUse && !_isAnimated) {
    _isAnimated = true;
    _canChallengeNoticeObject->SetActive(true);
    ShakeNotice(_canChallengeNoticeObject);
  }
}

Task<> RaidResultSpecialView::AnimateAsync() {
  co_await Base::AnimateAsync();
  const int gain = _afterStockNum - _beforeStockNum;
  // An amount that stayed the same or fell has nothing to count up.
  if (gain < 1) co_return;
  co_await _skip.Step(Delay(0.5f));
  co_await PopGainAsync({_pointText, _pointTextBack, _pointParticle}, _raidSpecialGauge, gain, _beforeStockNum,
                        _afterStockNum, [this](std::int64_t shown) { Step(static_cast<int>(shown)); });
  ShakeNotice(_raidSpecialGauge);
  SoundPlayer::Play(OutgameSE::RaidResultPoint);
  Step(_afterStockNum);
}

Task<> RaidResultLocalPointView::InitializeAsync(Ref<EventMaster> master, Ref<EventRaidData> record,
                                                 Ref<LiveResultData> result) {
  co_await Base::InitializeAsync(master, record, result);
  _bossId = _bossInfo->BossId;
  _beforeLocalPointValue = record->LocalPointInfo->BeforePoint;
  _afterLocalPointValue = record->LocalPointInfo->AfterPoint;
  const auto ladder = LadderOf(_bossId);
  // The ladder ascends, so the first reward above the points held is the next one. With steps at
  // 100, 300 and 600, 250 points give 300 with 50 remaining; exactly 300 points give 600.
  const auto next =
      ladder.FirstOrDefault([&](const auto& detail) { return detail->Bonus()->LocalPoint > _beforeLocalPointValue; });
  if (next) {
    const auto bonus = next->Bonus();
    _localPointGauge->SetFillAmount(_beforeLocalPointValue, bonus->LocalPoint);
    _nextRewardLocalPoint = bonus->LocalPoint;
    _rewardIcon->SetIconAsync(next->ToReward()).Forget();
    _remainingPointsNextRewardText->SetText(std::to_string(bonus->LocalPoint - _beforeLocalPointValue));
    _rewardNameText->SetText(bonus->Name);
  } else if (ladder.Any()) {
    // Every reward has been received: the gauge stays full at the top.
    const auto last = ladder.Last();
    _localPointGauge->SetFillAmount(1);
    // Before and after both end at the top, which makes the gain 0: with a top of 600 and 700
    // points held, both become 600 and AnimateAsync stops after the HP part. The top must be
    // stored before the std::min below reads it.
    _afterLocalPointValue = _nextRewardLocalPoint = last->Bonus()->LocalPoint;
    _rewardIcon->SetIconAsync(last->ToReward()).Forget();
    _remainingPointsNextRewardText->SetText("-");
    _rewardNameText->SetText(last->Bonus()->Name);
    _beforeLocalPointValue = std::min(_beforeLocalPointValue, _nextRewardLocalPoint);
  }
  _receivedObject->SetActive(next == nullptr);
  _currentPointText->SetText(Format("{0} / {1}", _beforeLocalPointValue, _nextRewardLocalPoint));
  // A fight that adds nothing, as once every reward is received, shows no gain at all.
  const int gain = _afterLocalPointValue - _beforeLocalPointValue;
  _pointText->SetText(gain > 0 ? Format("+{0}", gain) : std::string());
}

// The value must not exceed the maximum, since the difference is shown as the points remaining;
// the callers cap it.
void RaidResultLocalPointView::Step(int value, int maximum) {
  _localPointGauge->SetFillAmount(value, maximum);
  _currentPointText->SetText(Format("{0} / {1}", value, maximum));
  _remainingPointsNextRewardText->SetText(std::to_string(maximum - value));
}

Task<> RaidResultLocalPointView::RunGaugeAsync(int from, int to, int maximum) {
  const int gain = _afterLocalPointValue - _beforeLocalPointValue;
  // The number popped is the fight's whole gain, even when this run covers only part of it.
  co_await PopGainAsync({_pointText, _pointTextBack, _pointParticle}, _localPointGauge, gain, from, to,
                        [this, maximum](std::int64_t shown) { Step(static_cast<int>(shown), maximum); });
  Step(to, maximum);
}

Task<> RaidResultLocalPointView::AnimateAsync() {
  co_await Base::AnimateAsync();
  const int gain = _afterLocalPointValue - _beforeLocalPointValue;
  if (gain < 1) co_return;
  co_await _skip.Step(Delay(0.5f));
  // The first run stops at the next reward. From 250 to 350 points with steps at 300 and 600, the
  // gauge fills to 300 of 300, then the rewards are shown.
  const int reached = std::min(_afterLocalPointValue, _nextRewardLocalPoint);
  co_await RunGaugeAsync(_beforeLocalPointValue, reached, _nextRewardLocalPoint);
  const auto& rewards = _raidData->LocalPointInfo->Rewards;
  SoundPlayer::Play(OutgameSE::RaidResultPoint);
  if (rewards.Any()) {
    co_await RewardListPopup::ShowAsync(
        GameText::RaidLocalPointGetReward.Format(std::string(GameText::RaidLocalPointName)), GameText::RewardReceived,
        rewards);
  }
  // Landing exactly on the reward also ends here, with the gauge left full.
  if (_afterLocalPointValue <= _nextRewardLocalPoint) co_return;
  // Looks for the first step above the final points, so steps passed in between get no run of
  // their own.
  const auto later = LadderOf(_bossId).FirstOrDefault(
      [&](const auto& detail) { return detail->Bonus()->LocalPoint > _afterLocalPointValue; });
  if (!later) co_return;
  _rewardIcon->SetIconAsync(later->ToReward()).Forget();
  _rewardNameText->SetText(later->Bonus()->Name);
  Step(0, later->Bonus()->LocalPoint);
  // The second run measures from 0 and not from the last reward: in the example above it goes from
  // 0 to 350 of 600.
  co_await RunGaugeAsync(0, _afterLocalPointValue, later->Bonus()->LocalPoint);
}

}  // namespace Game
