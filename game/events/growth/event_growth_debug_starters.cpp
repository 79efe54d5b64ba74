#include "engine/core/random.h"
#include "game/app/api_client.h"
#include "game/app/modules/zvn_debug_starter.h"
#include "game/app/player_cards.h"
#include "game/app/term_filter.h"
#include "game/events/growth/event_growth_deck.h"
#include "game/events/growth/event_growth_deck_edit.h"
#include "game/events/growth/event_growth_map.h"
#include "game/events/growth/event_growth_music_select.h"
#include "game/events/growth/event_growth_overwrite.h"
#include "game/events/growth/growth_live_mode.h"
#include "game/events/growth/live_start_growth_info.h"
#include "game/live/live_start_info.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/growth_card_masters.h"
#include "game/masters/music/chart_master.h"
#include "shared/services/event_growth_service.h"
#include "shared/services/event_service.h"

// Starters that open the growth event's screens alone, for developers: each takes the first growth event in its term,
// or else the one that ends last.
namespace Game {
namespace {

constexpr int MockChartId = 1100012;
constexpr int MockDeckId = 1;

Ref<EventMaster> GrowthEvent() {
  const auto isGrowth = [](const Ref<EventMaster>& event) { return event->Type == EventType::Growth; };
  const auto inTerm = EventMaster::FirstOrDefault([&](const auto& event) { return isGrowth(event) && event->IsValidTerm(); });
  return inTerm ? inTerm : EventMaster::Where(isGrowth).OrderBy([](const auto& event) { return event->EndDate; }).LastOrDefault();
}

/// Four member slots, eight action-card slots and three members unlocked, out of what the event offers.
Ref<EventGrowthData> MockGrowthData(const Ref<EventMaster>& event) {
  const auto data = New<EventGrowthData>();
  const auto offered = GrowthUnlockMaster::Where([&](const auto& row) { return row->EventsPrimaryKey.Contains(event->Id); })
                           .Select([](const auto& row) { return row->LockMemberPrimaryKey; });
  data->MemberIds = {0, 0, 0, 0};
  for (int i = 0; i < std::min(4, offered.Count()); ++i) data->MemberIds[i] = offered[i];
  data->ActionCardIds = Array<int>::OfSize(8);
  data->UnlockedCardIds = offered.Take(3);
  return data;
}

/// Opens one of the deck edit's screens with a context made from the event's data as the server holds it, or from a
/// fixed sample with `_useMock`.
template <class T>
class EventGrowthDeckEditDebugStarterBase : public ZVNDebugStarter<T> {
  GENERIC_COMPONENT(EventGrowthDeckEditDebugStarterBase, (ZVNDebugStarter<T>), _useMock);

 protected:
  Task<> InitializeAsync(Ref<T> scene) override {
    const auto event = GrowthEvent();
    Ref<EventGrowthData> data;
    // Out of its term the server would only refuse, so the sample stands in.
    if (_useMock || !event->IsValidTerm()) {
      data = MockGrowthData(event);
    } else {
      const auto info = co_await UnlessEventEndedAsync(
          ApiClient::Create<IEventService>().GetInfoAsync.Handling(TermEnded)(event->Id), event);
      data = info->EventData.template As<EventGrowthData>();
      if (!data) data = MockGrowthData(event);
    }
    const auto context = New<EventGrowthDeckEditSceneContext>(event, *data);
    Prepare(*context);
    co_await scene->InitializeAsync(context);
  }

  virtual void Prepare(EventGrowthDeckEditSceneContext&) {}

  bool _useMock = false;
};

class EventGrowthMemberDeckEditDebugStarter : public EventGrowthDeckEditDebugStarterBase<EventGrowthMemberDeckEditPresenter> {
  COMPONENT(EventGrowthMemberDeckEditDebugStarter,
            EventGrowthDeckEditDebugStarterBase<EventGrowthMemberDeckEditPresenter>);
};

class EventGrowthActionCardDeckEditDebugStarter
    : public EventGrowthDeckEditDebugStarterBase<EventGrowthActionCardDeckEditPresenter> {
  COMPONENT(EventGrowthActionCardDeckEditDebugStarter,
            EventGrowthDeckEditDebugStarterBase<EventGrowthActionCardDeckEditPresenter>);
};

/// A random member slot, holding the deck's first member.
class EventGrowthMemberSelectDebugStarter : public EventGrowthDeckEditDebugStarterBase<EventGrowthMemberSelectPresenter> {
  COMPONENT(EventGrowthMemberSelectDebugStarter, EventGrowthDeckEditDebugStarterBase<EventGrowthMemberSelectPresenter>);

 protected:
  void Prepare(EventGrowthDeckEditSceneContext& context) override {
    const int slots = GetValue(CommonValueType::EventGrowthExactGrowthMemberCount);
    context.SetMemberSelectSceneContext(Random::Range(0, slots), context.DeckModel->Members().FirstOrDefault());
  }
};

/// A random action-card slot, holding the deck's first card.
class EventGrowthActionCardSelectDebugStarter
    : public EventGrowthDeckEditDebugStarterBase<EventGrowthActionCardSelectPresenter> {
  COMPONENT(EventGrowthActionCardSelectDebugStarter,
            EventGrowthDeckEditDebugStarterBase<EventGrowthActionCardSelectPresenter>);

 protected:
  void Prepare(EventGrowthDeckEditSceneContext& context) override {
    const int slots = GetValue(CommonValueType::EventGrowthExactDeckCount);
    context.SetActionCardSelectSceneContext(Random::Range(0, slots), context.DeckModel->ActionCards().FirstOrDefault());
  }
};

/// Ten blocks of every plain kind, then a battle against the event's first enemy; the sample battle's members and a
/// hand of the player's first cards.
Ref<GrowthMapStatus> MockBoard(const Ref<EventMaster>& event) {
  constexpr int PlainBlockCount = 10;
  constexpr int HandCount = 4;
  constexpr int Redraws = 3;
  const GrowthBlockCategory plain[] = {GrowthBlockCategory::None, GrowthBlockCategory::Red, GrowthBlockCategory::Green,
                                       GrowthBlockCategory::White};
  const auto board = New<GrowthMapStatus>();
  for (int i = 0; i < PlainBlockCount; ++i) {
    const auto block = New<GrowthBlock>();
    block->Category = plain[i % std::size(plain)];
    board->Blocks.Add(block);
  }
  const auto battle = LiveStartGrowthInfo::CreateMock(event->Id);
  const auto vs = New<GrowthBlock>();
  vs->Category = GrowthBlockCategory::VS;
  vs->ExtraInfo = battle->BattleEnemyId;
  board->Blocks.Add(vs);
  board->Members = battle->Cards().Select([](const Ref<Card>& card) {
    const auto member = New<GrowthMember>();
    member->CardId = card->Id;
    member->Parameters = card->GetParameters();
    member->SkillId = card->Master()->SkillParameterPrimaryKey;
    member->SkillLevel = 1;
    return member;
  });
  board->Hands = Player::Cards().All().Values().Take(HandCount).Select(
      [](const Ref<Card>& card) { return GrowthActionCard::CreateGrowthActionCard(card->Id); });
  board->RemainResetCount = Redraws;
  return board;
}

/// Opens a scene with what the server holds for the growth event; out of the event's term, which the server would
/// refuse, with the sample that `sample` makes of it.
template <class Scene, class Sample>
Task<> InitializeInTermOrWithSample(const Ref<Scene>& scene, Sample sample) {
  const auto event = GrowthEvent();
  return event->IsValidTerm() ? scene->InitializeAsync(event) : scene->InitializeAsync(event, sample(event));
}

/// The board as the server holds it; out of the event's term a sample of it.
class EventGrowthMapDebugStarter : public ZVNDebugStarter<EventGrowthMapPresenter> {
  COMPONENT(EventGrowthMapDebugStarter, ZVNDebugStarter<EventGrowthMapPresenter>);

 protected:
  Task<> InitializeAsync(Ref<EventGrowthMapPresenter> scene) override {
    return InitializeInTermOrWithSample(scene, MockBoard);
  }
};

/// A battle's deck select without the board: one chart, the event's sample battle, the first deck.
class EventGrowthLiveDeckSelectDebugStarter : public ZVNDebugStarter<EventGrowthLiveDeckSelectPresenter> {
  COMPONENT(EventGrowthLiveDeckSelectDebugStarter, ZVNDebugStarter<EventGrowthLiveDeckSelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<EventGrowthLiveDeckSelectPresenter> scene) override {
    const auto event = GrowthEvent();
    const auto info =
        LiveStartInfo::CreateMock(/*isMedley=*/false, LiveModes::Growth(LiveStartGrowthInfo::CreateMock(event->Id)));
    if (const auto chart = ChartMaster::GetOrDefault(MockChartId)) {
      info->Charts = {New<ChartModel>(chart, nullptr)};
    }
    info->DeckId = MockDeckId;
    return scene->InitializeAsync(info, event);
  }
};

/// Overwriters for every offered card: each of its parameters a step above the card's own, and the skill of the next
/// offered card, so that a card at its cap can be chosen and the comparison has something to show.
Map<int, Ref<CardOverwriteParameter>> MockOverwriters(const Ref<EventMaster>& event) {
  constexpr int Gain = 1500;
  const auto offered = GrowthUnlockMaster::Where([&](const auto& row) { return row->EventsPrimaryKey.Contains(event->Id); })
                           .Select([](const auto& row) { return row->LockMemberPrimaryKey; });
  Map<int, Ref<CardOverwriteParameter>> overwriters;
  for (int i = 0; i < offered.Count(); ++i) {
    const auto owned = Player::Cards().Find(offered[i]);
    const auto card = owned ? owned : Card::CreateMinimumCard(offered[i], CardIllustType::Normal);
    const auto overwriter = New<CardOverwriteParameter>();
    overwriter->Parameters = card->GetParameters().Select([](int value) { return value + Gain; });
    overwriter->SkillId = Card::CreateMinimumCard(offered[(i + 1) % offered.Count()], CardIllustType::Normal)
                              ->Master()
                              ->SkillParameterPrimaryKey;
    overwriters.Add(card->Id, overwriter);
  }
  return overwriters;
}

/// The overwriters as the server holds them; out of the event's term a sample of them.
class EventGrowthOverwriteParameterDebugStarter : public ZVNDebugStarter<EventGrowthOverwriteParameterPresenter> {
  COMPONENT(EventGrowthOverwriteParameterDebugStarter, ZVNDebugStarter<EventGrowthOverwriteParameterPresenter>);

 protected:
  Task<> InitializeAsync(Ref<EventGrowthOverwriteParameterPresenter> scene) override {
    return InitializeInTermOrWithSample(scene, MockOverwriters);
  }
};

}  // namespace

REGISTER(EventGrowthOverwriteParameterDebugStarter);
REGISTER(EventGrowthMemberDeckEditDebugStarter);
REGISTER(EventGrowthActionCardDeckEditDebugStarter);
REGISTER(EventGrowthMemberSelectDebugStarter);
REGISTER(EventGrowthActionCardSelectDebugStarter);
REGISTER(EventGrowthLiveDeckSelectDebugStarter);
REGISTER(EventGrowthMapDebugStarter);

}  // namespace Game
