#pragma once

#include "game/scaffold/standard_scene_base.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/services/gacha_service.h"

namespace Game {

class GachaBonusGauge;
class GachaButton;
class GachaCarousel;
class GachaTopAuditionView;
class GachaTopBackground;
class GachaTopModel;
class GachaTopSlidingWindow;
struct GachaDrawMaster;
struct GachaMaster;
class LoopText;

/// Where the player picks a gacha and draws: the gachas' banners, the pick-up card behind them, the selected gacha's
/// summary, end, draw buttons, rates, pick-ups and bonuses.
class GachaTopPresenter : public StandardSceneBase {
  COMPONENT(GachaTopPresenter, StandardSceneBase);
  MARKS(BGM{"bgm_gachatop"}, StartsAhead{&GachaTopPresenter::AskAhead});

 public:
  struct Context : RefCounted {
    /// Home and the menu open on what most needs the player; everything else on the gacha looked at last.
    bool ForceSelectLastCheckedGachaIndex = true;
  };

  Task<> InitializeAsync() override;
  Task<> InitializeAsync(Ref<Context> context);
  /// The next opening, from the back stack or not, keeps to the gacha looked at last: an audition's adoption or
  /// reset returns so.
  static void KeepSelectionOnNextOpening() { _keepsSelectionOnce = true; }
  Task<> FinishOpenAsync() override;

 private:
  /// Asks for the gachas' state as the change to the top begins, for its opening to take up.
  static Disposable AskAhead();
  /// The shop's header, showing what the gacha selected takes: diamonds, or its tickets.
  const Type& StatusHeaderType() const override;
  void OnDestroy() override;
  /// With `status` already asked for, or else asks for it.
  Task<> LoadAsync(bool forceSelectLastCheckedGachaIndex, std::optional<Task<Ref<Shared::GachaStatus>>> status = {});
  Task<> RefreshAsync(Ref<GachaMaster> gacha);
  void CreateDrawButtons(const Ref<GachaMaster>& gacha);
  Task<> DrawAsync(Ref<GachaDrawMaster> draw);
  void UpdateButtonState();
  void UpdateSaveData(const Ref<GachaMaster>& gacha);
  void ChangeIllust();
  void ToggleLive2D();
  /// Every 7 seconds the next picture of the pick-ups, while there is more than one to show.
  void PlayAutoChangeIllust();
  /// Model changes that come close together cost one background update at a time.
  void EnqueueBackgroundUpdate();
  Task<> RunBackgroundUpdatesAsync();
  Task<> UpdateBackgroundAsync(Ref<GachaTopModel> model);
  Task<> ShowCampaignAsync();
  /// Each gauge that is full asks for its pick, one after another.
  Task<> ShowFullSelectBonusesAsync();
  /// An audition's results so far, on the draw's result screen, to adopt one, draw more or start over.
  Task<> ShowAuditionResultsAsync(Ref<GachaDrawMaster> draw);
  Task<> PreloadPickupsAsync(Ref<GachaMaster> gacha);
  /// Keeps a picture that the rotation shows next, and has it handed to the graphics card ahead.
  void Preload(const Ref<Texture>& picture);

  Ref<GachaCarousel> _carousel;
  Ref<GachaButton> _gachaButtonBase;
  Ref<Button> _infoButton;
  Ref<Button> _pickupCardsButton;
  Ref<Button> _costumeButton;
  Ref<Button> _illustChangeButton;
  Ref<Button> _illustChangeCoverButton;
  Ref<Button> _campaignButton;
  Ref<RawImage> _campaignBanner;
  Ref<Button> _bonusStockCheckButton;
  Ref<RectTransform> _container;
  Ref<Text> _gachaName;
  Ref<LoopText> _summary;
  Ref<Text> _term;
  Ref<GachaTopBackground> _background;
  Ref<GachaTopSlidingWindow> _slidingWindow;
  /// The select bonus's gauge in the window, drawn again once a full one has been claimed.
  Ref<GachaBonusGauge> _selectableCardBonusGauge;
  Ref<GachaTopAuditionView> _auditionView;
  Ref<GameObject> _noGacha;

  Ref<Shared::GachaStatus> _status;
  Ref<GachaTopModel> _model;
  bool _forceSelectLastCheckedGachaIndex = false;
  bool _isOpened = false;
  static inline bool _keepsSelectionOnce = false;
  Array<std::function<Task<>()>> _bgUpdateTaskQueue;
  bool _isQueueRunning = false;
  Array<Ref<GachaButton>> _buttons;
  Subscription _autoChangeIllustDisposable;
  /// The pictures that the rotation shows next, loaded ahead so that a change costs no frame.
  Array<Ref<Texture>> _preloaded;
  Ref<ZVNPopupContentBase> _selectBonusPopup;
};

}  // namespace Game
