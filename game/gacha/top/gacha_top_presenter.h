#pragma once

#include "game/scaffold/standard_scene_base.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/services/gacha_service.h"

namespace Game {

class GachaTopModel;
struct GachaDrawMaster;
struct GachaMaster;
class LoopText;

/// One draw button: what it gives and what it costs.
class GachaDrawButton : public Component {
  COMPONENT(GachaDrawButton, Component);

 public:
  /// Pressing it starts the draw; a draw whose limit has been reached cannot be pressed.
  void SetUp(const Ref<GachaDrawMaster>& draw, int drawsSoFar);
  Ref<Button> Pressed() const { return _button; }

 private:
  Ref<Button> _button;
  Ref<Text> _drawAmount;
  Ref<Text> _price;
  Ref<Text> _limit;
};

/// Where the player picks a gacha and draws: its banner and pick-up card, its summary and end, and its draw buttons.
class GachaTopPresenter : public StandardSceneBase {
  COMPONENT(GachaTopPresenter, StandardSceneBase);
  MARKS(BGM{"bgm_gachatop"});

 public:
  Task<> InitializeAsync() override;

 private:
  Task<> LoadAsync(bool forceSelectLastCheckedGachaIndex);
  Task<> ShowGachaAsync(Ref<GachaMaster> gacha);
  void CreateDrawButtons(const Ref<GachaMaster>& gacha);
  Task<> DrawAsync(Ref<GachaDrawMaster> draw);
  void Step(int by);
  /// Shows the model's card. Requests that come while a picture loads cost one more load, of the latest card.
  Task<> UpdateBackgroundAsync();
  /// Every few seconds the next picture of the pick-ups, while there is more than one to show.
  void PlayAutoChangeIllust();
  Task<> PreloadPickupsAsync(Array<Ref<Card>> cards);

  Ref<RawImage> _banner;
  Ref<RawImage> _cardIllust;
  Ref<Text> _gachaName;
  Ref<LoopText> _summary;
  Ref<Text> _term;
  Ref<Button> _previousButton;
  Ref<Button> _nextButton;
  Ref<GachaDrawButton> _gachaButtonBase;
  Ref<RectTransform> _container;
  Ref<GameObject> _noGacha;

  Ref<Shared::GachaStatus> _status;
  Ref<GachaTopModel> _model;
  Array<Ref<GachaDrawButton>> _buttons;
  Subscription _autoChangeIllust;
  /// A new selection cancels the former one's banner, so that a slow one cannot show last.
  AutoCancellationTokenSource _bannerCanceller;
  /// The pictures that the rotation shows next, loaded ahead so that a change costs no frame.
  Array<Ref<Texture>> _preloaded;
  bool _isBackgroundLoading = false;
  bool _isBackgroundWanted = false;
};

}  // namespace Game
