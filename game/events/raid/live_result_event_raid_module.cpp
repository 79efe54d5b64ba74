#include "game/events/raid/live_result_event_raid_module.h"

#include "engine/core/format.h"
#include "engine/render/canvas_group.h"
#include "engine/ui/slider.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/live_result/event/live_result_event_presenter.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(LiveResultEventRaidModule, _bossImage, _bossNoText, _hpRateText, _hpText, _damageText, _hpGauge,
         _totalDefeatCount, _defeatStamp, _skipButton, _closeButton);

namespace {

constexpr float CountSeconds = 1.2f;

/// Only a raid record with the boss that the live fought.
Task<> LoadResultAsync(LiveResultEventParts parts) {
  const auto data = parts.EventData.As<EventRaidData>();
  if (!data || !data->TargetBossInfo || !data->TargetBossInfo->Master()) co_return;
  co_await SceneManager::LoadModuleAsync<LiveResultEventRaidModule>(
      [parts, data](Ref<LiveResultEventRaidModule> module) {
        return module->InitializeAsync(parts.Master, data, parts.AnimeDuration > 0);
      });
}

const bool registered = LiveResultEventPresenter::RegisterModule(EventType::Raid, LoadResultAsync);

}  // namespace

Task<> LiveResultEventRaidModule::InitializeAsync(Ref<EventMaster>, Ref<EventRaidData> data, bool animate) {
  _bossInfo = data->TargetBossInfo;
  _bossMaster = _bossInfo->Master();
  // The module shows itself as it plays: the scene waits for it.
  _canvasGroup->SetAlpha(1);
  _bossNoText->SetText(GameText::RaidBossNoWithFormat.Format(_bossInfo->Number));
  _damageText->SetText(Format("{0}", data->Damage));
  _totalDefeatCount->SetText(std::to_string(data->TotalDefeatCount));
  _defeatStamp->SetActive(false);
  co_await BindAsync(_bossMaster->GetRoomBannerTextureAsync(), _bossImage);
  const std::int64_t endHp = _bossInfo->CurrentHp();
  const std::int64_t startHp = _bossInfo->CalcStartHp(data->Damage);
  if (animate) {
    co_await AnimateAsync(startHp, endHp);
  } else {
    SetData(endHp);
  }
  _defeatStamp->SetActive(_bossInfo->IsPastRaid());
  co_await _closeButton->OnClick().FirstAsync();
  co_await FadeModuleBase::CloseAsync();
  SetActive(false);
}

void LiveResultEventRaidModule::SetData(std::int64_t hp) {
  const auto current = static_cast<float>(hp);
  _hpRateText->SetText(_bossMaster->GetHpPercentageString(current));
  _hpText->SetText(Format("{0}/{1}", hp, _bossMaster->Hp));
  _hpGauge->SetValue(_bossMaster->GetHpRate(current));
}

Task<> LiveResultEventRaidModule::AnimateAsync(std::int64_t startHp, std::int64_t endHp) {
  SetData(startHp);
  SoundPlayer::Play(OutgameSE::OK);
  // The HP counts from the live's start to its end; a tap shows the end at once.
  const auto skip = _skipButton->OnClick().FirstAsync();
  const auto count = [](Ref<LiveResultEventRaidModule> self, std::int64_t from, std::int64_t to) -> Task<> {
    for (float t = 0; t < CountSeconds; t += 1.0f / 30) {
      const double share = static_cast<double>(t / CountSeconds);
      self->SetData(from + static_cast<std::int64_t>(static_cast<double>(to - from) * share));
      co_await Delay(1.0f / 30);
    }
  }(Ref(this), startHp, endHp);
  co_await WhenAny(count, skip);
  SetData(endHp);
}

}  // namespace Game
