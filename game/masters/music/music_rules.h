#pragma once

#include <functional>
#include <string>

#include "game/masters/fwd.h"
#include "shared/enums/music_enums.h"

// Who may see, play, earn and buy a song. Song lists, the live's preparation, the shop and the dev server ask these of
// a row, so that they agree; a feature's own view of a song is worked out in its folder. `CanShow` reads the player
// and `GetUnlockInfo` opens a screen: the game defines them, and a program without the player cannot call them.
namespace Game::MusicRules {

/// How a locked song is earned, and the way there. Both are empty for a song that nothing locks.
struct MusicUnlockInfo {
  std::string Text;
  std::function<void()> Action;
};

/// The stock that buys a song of a category, for oneself or for a friend; 0 when that is not offered.
int GetPurchaseStockId(MusicCategory category);
int GetPresentStockId(MusicCategory category);
inline bool CanPurchase(MusicCategory category) { return GetPurchaseStockId(category) != 0; }
inline bool CanPresent(MusicCategory category) { return GetPresentStockId(category) != 0; }

/// With `forceShow`, a song whose term has not begun counts too.
bool IsValidTermForceShow(const MusicMaster& music, bool forceShow);
/// Whether the song has charts and can be mixed at that place of a medley.
bool IsValid(const MusicMaster& music, ChartSectionType mixSection);
bool IsCurrentMonthlyRating(const MusicMaster& music);
/// Whether song lists show it to the signed-in player.
bool CanShow(const MusicMaster& music);

/// The `EpisodeMaster` or `QuestMapMaster` row that awards the song, if any.
Ref<RefCounted> UnlockMaster(const MusicMaster& music);
/// Whether a story or quest that is still running awards the song.
bool HasUnlockInfo(const MusicMaster& music);
/// Whether every player may play it without owning it: the lesson song, a hidden one, or one of the categories from
/// Original to Collabo that no running story or quest awards.
bool IsPlayableUnowned(const MusicMaster& music);
/// What to do to earn the song; empty when nothing locks it.
std::string GetUnlockText(const MusicMaster& music);
MusicUnlockInfo GetUnlockInfo(const MusicMaster& music);

}  // namespace Game::MusicRules
