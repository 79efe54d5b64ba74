#pragma once

#include "engine/math/color.h"
#include "engine/reactive/subject.h"
#include "game/events/event_scene_base.h"
#include "game/events/rave/rave_state.h"
#include "game/music_select/deck_select/multiplier_select_view_base.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/list/selectable_list.h"

namespace Game {

class ScaleSlider;

class CardIcon;
class LopugeBackground;
class RaveLoungeSD;
class RaveTierIcon;

/// One unit deck: its four members and its song's jacket.
class RaveDeckView : public Component {
  COMPONENT(RaveDeckView, Component);

 public:
  void Initialize(int deckIndex);
  /// Without cards, the stored deck of this view's unit.
  void ShowDeck(std::optional<Array<Ref<Card>>> cardData = std::nullopt);
  /// The same, ending when its pictures are there; without a song, the unit's stored song.
  Task<> ShowDeckAsync(std::optional<Array<Ref<Card>>> cardData, std::optional<int> musicId = std::nullopt,
                       CardIconSettings icons = CardIconSettings::NoDetail);
  void HideJacket();
  /// The slot tapped, 0 to 15.
  Observable<int> OnTapCardIcon() const { return _onTapCardIcon; }
  Observable<int> OnTapMusicIcon() const { return _onTapMusicIcon; }

 private:
  Array<Ref<CardIcon>> _cardIcons;
  Ref<RawImage> _jacketImage;
  Ref<GameObject> _noSong;
  Ref<Button> _musicSelectButton;
  OptionalRef<Text> _unitLabel;
  Subject<int> _onTapCardIcon;
  Subject<int> _onTapMusicIcon;
  int _deckIndex = 0;
};

/// One opponent as the grid offers it.
class RaveOpponentGridCell : public SelectableListItemViewBase<Ref<RaveOpponentModel>> {
  COMPONENT(RaveOpponentGridCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<RaveOpponentModel>& model) override;

 private:
  Ref<CardIcon> _leaderIcon;
  Ref<Text> _name;
  Ref<GameObject> _characterTag;
  Ref<Text> _tier;
  Ref<RaveTierIcon> _tierIcon;
  Ref<Text> _rank;
  Ref<Text> _audience;
  Array<Ref<RawImage>> _jackets;
};

using RaveOpponentSelectGridListManager =
    SelectableVerticalGridListManager<RaveOpponentGridCell, Ref<RaveOpponentModel>>;

class RaveOpponentSelectGridView : public RaveOpponentSelectGridListManager {
  COMPONENT(RaveOpponentSelectGridView, RaveOpponentSelectGridListManager);
};

/// The panel whose slider chooses how many rave points one rave spends, from 1 to 10, with the points held and their
/// recovery. The choice is kept on the device at once; what the player has now limits what is spent, and a shortage is
/// told.
class RavePointMultiplierSelectView : public MultiplierSelectViewBase {
  COMPONENT(RavePointMultiplierSelectView, MultiplierSelectViewBase);

 public:
  static constexpr int MaxMultiplierRavePointCount = 10;
  static constexpr int MinValue = 1;

  void Initialize();
  void UpdateView();
  Observable<> OnRecovery() const;
  /// Each move of the slider, once the choice is kept.
  Observable<> OnChange() const;
  /// The points that a rave would spend now: the choice, or all the player has when that is less.
  int SpentCount() const;

 private:
  int RequestedCount() const;

  Ref<Button> _recoveryButton;
  Ref<ScaleSlider> _rpSlider;
  Ref<RavePointMultiplierSaveData> _saveData;
};

/// The button that opens and closes that panel, with the points the player has and the choice on its face.
class RavePointMultiplierSelectButtonView : public Component {
  COMPONENT(RavePointMultiplierSelectButtonView, Component);

 public:
  void Initialize();
  /// After a recovery.
  void UpdateRecovery();
  Observable<> OnRecovery() const { return _selectView->OnRecovery(); }

 private:
  Ref<Button> _button;
  Ref<RavePointMultiplierSelectView> _selectView;
  Ref<Text> _multiplierText;
  Ref<Text> _pointText;
};

/// Where a rave is made ready and started: the member deck by unit with its songs, the recommended deck, the rave
/// points a rave spends, the flyers, and the opponents of the club open now. A tap on an opponent starts the rave.
class EventRaveDeckSelectPresenter : public EventSceneBase {
  COMPONENT(EventRaveDeckSelectPresenter, EventSceneBase);

 public:
  Task<> InitializeAsync(Ref<EventMaster> master, int shiftId, int clubId, Ref<EventRaveShift> shiftData);
  Task<> FinishOpenAsync() override;

 protected:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }
  std::string BackgroundTexturePath() const override { return {}; }

 private:
  void UpdateSDCharacters();
  void ShowDecks();
  Task<> ConfirmRaveStartAsync(Ref<RaveOpponentModel> model);
  Task<> RecoverRavePointsAsync();
  Task<> SetRecommendDeckAsync();
  Task<> UseFlyerAsync();
  void ShowFlyerCount();

  Array<Ref<RaveDeckView>> _deckViews;
  Ref<RaveOpponentSelectGridView> _opponentView;
  Ref<Button> _autoSetDeckButton;
  Ref<RavePointMultiplierSelectButtonView> _multiplierSelectButton;
  Ref<Button> _useFlyerButton;
  Ref<Button> _recordingBonusButton;
  Ref<Text> _flyerRateText;
  Ref<Text> _flyerCountText;
  Ref<RawImage> _flyerItemTexture;
  Array<Ref<RaveLoungeSD>> _sdCharacters;
  Ref<LopugeBackground> _background;

  int _shiftId = 0;
  int _clubId = 0;
  Ref<EventRaveShift> _shiftData;
  Task<> _starting = Task<>::Completed();
};

}  // namespace Game
