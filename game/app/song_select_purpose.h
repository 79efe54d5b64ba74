#pragma once

#include "game/app/links/destination.h"
#include "game/prelude.h"

namespace Game {

class LiveStartInfo;

/// What a solo live's song is chosen for beyond a free live, told by the feature that opens the song select: a
/// story's live, a raid boss's fight. Each is implemented beside the feature that it serves; this one is a free live.
class SongSelectPurpose : public RefCounted {
 public:
  virtual ~SongSelectPurpose() = default;

  /// The title over the songs; empty for the free live's.
  virtual std::string Title() const { return {}; }
  /// The only songs to list, from their easiest chart; all of them when there are none.
  virtual Array<int> Songs() const { return {}; }
  /// Whether the back button leads away from the select.
  virtual bool CanGoBack() const { return true; }
  /// Whether the live may be skipped, and what skipping it does.
  virtual bool CanSkip() const { return false; }
  virtual Task<> SkipAsync() const { return {}; }
  /// Whether the song's movie plays in the live, if it has one, whatever the player's setting.
  virtual bool ForcesMovie() const { return false; }
  /// Whether the lesson songs are offered and the list shows ratings.
  virtual bool OffersLessons() const { return true; }
  /// Whether the live is a story's, for the lessons' suggestion.
  virtual bool IsStoryLive() const { return false; }
  /// Writes what the live takes of the purpose into its start.
  virtual void Fill(LiveStartInfo&) const {}
  /// The deck select that follows the choice; none for the solo live's own.
  virtual const Destination<Ref<LiveStartInfo>>* DeckSelect() const { return nullptr; }
};

}  // namespace Game
