/*
 * Checks that loading a chart brings together its master rows, its downloaded data, the data
 * shared under another file number and the encrypted song. The fixture publishes the chart files
 * and answers the request for the key; each test then decides whether the song exists, and calls
 * UpdateList before loading.
 */
#include "engine/audio/audio.h"
#include "engine/audio/cue_sheet_writer.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "pumice/asset_management/master_loader.h"
#include "pumice/sound/bgm_player.h"
#include "shared/objects/chart_data.h"
#include "shared/services/music_service.h"
#include "tests/pumice/download_test.h"
#include "tests/support/canned_server.h"

namespace Game {
namespace {

class ChartLoading : public DownloadTest {
 protected:
  ChartLoading() {
    MusicMaster::Table().LoadJson(R"([{"Id": 7}])");
    ChartMaster::Table().LoadJson(R"([{"Id": 74, "MusicPrimaryKey": 7}])");
    _api.Answer("IMusicService/GetMusicInfoAsync", KeyInfo);

    const auto chart = New<ChartData>();
    chart->NoteDataList = {New<NoteData>(), New<NoteData>()};
    const auto common = New<ChartCommonData>();
    common->SkillTimes = {0.5f};
    Stage("ondemand/chart/chart_00000074", MessagePack::Serialize(chart));
    // Chart 74 takes its common data from file 70, so both have to be staged before Publish.
    Stage("ondemand/chart/chart_00000070", MessagePack::Serialize(common));
    Publish();
  }
  // The master tables outlive the fixture, so their rows are cleared for the next test.
  ~ChartLoading() override { MasterLoader::ClearCacheAll(); }

  static constexpr MusicEncryptInfo KeyInfo = {12345, 0x302};
  CannedServer _api;
};

TEST_F(ChartLoading, DownloadsTheChartAndUnlocksItsSong) {
  CueSheetWriter song;
  song.Add({.Category = SoundCategory::Music}, std::vector<float>(AudioSampleRate * 2));
  // Encrypted with the key the server will hand out, so the song plays just if loading fetches and
  // applies that key.
  WriteFileAtomically(Downloaded("plain/music/music_0000007.acb"), song.Finish(KeyInfo.GetKey()));
  UpdateList();

  const auto chart = Await(ChartData::LoadAsync(ChartMaster::Get(74)));
  // The staged notes carry no ids; loading numbers them by place, so the second gets 1.
  EXPECT_EQ(chart->NoteDataList.Last()->Id, 1);
  EXPECT_EQ(chart->CommonData->SkillTimes, Array{0.5f});
  EXPECT_FLOAT_EQ(chart->CommonData->FeverTime, 0.7f);
  EXPECT_TRUE(chart->Acb->IsPlayable());

  chart->Dispose(*New<BGMPlayer>());
  // Disposing of the chart also releases the song's cue sheet.
  EXPECT_FALSE(Audio::GetCueSheet("music/music_0000007"));
}

TEST_F(ChartLoading, FailsWhenTheFeverNeedsASongThatIsMissing) {
  UpdateList();
  // The chart files are there and the list is up to date, so it is the absent song that makes this
  // fail.
  EXPECT_THROW(Await(ChartData::LoadAsync(ChartMaster::Get(74))), InvalidOperationError);
}

}  // namespace
}  // namespace Game
