#include "engine/scene/scene.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/player.h"
#include "game/app/player_cards.h"
#include "game/live/live_model.h"
#include "game/live/live_result_data.h"
#include "game/live/live_start_info.h"
#include "game/live/show/start/live_start_cutin_module.h"
#include "game/live_result/score/live_result_multi_score_popup.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/growth_enemy_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/rating_master.h"
#include "game/multi/multi_connection_holder_module.h"
#include "game/music_select/deck_select/event_stock_select.h"
#include "game/music_select/rating/rating_popups.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

namespace {

/// The sample content's event item, and what one play of an event's live would cost of it.
constexpr int SampleEventStock = 801;
constexpr int SampleEventPrice = 30;
/// The room's song, on Hard, and how its other three members played it.
constexpr int SampleRoomMusic = 2;
struct RoomMate {
  const char* Name;
  ChartDifficulty Difficulty;
  ScoreData Score;
  ClearRank Rank;
};
const RoomMate RoomMates[] = {
    {"ミナト",
     ChartDifficulty::Expert,
     {.Score = 948210,
      .MaxCombo = 311,
      .JustPerfectCount = 240,
      .PerfectCount = 61,
      .GreatCount = 12,
      .GoodCount = 3,
      .MissCount = 2},
     ClearRank::Normal},
    {"ユズハ",
     ChartDifficulty::Normal,
     {.Score = 702455,
      .MaxCombo = 96,
      .JustPerfectCount = 88,
      .PerfectCount = 70,
      .GreatCount = 31,
      .GoodCount = 9,
      .BadCount = 4,
      .MissCount = 6},
     ClearRank::Normal},
    {"コトネ",
     ChartDifficulty::Hard,
     {.Score = 511300,
      .MaxCombo = 44,
      .JustPerfectCount = 60,
      .PerfectCount = 58,
      .GreatCount = 40,
      .GoodCount = 22,
      .BadCount = 15,
      .MissCount = 41},
     ClearRank::NotClear},
};
/// How long an opening cut-in stays up before the sampler takes it down again.
constexpr float CutinSeconds = 3;

/// Opens, with the signed-in player's own data, what only events, all-star lives and rooms would show.
class UpcomingSampler : public Component {
  COMPONENT(UpcomingSampler, Component);

  void Start() override {
    _eventStockButton->OnClick().Subscribe(this, [] {
      return ShowPopupAsync<EventStockSelectPopup>(StockMaster::Get(SampleEventStock), SampleEventPrice);
    });
    _ratingButton->OnClick().Subscribe(this, [] { return ShowRatingAsync(); });
    _towerButton->OnClick().Subscribe(this, [] { return ShowTowerStartAsync(); });
    _roomButton->OnClick().Subscribe(this, [this] { return ShowRoomScoresAsync(); });
    _growthButton->OnClick().Subscribe(this, [] { return ShowGrowthStartAsync(); });
  }

  /// The main deck's members facing the first enemy of the growth event that the sample content remembers.
  static Task<> ShowGrowthStartAsync() {
    const auto members = Player::Cards().MainDeckMainCards().Select([](const auto& card) { return card->Master(); });
    co_await GrowthStartCutinModule::ShowAsync(members, GrowthBattleEnemyMaster::GetList().First(), nullptr);
    co_await TakeDownAsync<GrowthStartCutinModule>();
  }

  /// The player and three others have played the sample song in a room, each on a chart of their own.
  Task<> ShowRoomScoresAsync() {
    if (!_room) _room = co_await SceneManager::LoadModuleAsync<MultiConnectionHolderModule>();
    const auto receiver = _room->Receiver();
    const auto ownCards = Player::Cards().All().Values();
    const auto chartOf = [](ChartDifficulty difficulty) { return ChartMaster::Get(SampleRoomMusic, difficulty); };
    const auto join = [&](std::int64_t id, std::string name, int seat, ChartDifficulty difficulty, ScoreData score,
                          ClearRank rank) {
      const auto user = New<RoomUser>();
      user->Id = id;
      user->Name = std::move(name);
      user->Card = ownCards[seat % ownCards.Count()];
      user->JoinAt = DateTimeHelper::Now() + TimeSpan::FromSeconds(seat);
      receiver->OnJoin(user);
      _room->Charts.Set(id, {chartOf(difficulty)});
      const auto result = New<MultiLiveResult>();
      result->LiveFinishRequest = New<LiveFinishRequest>();
      result->LiveFinishRequest->ScoreData = score;
      result->ClearRank = rank;
      receiver->OnFinishLive(id, result);
    };
    const auto me = Player::Data()->Profile;
    join(me->Id, me->Nickname, 0, ChartDifficulty::Hard,
         {.Score = 871540,
          .MaxCombo = 204,
          .JustPerfectCount = 190,
          .PerfectCount = 80,
          .GreatCount = 21,
          .GoodCount = 4,
          .BadCount = 1,
          .MissCount = 3},
         ClearRank::Normal);
    for (int seat = 1; const RoomMate& mate : RoomMates) {
      join(me->Id + seat, mate.Name, seat, mate.Difficulty, mate.Score, mate.Rank);
      ++seat;
    }

    const auto start = New<LiveStartInfo>();
    start->Charts = {New<ChartModel>(chartOf(ChartDifficulty::Hard), nullptr)};
    start->DeckId = Player::Cards().MainDeckId();
    start->IsMulti = true;
    const auto data = New<LiveResultData>();
    data->LiveStartInfo = start;
    data->LiveModel = New<LiveModel>(start, Array<Ref<LiveSkillModel>>());
    co_await ShowPopupAsync<LiveResultMultiScorePopup>(_room, data, ScoreViewType::Score);
  }

  /// The rating that counts the most of the player's charts.
  static Task<> ShowRatingAsync() {
    const auto details = RatingMaster::GetCurrentRatingDetails().Values();
    const auto fullest =
        details.Any() ? details.MaxBy([](const auto& charts) { return charts.Count(); }) : Map<int, int>();
    return ShowPopupAsync<RatingDetailPopup>(fullest);
  }

  /// A wall of every card that the player holds.
  static Task<> ShowTowerStartAsync() {
    co_await TowerStartCutinModule::ShowAsync(Player::Cards().All().Values(), nullptr);
    co_await TakeDownAsync<TowerStartCutinModule>();
  }

  /// A live's scene would close the cut-in; here it goes after a while.
  template <class Cutin>
  static Task<> TakeDownAsync() {
    co_await Delay(CutinSeconds);
    for (const auto& cutin : Scene::FindComponents<Cutin>()) {
      co_await cutin->CloseAsync();
      co_await SceneManager::UnloadModuleAsync(cutin);
    }
  }

  Ref<Button> _eventStockButton;
  Ref<Button> _ratingButton;
  Ref<Button> _towerButton;
  Ref<Button> _roomButton;
  Ref<Button> _growthButton;
  Ref<MultiConnectionHolderModule> _room;
};
REGISTER(UpcomingSampler, _eventStockButton, _ratingButton, _towerButton, _roomButton, _growthButton);

}  // namespace

}  // namespace Game
