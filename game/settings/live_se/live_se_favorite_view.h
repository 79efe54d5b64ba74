#pragma once

#include "game/settings/live_se/live_se_setting_model.h"
#include "game/ui/list/favorite_grid_view.h"

namespace Game {

class LiveSEButton;
class NeedManualModeButton;

/// `<LiveSESlot>`: one slot of a preset. One tap both chooses it and tries its sound.
class LiveSEFavoriteCell : public FavoriteGridCell<LiveSEModel> {
  COMPONENT(LiveSEFavoriteCell, FavoriteGridCell);

 public:
  void SetData(LiveSEModel model) override;
  /// While a sound waits for a slot, the cell lights up if it can take it, and else does not react.
  void SetButtonInteractable(const Ref<LiveSEMaster>& waiting);

 private:
  void Start() override;

  Ref<LiveSEButton> _seButton;
  Ref<RawImage> _packImage;
  Ref<Text> _categoryName;
  Ref<NeedManualModeButton> _lock;
};

/// The slots of the preset that is being edited.
class LiveSEFavoriteListView : public FavoriteGridView<LiveSEFavoriteCell, LiveSEModel> {
  COMPONENT(LiveSEFavoriteListView, FavoriteGridView);

 public:
  void RenderSettable(const Ref<LiveSEMaster>& waiting);
};

/// The preset that is being edited: its name, its slots and the buttons that fill and save it.
class LiveSEFavoriteView : public Component {
  COMPONENT(LiveSEFavoriteView, Component);

 public:
  void Initialize(const Ref<LiveSE>& preset);
  void ResetName();
  const std::string& PresetName() const;
  const Ref<LiveSEFavoriteListView>& List() const { return _listView; }

  Observable<> OnRecommend() const;
  Observable<> OnSave() const;
  void SetInteractableRecommendButton(bool isOn) { _recommendButton->SetInteractable(isOn); }

 private:
  Ref<LiveSEFavoriteListView> _listView;
  Ref<InputField> _nameInputField;
  Ref<Button> _recommendButton;
  Ref<Button> _saveButton;

  Ref<LiveSE> _preset;
};

}  // namespace Game
