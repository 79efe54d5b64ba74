#include "engine/scene/scene.h"
#include "game/account/transfer/issue_transfer_popup.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/challenges/grade/grade_scene_base.h"
#include "game/gacha/draw/fes_gacha_consume_stock_popup.h"
#include "game/masters/gacha/fes_gacha_masters.h"
#include "game/masters/gacha/gacha_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/rating_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/gacha_texts.h"
#include "game/music_select/rating/rating_popups.h"
#include "pumice/scene/scene_manager.h"

namespace Game {
namespace {

/// How long the graded runs' backdrop stays before the sampler takes it away again.
constexpr float BackdropSeconds = 3;

/// Opens, with the signed-in player's own data, what the game builds whole but no screen of it opens: the breakdown
/// of a rating, the festival draw's own question, the transfer code in English, and the graded runs' backdrop.
class UnopenedSampler : public Component {
  COMPONENT(UnopenedSampler, Component);

  void Start() override {
    _ratingButton->OnClick().Subscribe(this, [] { return ShowRatingAsync(); });
    _festivalButton->OnClick().Subscribe(this, [] { return AskFestivalDrawAsync(); });
    _migrationButton->OnClick().Subscribe(
        this, [] { return ShowPopupAsync<MigrationCodeIssuedPopup>(std::string("X7Q2M9KD4TZP"), std::string("tessolar77")); });
    _gradeButton->OnClick().Subscribe(this, [] { return ShowGradeBackdropAsync(); });
  }

  /// The rating that counts the most of the player's charts.
  static Task<> ShowRatingAsync() {
    const auto details = RatingMaster::GetCurrentRatingDetails().Values();
    const auto fullest =
        details.Any() ? details.MaxBy([](const auto& charts) { return charts.Count(); }) : Map<int, int>();
    return ShowPopupAsync<RatingDetailPopup>(fullest);
  }

  /// A draw of the first festival gacha that has a roulette, for diamonds.
  static Task<> AskFestivalDrawAsync() {
    const auto triggers = FesGachaBuffTriggerMaster::GetList();
    if (triggers.IsEmpty()) co_return;
    const auto trigger = triggers.First();
    const auto stock = StockMaster::Get(StockMaster::DiamondIds.First());
    constexpr int price = 300;
    const ConsumeStockPopupModel question{
        .Title = GameText::Confirm,
        .Text = GameText::ConsumeItemsToDrawFesRouletteGacha.Format(Format("{0:#,0}", price), stock->Name,
                                                                    trigger->TargetGacha()->Name, trigger->Name),
        .StockMaster = stock,
        .ConsumeNum = price};
    co_await ShowPopupAsync<FesGachaConsumeStockPopup>(question, trigger, std::string(), GameText::Draw.ToString());
  }

  static Task<> ShowGradeBackdropAsync() {
    const auto backdrop = co_await SceneManager::LoadModuleAsync<GradeBackgroundModule>();
    co_await backdrop->ShowAsync(BackgroundModule::Mode::Live);
    co_await Delay(BackdropSeconds);
    co_await SceneManager::UnloadModuleAsync(backdrop);
  }

  Ref<Button> _ratingButton;
  Ref<Button> _festivalButton;
  Ref<Button> _migrationButton;
  Ref<Button> _gradeButton;
};
REGISTER(UnopenedSampler, _ratingButton, _festivalButton, _migrationButton, _gradeButton);

}  // namespace
}  // namespace Game
