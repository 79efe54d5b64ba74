#include "game/club/booth/booth_medley_live_mode.h"

#include "game/app/api_client.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/club.h"
#include "game/app/links/routes/live.h"
#include "game/app/player.h"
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
#include "shared/services/live_finish.h"

namespace Game {
namespace {

/// A set of a club's DJ booth, the player's own or another's, played under its title and its owner's name. After
/// another's set the player may leave the owner a note of the score.
class BoothMedleyLiveMode : public MedleyLiveMode {
 public:
  BoothMedleyLiveMode(Ref<UserClubResponse> club, std::string title, BoothMedleyPlay play)
      : _club(std::move(club)), _title(std::move(title)), _play(play) {
    if (!_club || !_club->Profile) throw ArgumentError("a booth's set is played in its owner's club");
  }

  Ref<UserProfile> DJBoothOwnerProfile(const LiveStartInfo&) const override { return _club->Profile; }
  Array<Ref<Card>> ClubCards(const LiveStartInfo&) const override {
    return _club->MainDeck->MainCardIds().Select([](int id) {
      const auto card = New<Card>();
      card->Id = id;
      return card;
    });
  }
  /// Another player's set, played straight from a visit to their club.
  bool IsDirectOtherMedley() const { return _play == BoothMedleyPlay::Visit; }
  /// The set was opened from the owner's shared link.
  bool IsSharedSetList() const { return _play == BoothMedleyPlay::SharedSetList; }
  /// One of the player's own booth medleys, played from the list where it is edited.
  bool IsEditingMedley() const { return _play == BoothMedleyPlay::Editing; }
  /// A set of the player's own booth, which its results do not offer to save again.
  bool IsMyDJBoothMedley() const { return Player::IsMe(_club->Profile->Id); }

  /// The start of the set: its title and the owner, the owner's stage, and the way back to the club. The screens
  /// before the live show the owner and the owner's stage as the mode answers them (`DJBoothOwnerProfile`,
  /// `ClubCards`).
  void SetDJBoothData(LiveStartInfo& info) const {
    info.DJBoothData = New<DJBoothLiveData>();
    info.DJBoothData->UserIdx = _club->Profile->Id;
    info.DJBoothData->Title = _title;
    info.SetClub(_club->Club);
    info.BackSceneType = Routes::Club.SceneType();
  }

  std::optional<std::pair<std::string, std::string>> MusicInfo(const LiveStartInfo& info) const override {
    return std::pair<std::string, std::string>{_title, DJBoothOwnerProfile(info)->Nickname};
  }

  /// A set of one song ends as a song does.
  ResultRules Results(const LiveStartInfo& info) const override {
    ResultRules rules = info.IsMedley() ? MedleyLiveMode::Results(info) : SoloLiveMode::Results(info);
    rules.OffersSavingSet = !IsMyDJBoothMedley();
    return rules;
  }

  bool LeavesItsOwnWay(const LiveStartInfo&) const override { return GoToOthersDjBoothOndemand(); }

  void CompleteFinishRequest(const LiveStartInfo&, LiveFinishRequest& request) const override {
    request.IsSharedSetList = IsSharedSetList();
  }

  std::string BackButtonText(const LiveStartInfo& info) const override {
    return LeadsBackTo(info, Routes::Club) ? GameText::ToClub : MedleyLiveMode::BackButtonText(info);
  }
  /// A way back to the club that was lost leads to the player's own.
  Task<> ReopenWayBackAsync(Ref<LiveStartInfo> info) const override {
    if (LeadsBackTo(*info, Routes::Club)) co_await Routes::Club.OpenAsync(0, false);
  }

  Task<> OnScoreShownAsync(Ref<LiveResultData> data) const override { return ShowDJBoothScoreLogPopupAsync(data); }

 private:
  /// The note of the score that the player may leave in the guest book of the booth's owner, unless the owner takes
  /// none.
  Task<> ShowDJBoothScoreLogPopupAsync(Ref<LiveResultData> data) const {
    const auto friends = ApiClient::Create<IFriendService>();
    if (co_await friends.IsDisabledProfileAccessAsync(_club->Profile->Id, ProfileAccessType::DJBoothComment)) {
      co_return;
    }
    co_await Routes::SubmitScoreLog.OpenAsync(data);
  }

  /// A visit to another's booth goes back to that club, in place of the way that led to it. The live has ended, so a
  /// club that a failed call keeps closed leads to the title.
  bool GoToOthersDjBoothOndemand() const {
    if (!IsDirectOtherMedley()) return false;
    SceneManager::DropSceneStack([](const Type& scene) { return Routes::LiveModeSelect.IsOf(scene); });
    LeaveOrReturnToTitleAsync(Routes::Club.OpenAsync(_club->Profile->Id, IsSharedSetList())).Forget();
    return true;
  }

  Ref<UserClubResponse> _club;
  std::string _title;
  BoothMedleyPlay _play;
};

/// The start of a booth's medley: its title and the owner's stage, whose main members play beside the player's.
Task<> PlayBoothMedleyAsync(Ref<UserClubResponse> club, Ref<DJBoothMedley> medley, BoothMedleyPlay play) {
  const auto mode = New<BoothMedleyLiveMode>(club, medley->Title, play);
  const auto info = New<LiveStartInfo>(mode);
  mode->SetDJBoothData(*info);
  return Routes::PlayMedley.OpenAsync(medley->MusicIds, info);
}

// From the club's booth, its medley list and a visit.
const Route boothRoute(Routes::PlayBoothMedley, &PlayBoothMedleyAsync);

}  // namespace

Ref<LiveMode> LiveModes::BoothMedley(Ref<UserClubResponse> club, std::string title, BoothMedleyPlay play) {
  return New<BoothMedleyLiveMode>(std::move(club), std::move(title), play);
}

}  // namespace Game
