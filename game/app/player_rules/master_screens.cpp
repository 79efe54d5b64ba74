// The members of master rows that show or play something.

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "game/app/event_kind.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/story.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/challenges/championship_master.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/gacha/gacha_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/generic_popup.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/simple_popup.h"
#include "game/ui/reward/reward_list_popup.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/sound/bgm_player.h"
#include "pumice/sound/cri_utility.h"

namespace Game {

namespace {

using Pumice::PopupCreator;

/// An event's story is read in the event while that runs, and in the story list some time after.
void OpenEventStory(const Ref<EventMaster>& event) {
  // One reading of the clock serves both tests, so the time cannot slip past a date between them.
  const DateTime now = DateTimeHelper::Now();
  // Tested first, so once the story is unlocked the story list wins even if the event still runs.
  // Between the event's end and the unlock there is nowhere to read it, and a message says so.
  if (now > event->StoryUnlockDate) {
    Routes::EventChapterSelect.OpenAsync(event, std::numeric_limits<int>::max()).Forget();
  } else if (now < event->EndDate) {
    Routes::EventTopOf.OpenAsync(event).Forget();
  } else {
    ShowMessageAsync(GameText::MusicSelectEventEndedMessage).Forget();
  }
}

// Tries the source as an episode, then as a quest map; a source that is neither opens nothing.
void OpenUnlockSource(const Ref<RefCounted>& source) {
  const auto episode = source.As<EpisodeMaster>();
  if (!episode) {
    // Otherwise a quest map awards the song.
    if (const auto quest = source.As<QuestMapMaster>()) Routes::QuestMapOf.OpenAsync(quest).Forget();
  } else if (episode->Category == EpisodeCategory::Event) {
    // The event is reached through the EventEpisodeMaster row that shares the episode's id.
    OpenEventStory(EventEpisodeMaster::Get(episode->Id)->Event());
  } else {
    // Only an event's or a unit's episode unlocks with an action.
    const auto chapter = UnitEpisodeMaster::Get(episode->Id);
    Routes::UnitChapterSelect.OpenAsync(chapter->Season, chapter->UnitPrimaryKey).Forget();
  }
}

Task<> ShowInformationAsync(const ChampionshipMaster& championship, const std::string& title,
                            const std::string& content) {
  // The three championship popups below differ in title and text alone, so what they share, such
  // as the official site's caption, is set here.
  return ShowPopupAsync<GenericPopup>(championship.GetGenericPopupData(title, content, GameText::OfficialHP));
}

}  // namespace

MusicRules::MusicUnlockInfo MusicRules::GetUnlockInfo(const MusicMaster& music) {
  if (!HasUnlockInfo(music)) return {};
  // The source is looked up now and captured by value, so the action does not depend on `music`
  // still being there when it runs.
  return {GetUnlockText(music), [source = UnlockMaster(music)] { OpenUnlockSource(source); }};
}

// Waits for the key and the sheet, then checks again whether the preview is still wanted, since
// the player may have moved on during either wait.
Task<> MusicMaster::PlayPreviewAsync(CancellationToken token) const {
  constexpr int PreviewCueId = 1;
  // Leaves before the counter moves, so a song out of its term does not cancel a preview that is
  // still loading.
  if (!IsValidTerm()) co_return;

  // Only the newest preview asked for plays, and none once a screen has started other music meanwhile.
  static int newest = 0;
  // The counter is shared by all songs. If song A takes 1 and song B then takes 2, A finds 1 != 2
  // after its load and gives up, whichever finishes first.
  const int asked = ++newest;
  // Copied before the first wait, to be compared with what plays afterwards.
  const std::string playing = SoundPlayer::BGM()->CurrentCue().SheetName;
  const uint64_t key = co_await GetEncryptKeyAsync(token);
  // Read off the frame: the player would read a sheet that it lacks while the screen waits.
  co_await CriUtility::GetOrAddAcbAsync(MusicFileName(), key);
  // The sheet load takes no token, so cancellation is tested by hand here.
  if (token.IsCancellationRequested() || asked != newest) co_return;
  const std::string now = SoundPlayer::BGM()->CurrentCue().SheetName;
  // Music that changed to this very song is no reason to stop; any other change means that
  // something else has taken over the player.
  if (now != playing && now != MusicFileName()) co_return;
  SoundPlayer::BGM()->Play(MusicFileName(), PreviewCueId, key);
}

Task<> ChampionshipMaster::ShowSummaryPopupAsync() const {
  return ShowInformationAsync(*this, GameText::Summary, Summary);
}

Task<> ChampionshipMaster::ShowSchedulePopupAsync() const {
  return ShowInformationAsync(*this, GameText::Schedule, Schedule);
}

Task<> ChampionshipMaster::ShowLeagueSummaryPopupAsync() const {
  return ShowInformationAsync(*this, GameText::LeagueSummary, LeagueSummary);
}

// Each step is awaited before the next, so the caller receives the popup with its image and close
// button in place.
Task<Ref<SimplePopup>> GachaMaster::CreateCampaignPopupAsync() const {
  const auto popup = co_await PopupCreator::CreateAsync<SimplePopup>();
  popup->SetTitle(GameText::CampaignInfo);
  co_await popup->AddScrollImageAsync(GetCampaignImagePath());
  co_await popup->AddCloseButtonAsync();
  co_return popup;
}

// EventKind picks the way to open by the event's type; Get(Id) supplies this same row as a
// reference.
Task<> EventMaster::LoadTopSceneAsync() const { return EventKind::Of(Type).OpenTopAsync(Get(Id)); }

Task<> EventPointRewardMaster::ShowRewardPopupAsync(int aggregationId, int previousPoint, int currentPoint,
                                                    std::optional<std::string> title) {
  // An empty title still counts as given; the default applies when there is none.
  return RewardListPopup::ShowAsync(title.value_or(GameText::PointRewards), {},
                                    GetReachedRewards(aggregationId, previousPoint, currentPoint));
}

Task<> OverwriteResourceImageAsync(const Array<Ref<EventRaidResourceOverwriteMaster>>& rows, Ref<PictureGraphic> image,
                                   RaidResourceType type) {
  const auto row = rows.FirstOrDefault([&](const auto& candidate) { return candidate->ResourceType == type; });
  // Without a row for the type the image is left as it is, and the finished task lets WhenAll
  // count it like the others.
  return row ? BindAsync(row->GetTextureAsync(), image) : Task<>::Completed();
}

// Swaps text captions for pictures where the event has them. The parameters are taken by value
// because the coroutine still uses them after its wait.
Task<> OverwriteRaidCaptionsAsync(Ref<EventMaster> event, Array<std::pair<Ref<RawImage>, RaidResourceType>> captions) {
  const auto rows = EventRaidResourceOverwriteMaster::Where([&](const auto& row) { return row->EventId == event->Id; });
  // An event without overwrites returns here, with no caption switched on or off.
  if (rows.IsEmpty()) co_return;
  co_await WhenAll(captions.Select(
      [&](const auto& caption) { return OverwriteResourceImageAsync(rows, caption.first, caption.second); }));
  for (const auto& [image, type] : captions) {
    // The screen may have closed during the loads, so each image is tested before it is touched.
    if (image->IsDestroyed()) continue;
    // The texture itself is the test, so a type without a row and a load that brought nothing are
    // treated alike: the picture's node is hidden and the text stays.
    const bool isShown = image->GetTexture() != nullptr;
    const auto node = image->GetGameObject()->Parent();
    node->SetActive(isShown);
    if (!isShown) continue;
    for (const auto& sibling : node->Parent()->Children()) {
      // The picture replaces the caption's wording, so text beside it is hidden, while siblings
      // without a Text component keep their state.
      if (sibling != node && sibling->GetComponent<Text>()) sibling->SetActive(false);
    }
  }
}

}  // namespace Game
