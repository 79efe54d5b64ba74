#include "game/club/booth/booth_medley_live_mode.h"

#include "game/app/api_client.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/club.h"
#include "game/app/links/routes/live.h"
#include "game/app/save_data/slot_auto_save_data.h"
#include "game/live/live_result_data.h"
#include "game/live/live_start_info.h"
#include "game/live/medley_live_mode.h"
#include "game/live/pause/pause_manager.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_texts.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/user_profile.h"
#include "shared/services/dj_booth_service.h"
#include "shared/services/friend_service.h"

namespace Game {
namespace {

/// A set of a club's DJ booth, the player's own or another's, played under its title and its owner's name. After
/// another's set the player may leave the owner a note of the score.
class BoothMedleyLiveMode : public MedleyLiveMode {
 public:
  std::optional<std::pair<std::string, std::string>> MusicInfo(const LiveStartInfo& info) const override {
    if (!info.DJBoothOwnerProfile) return std::nullopt;
    return std::pair<std::string, std::string>{info.DJBoothData->Title, info.DJBoothOwnerProfile->Nickname};
  }

  /// A set of one song ends as a song does.
  ResultRules Results(const LiveStartInfo& info) const override {
    return info.IsMedley() ? MedleyLiveMode::Results(info) : SoloLiveMode::Results(info);
  }

  /// A visit to another's booth goes back to that club, in place of the way that led to it. The live has ended, so a
  /// club that a failed call keeps closed leads to the title.
  bool LeavesItsOwnWay(const LiveStartInfo& info) const override {
    if (!info.IsDirectOtherMedley) return false;
    SceneManager::DropSceneStack([](const Type& scene) { return Routes::LiveModeSelect.IsOf(scene); });
    LeaveOrReturnToTitleAsync(Routes::Club.OpenAsync(info.DJBoothData->UserIdx, info.IsSharedSetList)).Forget();
    return true;
  }

  std::string BackButtonText(const LiveStartInfo& info) const override {
    return LeadsBackTo(info, Routes::Club) ? GameText::ToClub : MedleyLiveMode::BackButtonText(info);
  }

  Task<> OnScoreShownAsync(Ref<LiveResultData> data) const override {
    const Ref<DJBoothLiveData> booth = data->LiveStartInfo->DJBoothData;
    const auto friends = ApiClient::Create<IFriendService>();
    if (co_await friends.IsDisabledProfileAccessAsync(booth->UserIdx, ProfileAccessType::DJBoothComment)) co_return;
    co_await Routes::SubmitScoreLog.OpenAsync(data);
  }
};

/// The start of a booth's medley: its title and the owner's stage, whose main members play beside the player's.
Task<> PlayBoothMedleyAsync(Ref<UserClubResponse> club, Ref<DJBoothMedley> medley, BoothMedleyPlay play) {
  const auto info = New<LiveStartInfo>(LiveModes::BoothMedley());
  info->IsDirectOtherMedley = play == BoothMedleyPlay::Visit;
  info->IsEditingMedley = play == BoothMedleyPlay::Editing;
  info->DJBoothData = New<DJBoothLiveData>();
  info->DJBoothData->UserIdx = club->Profile->Id;
  info->DJBoothData->Title = medley->Title;
  info->DJBoothOwnerProfile = club->Profile;
  info->SetClub(club->Club);
  info->ClubCards = club->MainDeck->MainCardIds().Select([](int id) {
    const auto card = New<Card>();
    card->Id = id;
    return card;
  });
  info->BackSceneType = Routes::Club.SceneType();
  info->IsSharedSetList = play == BoothMedleyPlay::SharedSetList;
  info->IsActiveSlotBonusTime = SlotAutoSaveData::Load()->IsBonusTime();
  return Routes::PlayMedley.OpenAsync(medley->MusicIds, info);
}

// From the club's booth, its medley list and a visit.
const Route boothRoute(Routes::PlayBoothMedley, &PlayBoothMedleyAsync);

}  // namespace

Ref<LiveMode> LiveModes::BoothMedley() { return New<BoothMedleyLiveMode>(); }

}  // namespace Game
