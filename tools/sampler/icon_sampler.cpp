/*
 * Shows the card, reward, record and amount widgets of the game side by side, and opens reward
 * popups from buttons. Start copies the template icon for each sample reward, then fills the
 * cards, the record icons and the amount views, and last ties each button to its popup by name.
 * The loads of icons and cards are started and left to run, so Start does not wait for them.
 * NamedRewards feeds both the icons and the largest popup. Player::Profile is read while the cards
 * are filled, so the player has to be signed in before Start.
 */
#include "game/app/extensions/popup_extensions.h"
#include "game/app/player_profile.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/chart_master.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/card/card_views.h"
#include "game/ui/card/honor_icon.h"
#include "game/ui/card/profile_view.h"
#include "game/ui/card/score_icons.h"
#include "game/ui/popup/simple_popup.h"
#include "game/ui/reward/achieve_list_pop_up.h"
#include "game/ui/reward/condition_detail_popup.h"
#include "game/ui/reward/converted_rewards_popup.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/reward/reward_list_popup.h"
#include "game/ui/stock/item_image_button.h"
#include "game/ui/stock/stock_amount_views.h"
#include "game/ui/stock/use_item_views.h"
#include "pumice/popup/popup_creator.h"

namespace Game {

namespace {

using enum RewardCategory;

Ref<Reward> Of(RewardCategory category, int id, int num = 1) { return Reward::Create(category, id, num); }
/// A card's episode, which is named by the card.
Ref<Reward> CardEpisode(int cardId) {
  // The card's id goes in as the reward's id; the category set after creation says that the id
  // belongs to a card. Both are needed to name the episode.
  const auto reward = Of(Episode, cardId);
  reward->EpisodeCategory = EpisodeCategory::Card;
  return reward;
}
// Grown and Fresh give the two ends of a card's growth, each with the illustration that goes with
// it, so a view can be seen with its fullest and its barest card.
Ref<Shared::Card> Grown(int id) { return Shared::Card::CreatePerfectCard(id, CardIllustType::LimitBreak); }
Ref<Shared::Card> Fresh(int id) { return Shared::Card::CreateMinimumCard(id, CardIllustType::Normal); }

/// One of each kind whose name the sample content can give.
Array<Ref<Reward>> NamedRewards() {
  // The ids have to exist in the sample content, since the names are looked up by them. The club
  // item takes whatever row comes first and so depends on no fixed id.
  return {Of(Stock, 9901, 100),
          Of(Card, 11004),
          Of(Stock, 1001),
          Of(DuplicateCard, 21003),
          Of(Honor, 5),
          Of(Stamp, 1),
          Of(Cloth, 11003),
          Of(BirthdayFlower, 1),
          Of(Music, 2),
          Of(Movie, 3),
          Of(EventPoint, 1),
          Of(LiveSEPack, 2),
          Of(ClubItem, ClubItemMaster::First()->Id),
          Of(CardParameterOverwriter, 31004)};
}

/// Every icon, and buttons for the popups of rewards. It needs a signed-in player.
class IconSampler : public Component {
  COMPONENT(IconSampler, Component);

  void Start() override {
    // The two rewards added here are left out of NamedRewards, which holds only kinds with a name
    // and is also listed in the "Many" popup.
    for (const auto& reward : NamedRewards().Concat({CardEpisode(11001), Of(DigRankLevel, 1)})) {
      const auto icon = Copy(_reward);
      icon->GetGameObject()->SetName(Format("{0}{1}", reward->Category, reward->Id));
      // Each icon loads by itself, so a slow one does not hold back the others or the rest of
      // Start.
      icon->SetIconAsync(reward).Forget();
    }
    ShowCards();
    ShowRecords();
    ShowAmounts();

    On("Many", [] {
      return RewardListPopup::ShowAsync("報酬", "報酬を受け取りました", NamedRewards().Concat({Of(Stock, 9901, 50)}));
    });
    On("Few",
       [] { return RewardListPopup::ShowAsync("報酬", "", {Of(Stock, 1, 50), Of(Stock, 502, 2), Of(Card, 52002)}); });
    On("One", [] { return RewardListPopup::ShowAsync("報酬", "称号を獲得しました", {Of(Honor, 6)}); });
    On("Converted", &ShowConvertedAsync);
    On("Goals", &ShowGoalsAsync);
    On("Conditions", [] {
      return ShowPopupAsync<ConditionDetailPopup>(std::string("参加条件"),
                                                  Array<std::string>{"レベル10以上", "EXPERTをクリア"});
    });
    On("Elements", &ShowElementsAsync);
  }

  // The copy is switched on explicitly, so the original can stay inactive in the layout as a mere
  // template.
  template <class T>
  static Ref<T> Copy(const Ref<T>& original) {
    const auto copy = InstantiateBeside(original);
    copy->SetActive(true);
    return copy;
  }

  // The button is looked up by name and used without a check, so every name passed here must be a
  // child of _buttons that has a Button. The lambda returns what show returns, which hands the
  // popup's task on to Subscribe.
  template <class Show>
  void On(std::string_view name, Show show) {
    _buttons->FindChild(name)->GetComponent<Button>()->OnClick().Subscribe(this, [show] { return show(); });
  }

  void ShowCards() {
    const Array cards = {Fresh(13001), Fresh(22002), Fresh(33003), Grown(44004), Grown(51006), Grown(61007)};
    // The layout must supply at least as many icons as there are cards here, because the loop runs
    // over the cards and indexes _cards with the same number.
    for (int index = 0; index < cards.Count(); ++index) _cards[index]->SetDataAsync(cards[index]).Forget();
    _cards[1]->SetSelectedNotationActive(true);
    _cards[2]->ShowEventSpecialScoreBonus(EventType::Bingo, "+50%");
    _cards[2]->PlayShinyEffect(SpecificBonusMatchType::All);
    _cards[4]->SetDataAsync(cards[4], {.ParameterType = CardParameterType::SkillLevel}).Forget();
    _title->SetData(cards[3]);

    const auto rival = New<UserProfile>();
    // The bold tag is part of the nickname, so the view is given markup inside a player's own
    // text.
    rival->Nickname = "<b>DJ ネオン</b>";
    rival->Comment = "今夜もフロアで会いましょう";
    rival->Level = Player::Profile().Level();
    rival->Honors = {5, 3};
    rival->ProfileCard = Grown(12003);
    _profile->SetData(rival);
  }

  void ShowRecords() {
    // The loop counts from 0 up to and including SS and casts back, so it relies on the ranks
    // having consecutive values from 0. The clear ranks below are walked in the same way.
    for (int rank = 0; rank <= ToInt(ScoreRank::SS); ++rank) Copy(_rank)->SetUp(static_cast<ScoreRank>(rank));
    Copy(_rank)->SetUp(ComboRank::SS, ClearRank::AssistFullCombo);
    Copy(_rank)->ShowGradeIcon(true);
    // An empty optional is the case of no score rank at all, as opposed to the lowest one.
    Copy(_rank)->SetUp(std::optional<ScoreRank>());
    for (int rank = 0; rank <= ToInt(ClearRank::ObtainableDiamond); ++rank) {
      Copy(_clearRank)->SetData(static_cast<ClearRank>(rank));
    }
    _partial->SetData(NoteGroup::Tap | NoteGroup::Slider);
    _review->Render(70);
  }

  void ShowAmounts() {
    // The amounts cover a requirement of zero, a plain one, and a duplicate card whose cover is
    // switched on with its own caption.
    _required->Add(StockMaster::CoinId, 0);
    _required->Add(401, 12);
    _required->Add(11003, 1, DuplicateCard)->ToggleCover(true, "未所持");
    _line->Render({StockMaster::FreeDiamondId, StockMaster::SoundShellId});
    _change->Render(StockMaster::Get(501), 9990, 9999);
    _gauge->SetData(3, 10);
  }

  static Task<> ShowConvertedAsync() {
    const auto inventory = New<Inventory>();
    // Each entry pairs a reward with what it was turned into: card 11003 becomes its duplicate and
    // 50 of stock 9902, while stock 1001 becomes 3 of stock 501.
    inventory->ConvertedRewards = {{Of(Card, 11003), {Of(DuplicateCard, 11003), Of(Stock, 9902, 50)}},
                                   {Of(Stock, 1001), {Of(Stock, 501, 3)}}};
    return ConvertedRewardsPopup::ShowAsync(inventory);
  }

  static Task<> ShowGoalsAsync() {
    const auto chart = ChartMaster::Get(34);
    Array<AchieveInfo> goals;
    // The chart names its set of goals through AchieveId, and the rows with that id are the goals.
    // The state comes from the goal's value: 1 is completed, 2 is just completed and any other is
    // not reached, so the popup can show all three states.
    for (const auto& goal : ChartAchieveMaster::Where([&](const auto& row) { return row->Id == chart->AchieveId; })) {
      goals.Add({goal, goal->Value == 1   ? AchieveState::Completed
                       : goal->Value == 2 ? AchieveState::JustComplete
                                          : AchieveState::None});
    }
    // The empty reference stands for a chart without clear information.
    return ShowPopupAsync<AchieveListPopUp>(chart, goals, Ref<ClearInfo>());
  }

  static Task<> ShowElementsAsync() {
    const auto popup = co_await PopupCreator::CreateAsync<SimplePopup>();
    popup->SetTitle("パーツ");
    (co_await popup->AddComponentAsync<ParameterElement>())->UpdateParameter(Fresh(11003), Grown(11003));
    // The inner await yields the added element and the outer one waits until its stocks are set.
    // The same is done for each part before ShowAsync, so the popup opens with its contents in
    // place.
    co_await (co_await popup->AddComponentAsync<StockListElement>())->SetStocksAsync({{1, 50}, {9901, 1200}, {503, 2}});
    const auto button = co_await popup->AddComponentAsync<ItemImageButton>();
    button->AddImage(StockMaster::Get(502));
    button->SetText("ドリンクを使う");
    co_await popup->AddCloseButtonAsync();
    co_await popup->ShowAsync();
  }

  Ref<RewardIcon> _reward;
  Array<Ref<CardIcon>> _cards;
  Ref<CardTitleView> _title;
  Ref<ProfileView> _profile;
  Ref<RankIcon> _rank;
  Ref<ClearRankIcon> _clearRank;
  Ref<PartialFullComboIcon> _partial;
  Ref<ReviewStar> _review;
  Ref<RequiredStockList> _required;
  Ref<StockItemOneLineView> _line;
  Ref<StockItemAmountChangeView> _change;
  Ref<UsingNumberGauge> _gauge;
  Ref<GameObject> _buttons;
};
// Start uses these references without a null check and nothing in the class assigns them, so they
// have to be filled in before it runs.
REGISTER(IconSampler, _reward, _cards, _title, _profile, _rank, _clearRank, _partial, _review, _required, _line,
         _change, _gauge, _buttons);

}  // namespace

}  // namespace Game
