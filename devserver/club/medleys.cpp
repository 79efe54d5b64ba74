#include "devserver/club/medleys.h"

#include "devserver/accounts/player_text.h"
#include "devserver/frame/handlers.h"
#include "engine/core/strings.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "shared/consts/consts.h"

namespace DevServer {

DEFINE_RECORD(Medleys);

void Medleys::OnCreate(const Account& account) {
  constexpr int Length = LiveConsts::MedleyMusicCount;
  const Array<int> songIds = account.User()->Musics().Items().Where([](int id) {
    const Ref<MusicMaster> song = MusicMaster::Get(id);
    return !song->IsLesson() && MusicRules::IsValid(*song, ChartSectionType::Middle);
  });
  // Each account starts at another song, so that the computers' booths differ.
  const int first = songIds.IsEmpty() ? 0 : static_cast<int>(account.Id() % songIds.Count());
  const bool isWhole = songIds.Count() >= Length;
  Setlists = {DJBoothMedley::Create("はじめてのメドレー",
                                    isWhole ? songIds.Concat(songIds).Slice(first, Length) : Array<int>(), isWhole, 1)};
  // Two more, empty and closed, to fill in later.
  for (const int setlistId : {2, 3}) {
    Setlists.Add(DJBoothMedley::Create(Format("セットリスト{0}", setlistId), {}, false, setlistId));
  }
}

}  // namespace DevServer

namespace DevServer {

namespace {

Ref<DJBoothMedley> OwnMedley(const Account& me, int setlistId) {
  const auto medley = me.Get<Medleys>()->Setlists.FirstOrDefault(
      [setlistId](const Ref<DJBoothMedley>& setlist) { return setlist->SetlistId == setlistId; });
  Require(medley != nullptr, ApiStatusCode::SetlistNotCreated);
  return medley;
}

/// A song that the master knows, owned or open to every player, as the client holds those that it offers for a medley.
bool MayPlay(const Account& me, int songId) {
  const auto song = MusicMaster::GetOrDefault(songId);
  return song && (me.User()->Musics().Contains(songId) || MusicRules::IsPlayableUnowned(*song));
}

}  // namespace

HANDLE(IDJBoothService, SetMedleyTitleAsync, int setlistId, NullableString title) {
  const Ref<DJBoothMedley> medley = OwnMedley(call.Me(), setlistId);
  RequireAcceptable(title, CommonValueType::DJBoothSetlistTitleMaxLength);
  medley->Title = title;
}

HANDLE(IDJBoothService, SetMedleyActiveAndGetListAsync, int setlistId, bool isActive) {
  const Account me = call.Me();
  const Ref<DJBoothMedley> medley = OwnMedley(me, setlistId);
  const auto& setlists = me.Get<Medleys>()->Setlists;
  if (isActive && !medley->IsActive) {
    // Only a whole medley of songs that the owner may play is open to visitors, and only so many at once.
    Require(medley->MusicIds.Count() == LiveConsts::MedleyMusicCount &&
                medley->MusicIds.All([&](int id) { return id != 0 && MayPlay(me, id); }),
            ApiStatusCode::ConditionNotSatisfied);
    const int open = setlists.Count([](const Ref<DJBoothMedley>& setlist) { return setlist->IsActive; });
    Require(open < GetValue(CommonValueType::DJBoothSetlistOpenMaxCount), ApiStatusCode::LimitExceed);
  }
  medley->IsActive = isActive;
  return setlists.Where([](const Ref<DJBoothMedley>& setlist) { return setlist->IsActive; })
      .Select([](const Ref<DJBoothMedley>& setlist) { return setlist->SetlistId; });
}

HANDLE(IDJBoothService, SwapSetlistAsync, int setlistId1, int setlistId2) {
  const Account me = call.Me();
  auto& setlists = me.Get<Medleys>()->Setlists;
  const int first = setlists.IndexOf(OwnMedley(me, setlistId1));
  const int second = setlists.IndexOf(OwnMedley(me, setlistId2));
  std::swap(setlists[first], setlists[second]);
}

HANDLE(IDJBoothService, SetMedleyMusicAsync, int setlistId, Array<int> musicIds) {
  const Account me = call.Me();
  const Ref<DJBoothMedley> medley = OwnMedley(me, setlistId);
  Require(musicIds.Count() == LiveConsts::MedleyMusicCount, ApiStatusCode::DataError);
  for (const int id : musicIds) {
    if (id == 0) continue;
    Require(MayPlay(me, id), ApiStatusCode::DataError);
  }
  // One that visitors can play has a song in every place.
  Require(!medley->IsActive || !musicIds.Contains(0), ApiStatusCode::DataError);
  medley->MusicIds = musicIds;
  // The booth's first medley is the tutorial's last step; the client keeps it only on the device.
  TutorialPhase& phase = me.User()->TutorialPhase;
  if (phase == TutorialPhase::FinishCustomize) phase = TutorialPhase::FinishSetlist;
}

}  // namespace DevServer

namespace DevServer {

CONTROL_COMMAND(SetMedleySongs, "medley SETLIST_ID SONG_ID... (the songs of one of the last signed-in player's medleys)") {
  Require(arguments.Count() >= 2);
  const Ref<DJBoothMedley> medley = OwnMedley(call.LastSignedIn(), std::stoi(arguments[0]));
  medley->MusicIds = arguments.Skip(1).Select([](const std::string& id) { return std::stoi(id); });
  return Join(" ", medley->MusicIds);
}

}  // namespace DevServer
