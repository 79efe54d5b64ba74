#include "devserver/club/medleys.h"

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
