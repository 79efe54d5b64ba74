/*
 * Fetches a championship's ranking and shows one panel per league. The presenter checks the whole
 * answer first, then gives each panel its league, its entries and whether it is the player's own.
 * A panel sorts its entries before handing them to the list, because a cell takes its place from
 * its row alone. The championship reaches the cells through the list's context, which tells them
 * how many places advance.
 */
#include "game/app/api_client.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/sound/sound_player.h"
#include "game/challenges/championship/championship_scenes.h"
#include "game/masters/challenges/championship_master.h"
#include "game/masters/text/challenges_championship_texts.h"
#include "game/masters/text/challenges_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_texts.h"

namespace Game {

REGISTER(ChampionshipRankingListCellView, _background, _backgroundColors, _rankFrame, _rankText, _rankColors,
         _scoreText, _dateText);
REGISTER(ChampionshipRankingList);
REGISTER(ChampionshipRankingLeaguePanel, _leagueNameFrame, _leagueName, _rankingLabel, _bannerImage, _myLeagueImage,
         _rankingList);
REGISTER(ChampionshipRankingPresenter, _bottomText, _leagueStartTimeText, _leagueEndTimeText, _panels,
         _leagueSummaryButton, _summaryButton);

namespace {

// The format receives three pieces: 9 March at 18:05 gives 3/9, the weekday and 18:05.
std::string TermText(DateTime time) {
  return GameText::ChampionshipRankingTerm.Format(time.ToString("M/d"), time.ToString("ddd"), time.ToString("HH:mm"));
}

}  // namespace

void ChampionshipRankingListCellView::UpdateData(const std::pair<int, DateTime>& entry) {
  // The row counts from 0 and the place from 1. Equal scores still get different places, as the
  // place is simply the row plus one.
  const int index = ID();
  // The check keeps the remainder from dividing by zero when no colours are set. With two colours,
  // rows 0, 1, 2 take colours 0, 1, 0.
  if (_backgroundColors.Any()) _background->SetColor(_backgroundColors[index % _backgroundColors.Count()]);
  // With a MaxPassNumber of 3, rows 0 to 2 advance, which are places 1 to 3.
  const bool advances = index < Context()->Master->MaxPassNumber;
  _rankFrame->SetActive(advances);
  _rankText->SetText(GameText::RankValue.Format(index + 1));
  // Having index 1 means that index 0 exists too, so one check covers both colours; with fewer,
  // the text keeps its own.
  if (_rankColors.HasIndex(1)) _rankText->SetColor(_rankColors[advances ? 1 : 0]);
  SetInt(_scoreText, entry.first);
  _dateText->SetText(entry.second.ToString("M/d HH:mm"));
}

Array<std::pair<int, DateTime>> ChampionshipRankingLeaguePanel::Ordered(Array<std::pair<int, DateTime>> entries) {
  // 500 at 10:00, 700 at 12:00 and 500 at 09:00 become 700, 500 at 09:00, 500 at 10:00. Entries
  // alike in both compare false either way, as a sort needs of its order.
  entries.Sort([](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
  return entries;
}

void ChampionshipRankingLeaguePanel::SetData(Ref<ChampionshipLeagueMaster> league,
                                             Array<std::pair<int, DateTime>> entries, bool isMine) {
  const auto championship = league->Championship();
  _leagueName->SetText(std::string(league->Name));
  _leagueNameFrame->SetColor(league->GetColor());
  _rankingLabel->SetText(GameText::ChampionshipLeagueRankingTopLabel.Format(championship->MaxRankingNumber));
  BindAsync(league->GetRankingBannerPath(), _bannerImage).Forget();
  _myLeagueImage->SetActive(isMine);
  // The context goes in before the entries, since each cell reads the championship from it while
  // it is being filled.
  _rankingList->Initialize(New<ChampionshipRankingListContext>(championship));
  _rankingList->SetList(Ordered(std::move(entries)));
}

Task<> ChampionshipRankingPresenter::InitializeAsync(Ref<ChampionshipMaster> master, int myLeagueId) {
  SetTitle(std::string(master->Name), GameText::Ranking);
  const auto ranking = co_await ApiClient::Create<IChampionshipService>().GetRankingAsync(master->Id);
  // A score below zero cannot be right. One such entry in any league is enough to refuse the
  // answer, and this is checked before any panel is filled.
  const bool isPossible = ranking.Values().All([](const auto& entries) {
    return entries.All([](const auto& entry) { return entry.first >= 0; });
  });
  if (!isPossible) co_await ErrorHandlingFilter::RefuseAnswerAsync("a ranking's scores");
  // Leagues that the master tables do not know are dropped, as the lookup below needs a row for
  // each id.
  Array<int> leagueIds = ranking.Keys().Where([](int id) { return ChampionshipLeagueMaster::ContainsKey(id); });
  // Panels follow ascending league id, so their order does not depend on how the answer's keys
  // happen to come.
  leagueIds.Sort();
  for (int i = 0; i < _panels.Count() && i < leagueIds.Count(); ++i) {
    // A player without a league has an id of 0 or less, which matches no league here, so no panel
    // is marked as theirs.
    _panels[i]->SetData(ChampionshipLeagueMaster::Get(leagueIds[i]), ranking[leagueIds[i]],
                        leagueIds[i] == myLeagueId);
  }
  // Hides the panels left over: with three panels and two leagues, only index 2. With as many
  // leagues as panels, or more, the loop does not run.
  for (int i = leagueIds.Count(); i < _panels.Count(); ++i) _panels[i]->SetActive(false);
  _bottomText->SetText(GameText::ChampionshipRankingBottomText.Format(master->MaxPassNumber));
  _leagueStartTimeText->SetText(TermText(master->GetDisplayStartDate()));
  _leagueEndTimeText->SetText(TermText(master->EndDate));
  AddSE(_leagueSummaryButton->OnClick()).Subscribe(this, [master] { return master->ShowLeagueSummaryPopupAsync(); });
  AddSE(_summaryButton->OnClick()).Subscribe(this, [master] { return master->ShowSummaryPopupAsync(); });
}

}  // namespace Game
