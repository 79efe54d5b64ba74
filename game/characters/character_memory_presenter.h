#pragma once

#include <functional>

#include "engine/audio/cue_sheet.h"
#include "engine/reactive/subject.h"
#include "game/characters/character_scene_base.h"
#include "pumice/list/list_item_view_base.h"
#include "pumice/list/vertical_grid_list_manager.h"
#include "shared/enums/episode_enums.h"
#include "shared/objects/episode.h"

namespace Pumice::Addons::Live2D {
class Live2DCharacterManager;
}

namespace Game {

class Tab;

/// One line that the memories play themselves: who says it, with what motion, and which cue of the sheet is her voice.
struct CharacterMemoryLine {
  Ref<CharacterMaster> Character;
  std::string Motion;
  /// From the cues of the loaded sheet, in the sheet's order.
  std::function<std::string(const std::vector<CueInfo>&)> CueNameGetter;
};

/// One entry of the memories: an episode for the story player, or lines played here with her voice.
struct CharacterMemoryListData : RefCounted {
  std::string Text;
  /// Whose faces the entry shows.
  Array<Ref<CharacterMaster>> Characters;
  Ref<Episode> Episode;
  /// Of the lines' cue sheet.
  std::string VoiceFilePath;
  Array<CharacterMemoryLine> Lines;
};

/// What a character has said and played through, tab by tab, built from the player and the master data.
class CharacterMemories {
 public:
  using Pairs = Array<std::pair<int, Array<Ref<CharacterMaster>>>>;
  using Entries = Array<Ref<CharacterMemoryListData>>;

  explicit CharacterMemories(Ref<CharacterMaster> character) : _character(std::move(character)) {}

  /// The map episodes that she has read.
  Entries MapEpisodes() const;
  /// Every line she speaks on the menus, in term or not.
  Entries UIChats() const;
  /// The exchanges of lives that she takes part in and that are open now, then her lines alone.
  Entries CreateLiveCutinData() const;
  /// Every story after a live that she is in, read or not.
  Entries LiveResultEpisodes() const;

  /// The pairs (episode id, characters) in which she appears, as episodes to play.
  Entries CreateAdvData(EpisodeCategory category, const Pairs& pairs) const;
  static Ref<CharacterMemoryListData> CreateLive2dData(std::string text, std::string voiceFilePath,
                                                        Array<CharacterMemoryLine> lines);

 private:
  bool IsHer(int characterId) const;

  Ref<CharacterMaster> _character;
};

/// The face icons and the title of one memory; a tap plays it.
class CharacterMemoryListCell : public ListItemViewBase<Ref<CharacterMemoryListData>> {
  COMPONENT(CharacterMemoryListCell, ListItemViewBase);

 public:
  void UpdateData(const Ref<CharacterMemoryListData>& entry) override;
  Observable<Ref<CharacterMemoryListData>> OnPlay() const { return _onPlay; }

 private:
  void Start() override;

  Ref<Text> _text;
  Ref<Button> _button;
  Array<Ref<RawImage>> _characterIcons;
  Ref<CharacterMemoryListData> _entry;
  Subject<Ref<CharacterMemoryListData>> _onPlay;
};

class CharacterMemoryListView : public VerticalGridListManager<CharacterMemoryListCell, Ref<CharacterMemoryListData>> {
  COMPONENT(CharacterMemoryListView, VerticalGridListManager);

 public:
  Observable<Ref<CharacterMemoryListData>> OnPlay() const { return _onPlay; }

 private:
  void InitializeView(const Ref<CharacterMemoryListCell>& view) override;

  Subject<Ref<CharacterMemoryListData>> _onPlay;
};

/// Her memories in four tabs: map episodes, menu lines, exchanges in lives and stories after lives. An episode plays
/// in the story player; lines play here, each waiting for a tap once her voice has ended.
class CharacterMemoryPresenter : public CharacterSceneBase {
  COMPONENT(CharacterMemoryPresenter, CharacterSceneBase);
  MARKS(BGM{}, NeedsContext{});

 protected:
  Task<> InitializeInternalAsync() override;

 private:
  void Play(const Ref<CharacterMemoryListData>& entry);
  Task<> PlayLinesAsync(Ref<CharacterMemoryListData> entry);

  Ref<Tab> _tab;
  Ref<CharacterMemoryListView> _listView;
  Ref<Pumice::Addons::Live2D::Live2DCharacterManager> _characterManager;
  Ref<RawImage> _live2dBg;
  /// By tab.
  Array<CharacterMemories::Entries> _entries;
};

}  // namespace Game
