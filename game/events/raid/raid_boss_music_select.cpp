#include "game/events/raid/raid_boss_music_select.h"

#include "game/app/links/routes/events.h"
#include "game/app/links/routes/live.h"
#include "game/app/song_select_purpose.h"
#include "game/events/raid/raid_live_mode.h"
#include "game/live/live_start_info.h"
#include "game/masters/events/raid_boss_master.h"

namespace Game {
namespace {

/// Titled with the boss's name, without the lessons; the live that follows is fought against the boss.
class RaidBossPurpose : public SongSelectPurpose {
 public:
  explicit RaidBossPurpose(Ref<RaidBossMaster> boss) : _boss(std::move(boss)) {}

  std::string Title() const override { return std::string(_boss->Name); }
  bool OffersLessons() const override { return false; }
  Ref<LiveMode> Mode() const override { return LiveModes::Raid(_boss); }
  /// The results and the pause popup's exit go back to the select that the boss was chosen on, not to its songs.
  void Fill(LiveStartInfo& info) const override {
    info.BackSceneType = (_boss->IsSpecial() ? Routes::RaidSpecialBossSelect : Routes::RaidBossSelect).SceneType();
  }

 private:
  Ref<RaidBossMaster> _boss;
};

}  // namespace

Task<> OpenRaidBossMusicSelectAsync(Ref<RaidBossMaster> boss) {
  return Routes::PurposeMusicSelect.OpenAsync(New<RaidBossPurpose>(std::move(boss)));
}

}  // namespace Game
