#pragma once

#include "game/ui/navigation/sliding_window.h"

namespace Game {

class MusicSelectTagCell;

/// Takes a keyword to search the songs for, and lists the tags that match a text.
class MusicSearchWindow : public SlidingWindow {
  COMPONENT(MusicSearchWindow, SlidingWindow);

 public:
  /// `selectedTag` gives the tag being searched for, now and after each change.
  void Initialize(const Observable<std::string>& selectedTag);
  /// The first opening lists the tags.
  void Toggle() override;

  Observable<std::string> OnSearchKeyword() const;
  /// An empty one after a reset.
  Observable<std::string> OnSelectTag() const { return _onSelectTag; }

 private:
  Task<> SearchTagAsync();
  void ClearTagViews();
  void RenderTagView();

  Ref<InputField> _keywordField;
  Ref<Button> _keywordSearchButton;
  Ref<InputField> _tagField;
  Ref<Button> _tagSearchButton;
  Ref<MusicSelectTagCell> _tagBase;
  Ref<GameObject> _tagNotFoundMessage;
  Ref<Button> _resetButton;

  Array<Ref<MusicSelectTagCell>> _tagViews;
  std::string _selectedTag;
  bool _isFirst = true;
  Subject<std::string> _onSelectTag;
};

}  // namespace Game
