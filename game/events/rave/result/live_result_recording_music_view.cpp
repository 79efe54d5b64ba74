/*
 * Fills and animates the panel for one recorded song: its jacket and name, the cards that played
 * it, and the live's score followed by the score with the member bonus. The overloads that take
 * the live result's parts only pick out the song, the cards, the score and the record flag and
 * pass them to the plain ones. Initialisation has to come before the animation, which works out
 * the bonus from the cards stored there.
 */
#include "game/events/rave/result/live_result_recording_music_view.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/routes/events.h"
#include "game/app/sound/sound_player.h"
#include "game/live/live_model.h"
#include "game/live/live_result_data.h"
#include "game/live/live_start_info.h"
#include "game/live_result/event/live_result_event_point_view.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/rave_masters.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/extensions/animation_extensions.h"
#include "shared/services/event_rave_service.h"
#include "shared/services/live_result.h"

namespace Game {

namespace {

constexpr float SecondsBeforeBonus = 0.5f;
constexpr float SecondsBeforeNewRecord = 0.1f;

}  // namespace

REGISTER(LiveResultRecordingMusicView, _jacketImage, _musicName, _liveScoreView, _recordingScoreView, _memberBonusRate,
         _recordingScoreNewRecordAnim, _cardIcons, _memberButton);

Task<> LiveResultRecordingMusicView::InitializeAsync(Ref<MusicMaster> music, Array<Ref<Card>> cards) {
  // The bonus is later worked out from this shortened list, so a card beyond the last icon is
  // neither shown nor counted.
  _members = cards.Take(_cardIcons.Count());
  _musicName->SetText(music->Name);
  AddSE(_memberButton->OnClick()).Subscribe(this, [] {
    // Looked up at the press, not when the panel is built; if no rave is current by then, no
    // screen opens.
    if (const auto event = EventMaster::GetCurrentOrDefault(); event && event->Type == EventType::Rave)
      Routes::RaveDeckSelect.OpenAsync(event).Forget();
  });

  auto loads = _cardIcons.SelectIndexed([this](const auto& icon, int index) {
    // With fewer cards than icons, the icons left over get an empty reference instead of a read
    // past the end.
    return icon->SetDataAsync(_members.ElementAtOrDefault(index), CardIcon::Settings::NoDetail);
  });
  loads.Add(BindAsync(music->GetTextureAsync(), _jacketImage));
  return WhenAll(loads);
}

Task<> LiveResultRecordingMusicView::InitializeAsync(const LiveResultEventParts& parts) {
  return InitializeAsync(parts.Data->LiveStartInfo->ChartMasters().First()->Music(), parts.Data->LiveResult->Cards);
}

Task<> LiveResultRecordingMusicView::PresentAsync(const LiveResultEventParts& parts) {
  const auto rave = parts.EventData.As<EventRaveData>();
  return AnimateAsync(parts.Data->LiveModel->Score(), rave && rave->UpdateRecordingLive, parts.AnimeDuration);
}

Task<> LiveResultRecordingMusicView::AnimateAsync(int liveScore, bool isNewRecord, float duration) {
  const auto cardIds = _members.Select([](const auto& card) { return card->Id; });
  co_await ShowAsync(duration > 0);
  _musicName->Play();
  _memberBonusRate->SetText(Format("+{0:F1}%", EventRaveRecordingBonusCardMaster::GetTotalEffectValue(cardIds, true)));

  // Not awaited, so the score with the bonus follows half a second after this one starts; with a
  // duration of 2 the two counts overlap.
  _liveScoreView->AnimatePointAsync(liveScore, 0, "", "", duration).Forget();
  if (duration > 0) co_await Delay(SecondsBeforeBonus);
  const int recordingScore = EventRaveRecordingBonusCardMaster::GetRecordingBonusTotalEffectValue(liveScore, cardIds);
  co_await _recordingScoreView->AnimatePointAsync(recordingScore, 0, "", "", duration);
  if (duration > 0) co_await Delay(SecondsBeforeNewRecord);
  if (isNewRecord) co_await PlayAndWaitFinishedAsync(_recordingScoreNewRecordAnim);
}

}  // namespace Game
