#include "engine/core/log.h"
#include "engine/scene/type.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/live.h"
#include "game/app/song_select_purpose.h"
#include "game/events/rave/event_rave_save_data.h"
#include "game/events/rave/music_select/recording_music_select.h"
#include "game/events/rave/result/live_result_recording_music_view.h"
#include "game/live/live_result_data.h"
#include "game/live/live_start_info.h"
#include "game/live/solo_live_mode.h"
#include "game/masters/events/event_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "game/music_select/detail/music_detail_window_view.h"
#include "game/scaffold/title_header_module.h"
#include "game/ui/tips/tips_pop_up.h"
#include "shared/services/live_finish.h"

namespace Game {
namespace {

constexpr char RecordingTipsName[] = "EventRaveMusicSelect_Info";
constexpr char DeckTipsName[] = "EventRaveDeckSelect_Info";

/// A solo live whose score the rave keeps as the song's recording: it spends voltage, offers no training, and its
/// results show the recorded song where the event's results would be.
class RecordingLiveMode : public SoloLiveMode {
 public:
  DeckRules Deck(const LiveStartInfo& info) const override {
    DeckRules rules = SoloLiveMode::Deck(info);
    rules.Title = GameText::RecordingLive;
    rules.OffersTraining = false;
    rules.RequiresVoltage = true;
    rules.EventHelp = DeckTipsName;
    return rules;
  }

  void CompleteFinishRequest(const LiveStartInfo&, LiveFinishRequest& request) const override {
    request.IsRaveRecording = true;
  }

  ResultRules Results(const LiveStartInfo& info) const override {
    ResultRules rules = SoloLiveMode::Results(info);
    rules.PlaysForEventResult = true;
    rules.EventPanel = LiveResultRecordingMusicView::TemplatePath;
    return rules;
  }

  /// The rave's tutorial learns that a song has been recorded.
  Task<> OnRecommendationsShownAsync(Ref<LiveResultData>) const override {
    return Routes::RaveRecordingMade.OpenAsync();
  }

  std::string BackButtonText(const LiveStartInfo& info) const override {
    return LeadsBackTo(info, Routes::SingleMusicSelect) ? GameText::ToRecordingMusicSelect
                                                        : SoloLiveMode::BackButtonText(info);
  }
};

/// A recording live of a rave event: the rave's own picker with its hints, the event's help pages, shown once by
/// themselves on the first visit, and a live whose score the rave keeps while the event lasts.
class RecordingPurpose : public SongSelectPurpose {
 public:
  explicit RecordingPurpose(Ref<EventMaster> event) : _event(std::move(event)) {}

  std::string Title() const override { return std::string(GameText::RecordingLive); }
  bool OffersLessons() const override { return false; }
  const Type* Picker() const override { return &TypeOf<RecordingMusicSelectModule>(); }

  Task<bool> InitializePickerAsync(Ref<MusicSelectModule> module, Ref<MusicDetailWindowView> detailWindow,
                                   Ref<TitleHeaderModule> header) const override {
    const auto picker = module.As<RecordingMusicSelectModule>();
    if (!picker) {
      Log::Warning("The recording's song select opened with the free live's picker.");
      co_return false;
    }
    header->OverrideInfoButtonTips(GameText::Help, _event->GetMultiGroupTipsPath(), RecordingTipsName);
    // The hints come with the panel over the list, which fetches them.
    co_await picker->InitializeAsync(detailWindow,
                                     {false, MusicSelectModule::Mode::Solo, false, false, _event->Id, {}, {}});
    co_return true;
  }

  void OnOpened() const override {
    const auto rave = EventRaveSaveData::Load();
    if (rave->IsDisplayed(RecordingTipsName)) return;
    TipsPopUp::ShowMultiGroupAsync(GameText::Help, _event->GetMultiGroupTipsPath(), RecordingTipsName, true).Forget();
    rave->SetDisplayed(RecordingTipsName);
  }

  void ForgetRecommendation() const override { RecordingMusicSelectSaveData::Load()->ResetAndSaveRecommend(); }

  Ref<LiveMode> Mode() const override { return New<RecordingLiveMode>(); }
  void Fill(LiveStartInfo& info) const override { info.BackSceneAvailableTerm = _event; }

 private:
  Ref<EventMaster> _event;
};

const Route route(Routes::RecordingMusicSelect, [](Ref<EventMaster> event) {
  return Routes::PurposeMusicSelect.OpenAsync(New<RecordingPurpose>(std::move(event)));
});

}  // namespace
}  // namespace Game
