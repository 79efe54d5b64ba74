#pragma once

#include "engine/render/screen.h"
#include "game/characters/character_scene_base.h"
#include "game/scaffold/character/character_module.h"
#include "pumice/auto_cancellation_token_source.h"
#include "pumice/save_data/save_data.h"

namespace Game {

class CharacterAbstractView;
class CharacterBackgroundView;

/// Where a costume stands against the player's collection and the try-on.
ENUM(CharacterClothSelectStatus, int, Settable, Locked, CurrentSet, TryOn, LockedTryOn);

/// On the device: whether costumes the player has not got are listed, and which costumes have been seen.
class ClothSaveData : public SaveData<ClothSaveData> {
 public:
  bool IsDontHaveClothDisplayed = true;
  Array<int> DisplayedClothes = Array<int>::Empty();
  RECORD(ClothSaveData, Renamed(IsDontHaveClothDisplayed, "_isDontHaveClothDisplayed"),
         Renamed(DisplayedClothes, "_displayedClothes"));

  bool IsNewCloth(int clothId) const { return !DisplayedClothes.Contains(clothId); }
  /// These two save at once.
  void SetDisplayed(int clothId);
  void SaveDontHaveDisplayedSetting(bool saveValue);
  bool GetDontHaveDisplayedSetting() const { return IsDontHaveClothDisplayed; }
};

/// One costume that she can wear: a card's own, or one that exists alone.
struct CharacterClothSelectData {
  CharacterClothSelectData(int currentClothId, Ref<CardMaster> card, Ref<ClothMaster> cloth);

  Ref<CardMaster> Card;
  Ref<ClothMaster> Cloth;
  CharacterClothSelectStatus Status;
  int ClothId() const;

  CharacterClothSelectStatus GetClothStatus(int currentClothId) const;
};

/// What every costume cell of the screen shares.
struct CharacterClothSelectListContext : RefCounted {
  /// Asked before a link of a cell leaves the screen.
  std::function<Task<bool>()> LoadSceneConfirmer;
  Ref<ClothSaveData> SaveData;
};

/// A costume's small figure and its status mark; its info button tells where the costume is to be had.
class CharacterClothSelectListCell : public Component {
  COMPONENT(CharacterClothSelectListCell, Component);

 public:
  /// A costume is seen once it is drawn worn or tried on; until then, and on that drawing, it is marked new.
  void UpdateData(const CharacterClothSelectData& entry, const Ref<CharacterClothSelectListContext>& context);
  Observable<> OnSelected() const;

 private:
  void Start() override;
  Task<> ShowAcquisitionAsync();

  Ref<GameObject> _newBadge;
  Ref<Button> _button;
  Ref<Button> _infoButton;
  Ref<RawImage> _icon;
  /// By status.
  Array<Ref<GameObject>> _statusObjects;
  std::optional<CharacterClothSelectData> _entry;
  Ref<CharacterClothSelectListContext> _context;
};

/// One shape of the screen's interface: the costumes, the tried one's name and figure, and the buttons.
class ClothSelectView : public Component {
  COMPONENT(ClothSelectView, Component);

 public:
  void SetClothName(std::string name);
  void LoadSDCharacterByClothID(int clothId);
  void UpdateDefaultClothButtonView(int initClothId, int currentClothId);
  void Initialize(Ref<CharacterClothSelectListContext> context) { _context = std::move(context); }
  void SetList(const Array<CharacterClothSelectData>& entries);
  /// Only a costume that can be set may be looked at without the interface; another shows a lock.
  void SetHideUIButtonActive(bool isActive);
  /// Whether costumes the player has not got are listed.
  const Ref<Toggle>& DisplayOwnClothCheckBox() const { return _displayOwnClothCheckBox; }
  /// Closes the curtain over her, or opens it.
  Task<> PlayCurtainAnimationAsync(bool isOpen);
  /// The curtain is there only while it moves.
  void SetActiveAnimationObject(bool isActive);

  Observable<> OnRotationScreen() const;
  Observable<> OnHideUIButton() const;
  Observable<> OnClothConfirm() const;
  Observable<> OnDefaultClothButton() const;
  Observable<CharacterClothSelectData> OnSelected() const { return _selected; }
  const Ref<Button>& ConfirmButton() const { return _clothConfirmButton; }

 private:
  Ref<Button> _rotateScreenButton, _hideUIButton, _clothConfirmButton, _defaultClothButton;
  Ref<GameObject> _hideUIButtonLockIcon;
  Ref<Text> _clothName;
  Ref<RawImage> _currentSDCharacter;
  Ref<GameObject> _defaultClothButtonWearing, _defaultClothButtonTryOnCloth;
  Ref<CharacterClothSelectListCell> _cellBase;
  Ref<RectTransform> _listManager;
  Ref<GameObject> _curtainCanvasObject;
  /// Its clips: "Close", then "Open".
  Ref<Animation> _curtainBalanceAnimation;
  Ref<Toggle> _displayOwnClothCheckBox;
  Array<Ref<CharacterClothSelectListCell>> _cells;
  Array<CharacterClothSelectData> _shown;
  Subject<CharacterClothSelectData> _selected;
  Ref<CharacterClothSelectListContext> _context;
};

/// Tries her costumes on behind a curtain and sets one as the one she wears, at home and in lives. The screen can
/// turn to portrait to see her whole, and the interface can be put away to look at her, dragged up and down and
/// pinched closer.
class CharacterClothSelectPresenter : public CharacterSceneBase {
  COMPONENT(CharacterClothSelectPresenter, CharacterSceneBase);
  MARKS(BGM{"bgm_0001"}, NeedsContext{}, CharacterModule::HideMessageWindow{}, CharacterModule::HeldToMove{});

 public:
  Task<> OpenAsync() override;
  Task<> FinishOpenAsync() override;
  Task<> CloseAsync() override;

 protected:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Texture; }
  std::string BackgroundTexturePath() const override { return "adv/ondemand/background/bg_adv_10290.jpg"; }
  Task<> InitializeInternalAsync() override;

 private:
  void Update() override;
  bool IsPortrait() const;
  const Ref<ClothSelectView>& View() const { return _clothSelectViews[IsPortrait() ? 1 : 0]; }
  void ApplyOrientation();
  void Refresh();
  Task<> TryOnAsync(int clothId);
  Task<> ShowCharacterAsync();
  Task<> RotateAsync();
  /// Fades the whole interface out or in; while it is away, one button, or the back key, brings it back.
  Task<> ToggleInterfaceAsync(bool show);
  Array<Ref<CanvasGroup>> InterfaceGroups() const;
  Task<> SwitchScreenAsync();
  Task<> ConfirmAsync();
  /// Yes without asking when nothing that could be set is being tried. On yes with `reset`, the screen is back in
  /// landscape with its headers before anything else happens.
  Task<bool> ConfirmLeaveAsync(bool reset);
  Task<> BackAsync();
  std::string NameOf(int clothId) const;

  Module<CharacterModule> _characterModule;
  Array<Ref<ClothSelectView>> _clothSelectViews;
  Ref<CharacterAbstractView> _characterAbstractView;
  Ref<Button> _characterSelectButton;
  Ref<CanvasScaler> _canvasScaler;
  Ref<GameObject> _landScapeView;
  Ref<GameObject> _portraitView;
  Ref<CharacterBackgroundView> _backgroundView;
  /// What lies outside the safe area, and inside it.
  Ref<CanvasGroup> _noSafeArea, _safeAreaCanvasGroup;
  /// Landscape, then portrait; each has a canvas group.
  Array<Ref<Button>> _showUIButtons;
  /// Turns back to landscape.
  Ref<Button> _portraitBackButton;

  static inline ScreenOrientation _cacheOrientation = ScreenOrientation::LandscapeLeft;
  Ref<ClothSaveData> _record;
  Ref<CardMaster> _defaultCard;
  int _initCharaClothId = 0;
  int _currentClothId = 0;
  /// Read by her drag and pinch.
  bool _areStoryTablesLoaded = false;
  /// The back key's handler in portrait, and while the interface is away.
  Disposable _portraitBackKey, _hiddenInterfaceBackKey;
};

}  // namespace Game
