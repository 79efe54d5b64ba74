#pragma once

#include <optional>

#include "engine/reactive/subject.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/list/vertical_grid_list_manager.h"
#include "shared/services/dj_booth_service.h"

namespace Game {

class InputField;
class MedleyIconGrid;
class MedleyNotOwnedPopup;
class Swapper;

/// What the rows of the medley list share.
struct MedleyEditListContext : RefCounted {
  MedleyEditListContext() = default;
  MedleyEditListContext(bool isSavePopup, int openMedlaysCount)
      : IsSavePopup(isSavePopup), OpenMedlaysCount(openMedlaysCount) {}

  /// Opened with songs to save into one of the medleys.
  bool IsSavePopup = false;
  /// Two rows tapped in turn change places; nothing else can be done meanwhile.
  bool IsSwapMode = false;
  /// The row tapped first in swap mode.
  std::optional<int> SelectedSetlistId;
  /// How many medleys visitors can play.
  int OpenMedlaysCount = 0;
};

/// One of the player's medleys: its title to edit, its jackets and its actions.
class MedleyEditListCell : public ListItemViewBase<Ref<DJBoothMedley>, Ref<MedleyEditListContext>> {
  COMPONENT(MedleyEditListCell, ListItemViewBase);

 public:
  void UpdateData(const Ref<DJBoothMedley>& medley) override;

  Observable<std::string> OnEditMedleyName() const;
  Observable<> OnPushEditButton() const;
  Observable<> OnPushOpenButton() const;
  Observable<> OnPushPlayButton() const;
  Observable<> OnPushSaveButton() const;
  Observable<> OnPushShareButton() const;
  /// The row, tapped in swap mode.
  Observable<Ref<MedleyEditListCell>> OnPushSwapCoverButton();
  /// The swap mode's cover, and the frame of the row picked first.
  void UpdateSwapModeView();
  int SetlistId() const { return _setlistId; }

 private:
  Ref<InputField> _medleyName;
  Ref<MedleyIconGrid> _medleyIcon;
  Ref<Button> _editButton;
  Ref<Button> _openButton;
  Ref<Text> _openButtonText;
  Ref<Button> _playButton;
  Ref<Button> _saveButton;
  Ref<Button> _shareButton;
  Ref<Button> _swapCellCoverButton;
  Ref<GameObject> _selectedFrameObject;

  int _setlistId = 0;
};

class MedleyEditListView : public VerticalGridListManager<MedleyEditListCell, Ref<DJBoothMedley>,
                                                          Ref<MedleyEditListContext>> {
  COMPONENT(MedleyEditListView, VerticalGridListManager);

 public:
  /// Shows the medleys with the one at `scrollIndex` on top, out of swap mode.
  void UpdateView(Array<Ref<DJBoothMedley>> medleys, int scrollIndex, bool isSavePopup);
  void SetOpenMedleyCount(int count);
  const Ref<MedleyEditListContext>& Context() const { return _context; }

  /// The index of the medley whose button was pressed.
  Observable<int> OnClickEdit() const { return _onClickEdit; }
  Observable<int> OnClickOpen() const { return _onClickOpen; }
  Observable<int> OnClickPlay() const { return _onClickPlay; }
  Observable<int> OnClickSave() const { return _onClickSave; }
  Observable<int> OnClickShare() const { return _onClickShare; }
  Observable<std::pair<std::string, int>> OnEditMedleyName() const { return _onEditMedleyName; }
  /// The indices of two medleys that the server has exchanged, as this list has already.
  Observable<std::pair<int, int>> OnSwapped() const { return _onSwapped; }

 private:
  void InitializeView(const Ref<MedleyEditListCell>& view) override;
  Task<> PickSwapTargetAsync(Ref<MedleyEditListCell> cell);
  Task<> SwapAsync(int first, int second);

  Ref<Swapper> _swapper;
  /// The line that the swapper's own lies over while it is on; what it holds is hidden meanwhile.
  OptionalRef<Transform> _swapperCovers;

  Subject<int> _onClickEdit;
  Subject<int> _onClickOpen;
  Subject<int> _onClickPlay;
  Subject<int> _onClickSave;
  Subject<int> _onClickShare;
  Subject<std::pair<std::string, int>> _onEditMedleyName;
  Subject<std::pair<int, int>> _onSwapped;
};

/// The player's booth medleys: each renamed, edited, played, or made public or private. Every change is stored on the
/// server before the list shows it, in the club record that the caller holds.
class MedleyEditListPopup : public ZVNPopupContentBase {
  COMPONENT(MedleyEditListPopup, ZVNPopupContentBase);

 public:
  /// Ends once the popup is open, with the medley at `scrollIndex` on top. With songs to save, the private medleys
  /// offer to take them, and nothing else can be done.
  Task<> ShowAsync(Ref<UserClubResponse> model, int scrollIndex, std::optional<Array<int>> saveMedley = std::nullopt);
  /// The index of a medley whose action leaves for another scene.
  Observable<int> OnLoadScene() const { return _onLoadScene; }

 private:
  Task<> EditAsync(Ref<UserClubResponse> model, int index);
  Task<> PlayAsync(Ref<UserClubResponse> model, int index);
  Task<> OpenAsync(Ref<UserClubResponse> model, int index);
  Task<> RenameAsync(Ref<UserClubResponse> model, std::string title, int index);
  Task<> SaveAsync(Ref<UserClubResponse> model, int index, Array<int> musicIds);
  Task<> ShareAsync(Ref<DJBoothMedley> medley);
  /// Whether every song is the player's and within its term; if not, says which songs stand in the way, and offers
  /// those that can be bought.
  Task<bool> CheckOwnedMusicAsync(Ref<DJBoothMedley> medley, std::string buttonName);
  static Task<> BuyMissingAsync(Weak<MedleyEditListPopup> self, Ref<MedleyNotOwnedPopup> notice,
                                Array<Ref<MusicMaster>> buyable);

  Ref<MedleyEditListView> _medleyEditListView;

  Subject<int> _onLoadScene;
};

/// Says that a medley cannot be used for something because it holds songs that the player does not own.
class MedleyNotOwnedPopup : public ZVNPopupContentBase {
  COMPONENT(MedleyNotOwnedPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Array<Ref<MusicMaster>> musics, std::string buttonName);

 private:
  Array<Ref<RawImage>> _musicImages;
  Array<Ref<Text>> _musicsTexts;
  Ref<Text> _infoText;
};

}  // namespace Game
