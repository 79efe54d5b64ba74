/*
 * Fills the server with a fixed cast of computer players, built from the same CreateAccount that
 * real players get and then raised to a skill between 0 and 1. AddComputerAccounts creates them
 * once and stores their ids in a record common to the whole server; ComputerAccounts turns those
 * ids back into accounts. Skill drives the cards, levels, rating and clears through Scaled, so one
 * number keeps a persona consistent.
 */
#include "devserver/accounts/new_account.h"
#include "devserver/accounts/rewards.h"
#include "devserver/frame/call.h"
#include "devserver/profile/profile_configs.h"
#include "devserver/shop/music_wishes.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"

namespace DevServer {
namespace {

// The stored ids are also the sign that the personas exist: while the list is empty,
// AddComputerAccounts may still create them.
struct Computers : RefCounted {
  Array<std::int64_t> AccountIds;
  RECORD(Computers, AccountIds);
};
DEFINE_RECORD(Computers);

struct Persona {
  const char* Nickname;
  const char* Comment;
  /// From 0 for a beginner to 1 for a player who has everything.
  float Skill;
  /// What of the profile the player keeps from others.
  std::initializer_list<ProfileAccessType> Hidden = {};
  /// Songs the player wishes to be given.
  std::initializer_list<int> Wishes = {};
};

using enum ProfileAccessType;
// The order matters: a persona's place in this table decides which deck becomes its main one.
const Persona Personas[] = {
    {"こむぎ", "昨日はじめました！", 0.05f},
    {"ねむりねこ", "寝る前に1曲だけ。", 0.2f, {}, {5}},
    {"ソーダ水", "スライダー練習中です", 0.4f, {MainUnitPower, ClearMusicCount}},
    {"DJはぐるま", "メドレー作るのが好き", 0.6f, {}, {2, 3, 4}},
    {"月曜のペンギン", "フレンド募集してます", 0.8f, {PlayerId, HighscoreRating}},
    {"Orbit-7", "全曲フルコンボが目標。", 1.0f},
};

// Rounds down but never below 1, so a result can serve as a level or, less one, as an index: 30 at
// skill 0.05 is 1.5 and gives 1. A factor above 1 is not capped.
int Scaled(int most, float skill) { return std::max(1, static_cast<int>(static_cast<float>(most) * skill)); }

/// Replaces each main member with a card of the same character that suits the skill.
void StrengthenMainDeck(const Account& account, float skill) {
  const Ref<UserResponse> user = account.User();
  for (int& cardId : user->MainDeck()->CardIds) {
    const int characterId = CardMaster::Get(cardId)->CharacterPrimaryKey;
    const auto choices = CardMaster::Where([&](const auto& card) {
                           return card->CharacterPrimaryKey == characterId && !card->Rarity()->IsNavigationCard();
                         }).OrderBy([](const auto& card) { return card->Rarity()->Value; });
    // The choices run from common to rare. Of four cards, skill 0.05 picks the first, 0.6 the
    // second and 1 the last.
    cardId = choices[Scaled(choices.Count(), skill) - 1]->Id;
    // The card has to be held before its level can be set below.
    if (!user->Cards().ContainsKey(cardId)) GrantCard(account, cardId);
    const Ref<Card> card = user->Cards()[cardId];
    const int level = Scaled(card->MaxLevel(), skill);
    card->Level = Level::Create(level, card->LevelToExp()(level).value_or(0));
  }
  // CreateAccount chose the profile card from the starter deck, whose cards may just have been
  // replaced.
  user->Profile->ProfileCard = user->MainDeckMainCards().First();
}

/// Clears of the difficulties that the skill reaches, with scores that differ from chart to chart.
void AddClears(const Ref<UserResponse>& user, float skill) {
  constexpr int BestScore = 900'000;
  constexpr int BestTechnicalScore = 1'000'000;
  // The added quarter lets every skill from 0.75 up reach Expert.
  const int hardest = Scaled(ToInt(ChartDifficulty::Expert), skill + 0.25f);
  for (const auto& chart : ChartMaster::Where([&](const auto& row) { return ToInt(row->Difficulty) <= hardest; })) {
    // Runs from 0.90 to 0.99 by chart id, the same on every run: chart 3 gives 21 % 10 = 1 and so
    // 0.91. Ten ids in a row get ten different values.
    const float form = 0.9f + 0.01f * static_cast<float>(chart->Id * 7 % 10);
    const Ref<ClearInfo> clear = user->ChartClearInfos.Add(chart->Id, New<ClearInfo>());
    clear->Score = clear->SoloScore = Scaled(BestScore, (0.2f + 0.8f * skill) * form);
    clear->TechnicalScore = Scaled(BestTechnicalScore, (0.7f + 0.3f * skill) * form);
    clear->ClearCount = Scaled(30, skill * form);
    clear->MaxCombo = Scaled(100, form);
    // Charts two or more steps below the hardest one count as full combos; the top two steps are
    // plain clears.
    clear->ClearRank = ToInt(chart->Difficulty) < hardest - 1 ? ClearRank::FullCombo : ClearRank::Normal;
  }
}

}  // namespace

void AddComputerAccounts(Call& call) {
  constexpr int BestRating = 20'000;
  Array<std::int64_t>& accountIds = call.Common<Computers>()->AccountIds;
  // Runs only once per server. Without any cards CreateAccount would throw, so nothing is created
  // then.
  if (accountIds.Any() || !CardMaster::Any()) return;
  for (const Persona& persona : Personas) {
    const Account account = CreateAccount(call);
    const Ref<UserResponse> user = account.User();
    user->TutorialPhase = TutorialPhase::FinishSetlist;
    // A new account's main deck is 1 and the id is added to the list only at the end of the loop,
    // so the third persona gets deck 3. Starter decks cycle through the units, which gives the
    // personas different line-ups. StrengthenMainDeck works on this deck and must come later.
    user->MainDeckId += accountIds.Count();
    user->Profile->Nickname = persona.Nickname;
    user->Profile->Comment = persona.Comment;
    user->Profile->HighScoreRating = Scaled(BestRating, persona.Skill);
    if (const auto levels = UserExpMaster::GetList(); levels.Any()) {
      const Ref<UserExpMaster> level = levels[Scaled(levels.Count(), persona.Skill) - 1];
      user->Profile->Level = Level::Create(level->Level, level->TotalExp);
    }
    StrengthenMainDeck(account, persona.Skill);
    AddClears(user, persona.Skill);
    account.Get<ProfileConfigs>()->Hidden = Array<ProfileAccessType>(persona.Hidden);
    // Wishes for songs that the masters lack are dropped.
    account.Get<MusicWishes>()->MusicIds = Array<int>(persona.Wishes).Where(
        [](int id) { return MusicMaster::GetOrDefault(id) != nullptr; });
    accountIds.Add(account.Id());
  }
}

Array<Account> ComputerAccounts(Call& call) {
  return call.Common<Computers>()->AccountIds.Select([&](std::int64_t id) { return Account(call, id); });
}

}  // namespace DevServer
