#pragma once

#include "engine/math/color.h"
#include "game/masters/common/condition_master.h"
#include "game/masters/master.h"

namespace Game {

/// A competition in leagues.
struct ChampionshipMaster : MasterBase<int, ChampionshipMaster>,
                            ITermMaster<ChampionshipMaster>,
                            IConditionalMaster<ChampionshipMaster> {
  int Id = 0;
  NullableString Name;
  MASTER_REFERENCES(ConditionMaster, Conditions);
  NullableString Summary;
  NullableString LeagueSummary;
  NullableString Schedule;
  NullableString EntryDescription;
  NullableString URL;
  NullableString EntryURL;
  DateTime StartDate;
  DateTime EndDate;
  int MaxPassNumber = 0;  ///< The places of each league that advance to the final.
  bool CanEntry = false;
  int MaxRankingNumber = 0;  ///< The places that a ranking shows.
  DateTime DisplayStartDate;
  MASTER(ChampionshipMaster, (Id), Id, Name, ConditionsPrimaryKey, Summary, LeagueSummary, Schedule, EntryDescription,
         URL, EntryURL, StartDate, EndDate, MaxPassNumber, CanEntry, MaxRankingNumber, DisplayStartDate);

  DateTime GetDisplayStartDate() const { return DisplayStartDate == DateTime() ? StartDate : DisplayStartDate; }
  /// An information popup titled with the name and `title`, whose second button opens the official page.
  Ref<GenericPopupData> GetGenericPopupData(const std::string& title, const std::string& content,
                                            const std::string& hrefButton) const;
  Task<> ShowSummaryPopupAsync() const;
  Task<> ShowSchedulePopupAsync() const;
  Task<> ShowLeagueSummaryPopupAsync() const;

  std::string GetEntryButtonImagePath() const;
  std::string GetSelectLeagueButtonImagePath() const;
};

/// One league of a championship.
struct ChampionshipLeagueMaster : MasterBase<int, ChampionshipLeagueMaster> {
  int Id = 0;
  MASTER_REFERENCE(ChampionshipMaster, Championship);
  NullableString Name;
  NullableString ColorCode;
  MASTER(ChampionshipLeagueMaster, (Id), Id, ChampionshipPrimaryKey, Name, ColorCode);

  Color GetColor() const;
  std::string GetLeagueSelectBannerPath() const;
  std::string GetRankingBannerPath() const;
  std::string GetLeagueLogoPath() const;
};

/// One set list of a league.
struct ChampionshipSetlistMaster : MasterBase<int, ChampionshipSetlistMaster> {
  int Id = 0;
  MASTER_REFERENCE(ChampionshipLeagueMaster, League);
  NullableString Name;
  int DayLimit = 0;  ///< Plays a day.
  Array<int> Charts;
  MASTER(ChampionshipSetlistMaster, (Id), Id, LeaguePrimaryKey, Name, DayLimit, Charts);
};

}  // namespace Game
