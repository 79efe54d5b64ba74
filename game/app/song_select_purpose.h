#pragma once

#include "game/app/links/destination.h"
#include "game/prelude.h"

namespace Engine {
class Type;
}

namespace Game {

class LiveMode;
class LiveStartInfo;
class MusicDetailWindowView;
class MusicSelectModule;
class TitleHeaderModule;

/// What a solo live's song is chosen for beyond a free live, told by the feature that opens the song select: a
/// story's live, a raid boss's fight, a rave's recording. Each is implemented beside the feature that it serves; this
/// one is a free live.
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
  /// The song picker that the screen takes in place of the free live's; none for that one.
  virtual const Type* Picker() const { return nullptr; }
  /// Sets up the screen's picker, and its header, for the purpose and answers true; answers false for the free live's.
  virtual Task<bool> InitializePickerAsync(Ref<MusicSelectModule> picker, Ref<MusicDetailWindowView> detailWindow,
                                           Ref<TitleHeaderModule> header) const;
  /// The screen has opened, outside the beginners' tutorial.
  virtual void OnOpened() const {}
  /// A chart was chosen: the song that the picker was to bring forward next time has had its turn.
  virtual void ForgetRecommendation() const;
  /// The mode of the live that the song is chosen for; none for the solo live's.
  virtual Ref<LiveMode> Mode() const { return nullptr; }
  /// Writes what the live takes of the purpose into its start.
  virtual void Fill(LiveStartInfo&) const {}
  /// The deck select that follows the choice; none for the solo live's own.
  virtual const Destination<Ref<LiveStartInfo>>* DeckSelect() const { return nullptr; }
};

}  // namespace Game
