#pragma once

#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class CardIcon;
class ClubBackgroundModule;
class ClubItemListPopUpItemCell;
class QuestMusicView;
class Tab;

/// All that a block of a map without resets fixes: its song, the unit of cards, the club's items and the settings
/// that the live plays under.
class QuestCheckPopup : public ZVNPopupContentBase {
  COMPONENT(QuestCheckPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Ref<QuestBlockMaster> quest);
  void OnDestroy() override;

  /// The lines of a preset's description: each heading with its labels and their texts, in the order written. A
  /// value that is not text leaves its line without one; a heading that is not followed by an object is left out.
  static Array<std::pair<std::string, Array<std::pair<std::string, std::string>>>> DescriptionLines(
      const std::string& json);

 private:
  /// Closing, or going away without the button, ends the stage's preview, even one still loading.
  void EndPreview();

  Ref<Tab> _tab;
  Array<Ref<GameObject>> _tabContents;
  Ref<QuestMusicView> _musicView;
  Ref<Text> _missionText;
  Ref<Button> _musicInfoButton;
  /// The club's stage as the live shows it, with a note falling at the preset's speed.
  Ref<RawImage> _clubImage;
  Ref<ClubItemListPopUpItemCell> _itemBase;
  Ref<GameObject> _itemEmptyMessage;
  Array<Ref<CardIcon>> _cardIcons;
  Ref<Text> _optionTitle;
  Ref<Text> _optionDescription;
  /// A heading's block, which holds its lines.
  Ref<GameObject> _optionCategoryBase;
  /// A line's name and its value.
  Ref<GameObject> _optionItemBase;

  /// The stage while its preview runs.
  Ref<ClubBackgroundModule> _stage;
};

}  // namespace Game
