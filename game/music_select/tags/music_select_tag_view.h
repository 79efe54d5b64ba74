#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class IMusicSelectSaveData;
class MusicSelectTagCell;

/// The public tags of the selected song. A tap searches for a tag or, in edit mode, rewrites it.
class MusicSelectTagView : public Component {
  COMPONENT(MusicSelectTagView, Component);

 public:
  /// `selectedTag` gives the tag being searched for, now and after each change.
  void Initialize(const Observable<std::string>& selectedTag, Ref<IMusicSelectSaveData> saveData);
  /// Hides the panel and the button that opens it, for a list without tags.
  void Hide();
  /// The tags are fetched once the panel is shown and no other request is under way.
  void UpdateMusic(int musicId) { _pendingMusicId = musicId; }
  Observable<std::string> OnSelectTag() const { return _onSelectTag; }

 private:
  void Update() override;
  Task<> LoadTagsAsync();
  void SetTags(Array<NullableString> tags);
  void SetEditMode(bool isEditMode);
  void Render();
  void SetOpen(bool isOpen);
  Task<> BeginEditAsync();
  Task<> TapSlotAsync(int slot);

  Array<Ref<MusicSelectTagCell>> _cells;
  Ref<Button> _editButton;
  Ref<Button> _cancelButton;
  Ref<Button> _openButton;
  Ref<Button> _closeButton;

  int _pendingMusicId = 0;
  /// The song whose tags were asked for last.
  int _musicId = 0;
  Task<> _loading;
  Array<NullableString> _tags;
  bool _isEditMode = false;
  std::string _selectedTag;
  Subject<std::string> _onSelectTag;
};

}  // namespace Game
