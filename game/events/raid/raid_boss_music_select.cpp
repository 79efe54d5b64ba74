#include "game/events/raid/raid_boss_music_select.h"

#include "game/app/links/routes/live.h"
#include "game/app/song_select_purpose.h"
#include "game/events/raid/raid_live_mode.h"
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

 private:
  Ref<RaidBossMaster> _boss;
};

}  // namespace

Task<> OpenRaidBossMusicSelectAsync(Ref<RaidBossMaster> boss) {
  return Routes::PurposeMusicSelect.OpenAsync(New<RaidBossPurpose>(std::move(boss)));
}

}  // namespace Game
