#include "devserver/club/medleys.h"

#include "devserver/frame/handlers.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/music/music_master.h"
#include "shared/consts/consts.h"

namespace DevServer {

DEFINE_RECORD(Medleys);

void Medleys::OnCreate(const Account& account) {
  constexpr int Length = LiveConsts::MedleyMusicCount;
  const Array<int> songIds = account.User()->Musics().Items().Where([](int id) {
    const Ref<MusicMaster> song = MusicMaster::Get(id);
    return !song->IsLesson() && song->IsValid(ChartSectionType::Middle);
  });
  // Each account starts at another song, so that the computers' booths differ.
  const int first = songIds.IsEmpty() ? 0 : static_cast<int>(account.Id() % songIds.Count());
  const bool isWhole = songIds.Count() >= Length;
  Setlists = {DJBoothMedley::Create("はじめてのメドレー",
                                    isWhole ? songIds.Concat(songIds).Slice(first, Length) : Array<int>(), isWhole, 1)};
}

}  // namespace DevServer

namespace DevServer {

HANDLE(IDJBoothService, SetMedleyMusicAsync, int setlistId, Array<int> musicIds) {
  const Account me = call.Me();
  const auto medley = me.Get<Medleys>()->Setlists.FirstOrDefault(
      [setlistId](const Ref<DJBoothMedley>& setlist) { return setlist->SetlistId == setlistId; });
  Require(medley != nullptr, ApiStatusCode::SetlistNotCreated);
  Require(musicIds.Count() == LiveConsts::MedleyMusicCount, ApiStatusCode::DataError);
  for (const int id : musicIds) {
    if (id == 0) continue;
    const auto song = MusicMaster::GetOrDefault(id);
    Require(song && me.User()->Musics().Contains(id), ApiStatusCode::DataError);
  }
  // One that visitors can play has a song in every place.
  Require(!medley->IsActive || !musicIds.Contains(0), ApiStatusCode::DataError);
  medley->MusicIds = musicIds;
  // The booth's first medley is the tutorial's last step; the client keeps it only on the device.
  TutorialPhase& phase = me.User()->TutorialPhase;
  if (phase == TutorialPhase::FinishCustomize) phase = TutorialPhase::FinishSetlist;
}

}  // namespace DevServer
