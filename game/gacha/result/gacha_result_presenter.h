#pragma once

#include "game/scaffold/standard_scene_base.h"
#include "shared/services/gacha_service.h"

namespace Game {

class AuditionGachaResultListPopUp;
class GachaDrawData;
class GachaResultFooterAuditionView;
class GachaResultFooterNormalView;
class GachaRandomBonusPanel;
class GachaRoulettePanel;
class StatusHeaderBillingModule;
class GachaResultInfoCarousel;
class SimplePopup;
struct GachaDrawMaster;
struct GachaMaster;
struct GachaResultInfoCarouselCellData;

/// After every draw: the drawn cards as pages, the popups that belong to the draw, and the next step: the same draw
/// again, the gacha's detail, sharing, or back to the gacha top.
class GachaResultPresenter : public StandardSceneBase {
  COMPONENT(GachaResultPresenter, StandardSceneBase);
  MARKS(BGM{"bgm_gachatop"}, NeedsContext{}, Uninterruptible{.UntilOpened = true});

 public:
  static constexpr float ResultListScrollSeconds = 0.35f;

  /// A re-entry (back from a card's detail) brings the same data, and opens quietly on the page last selected.
  Task<> InitializeAsync(Ref<GachaDrawData> gachaDrawData);
  Task<> FinishOpenAsync() override;

  /// The pages of a result: one, or an audition's candidates with only the newest animated.
  static Array<Ref<GachaResultInfoCarouselCellData>> GetCarouselData(const Ref<GachaDrawData>& data,
                                                                     std::function<void()> onNewestShown);
  /// Whether any of the gacha's options spins the lucky roulette.
  static bool HasRoulette(const Ref<GachaMaster>& gacha);
  /// The prizes hit so far, with this draw's.
  static Array<int> NextRouletteIds(const GachaDrawData& data);
  /// An audition's results drawn earlier, from the gacha top: they open on the newest, to be adopted or added to.
  static Task<> OpenAuditionResultsAsync(Ref<GachaDrawMaster> drawMaster);

  /// The mileage points that a draw paid with diamonds earned, at the campaign rate of its date.
  static int MileagePoints(const GachaDrawMaster& drawMaster, DateTime rateDate);
  /// Fills the mileage gauge up to the player's points from where it stood before the draw; refreshed first, or as
  /// the scene found it.
  Task<> UpdateMileageAsync(DateTime rateDate, bool isRefresh);
  /// The shop's header in place of the everyday one: the draw's own stocks and the mileage gauge.
  const Type& StatusHeaderType() const override;

  Task<> ShowPopupsAsync();
  Task<> ConfirmShareAsync();
  Task<> ShareAsync();

 private:
  void OnSelected(int index);
  void DrawOneMore();
  void OnBack();
  bool IsAudition() const;
  void OnAuditionOk();
  Task<> ShowResultListAsync();
  Task<> ShowBonusStocksAsync();
  Task<> ShowSelectBonusAsync();
  Task<> ShowRouletteAsync();
  Task<> ShowAuditionNoticeAsync();
  Task<> ShareFromOfferAsync(Ref<SimplePopup> offer);

  Ref<GachaResultInfoCarousel> _infoCarousel;
  Ref<GachaResultFooterNormalView> _normalFooter;
  Ref<GachaResultFooterAuditionView> _auditonFooter;
  Ref<GachaRoulettePanel> _roulettePanel;
  Ref<GachaRandomBonusPanel> _randomBonusPanel;
  Ref<Button> _shareButton;
  Ref<GameObject> _shareCampaignObject;
  Ref<RawImage> _cashBackItemIcon;
  Ref<Text> _cashBackCampaignText;

  Ref<GachaDrawData> _gachaDrawData;
  std::optional<CancellationTokenSource> _animationCancelTokenSource;
  int _sequence = 0;
};

}  // namespace Game
