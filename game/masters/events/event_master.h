#pragma once

#include "game/masters/master.h"
#include "shared/enums/episode_enums.h"
#include "shared/enums/event_enums.h"

namespace Game {

/// A card that raises scores during an event.
struct ISpecialScoreBonusMaster {
  virtual int CardId() const = 0;
  virtual std::string GetScoreBonusText() const = 0;

 protected:
  ~ISpecialScoreBonusMaster() = default;
};

/// One timed event. It is open for play, then counts the points, then shows its results.
struct EventMaster : MasterBase<int, EventMaster>, ITermMaster<EventMaster> {
  int Id = 0;
  NullableString Name;
  EventType Type{};
  DateTime StartDate;
  DateTime ReceptionCloseDate;  ///< Play ends and counting begins.
  DateTime RankFixStartDate;
  DateTime ResultAnnouncementDate;  ///< Counting ends.
  DateTime EndDate;
  int StockId = 0;  ///< The event's own item; below 1 for none.
  int EntryBonusStockAmount = 0;
  int StockAmountPerUse = 0;  ///< What one play spends of it.
  Array<int> EpisodeCharacters;
  DateTime StoryUnlockDate;
  bool ShowExchangeButton = false;
  int ExchangeShopId = 0;
  NullableString TopPrefabPath;
  bool ShowMissionButton = false;
  NullableString BGMPath;
  EventEpisodeType EpisodeType{};
  int BoxGachaId = 0;  ///< 0 for none.
  MASTER(EventMaster, (Id), Id, Name, Type, StartDate, ReceptionCloseDate, RankFixStartDate, ResultAnnouncementDate,
         EndDate, StockId, EntryBonusStockAmount, StockAmountPerUse, EpisodeCharacters, StoryUnlockDate,
         ShowExchangeButton, ExchangeShopId, TopPrefabPath, ShowMissionButton, BGMPath, EpisodeType, BoxGachaId);

  /// A stock that can be held in this amount counts as unlimited.
  static constexpr int NoLimitValue = 999'999'999;

  /// The event that is in term, or empty. Of overlapping events the later row wins.
  static Ref<EventMaster> GetCurrentOrDefault();
  /// The event that is open for play, or empty.
  static Ref<EventMaster> GetWithinAggregationOrDefault();
  static Array<Ref<EventMaster>> GetStoryUnlocks();

  bool IsOpeningTerm() const;
  bool IsCountingTerm() const;
  bool IsResultTerm() const;
  /// Whether today is the day on which play ends.
  bool IsOpenFinalDay() const;
  std::string GetEndDateInfo(bool isFinalDay) const;
  /// The span of one daily ranking, counted from 1.
  Period GetDailyRankingDateTime(int day) const;

  Ref<EventAggregationBaseMaster> GetAggregationOrDefault(EventAggregationType type) const;
  /// Whether the player can pay for one play.
  bool HasResource() const;
  bool IsUnlimitedStock() const;
  Array<Ref<EventEpisodeMaster>> GetEpisodes() const;
  bool HasEpisode() const { return !GetEpisodes().IsEmpty(); }
  /// Only the events whose rules give them the recording bonus cards have any.
  Array<Ref<ISpecialScoreBonusMaster>> GetSpecialScoreBonusMasters() const;
  std::string GetOverwriteEventTitle(DateTime time) const;
  Task<> LoadTopSceneAsync() const;

  /// Formats in turn: the tips popups fill in the page, or the group and the page.
  std::string GetTipsPath() const;
  std::string GetMultiGroupTipsPath() const;
  static std::string GetTitleLogoPath(int eventId);
  static TextureTask GetTitleLogoAsync(int eventId) { return LoadMasterTexture(GetTitleLogoPath(eventId)); }
  TextureTask GetTitleLogoAsync() const { return GetTitleLogoAsync(Id); }
  std::string GetBackgroundPath() const;
  std::string GetBannerPath() const;
  TextureTask GetBannerAsync() const { return LoadMasterTexture(GetBannerPath()); }
};

/// An event's place in a series of related events.
struct EventGroupMaster : MasterBase<int, EventGroupMaster> {
  int EventId = 0;
  int GroupId = 0;
  EventGroupDisplayType DisplayType{};
  NullableString Argument;  ///< A unit id or a text, by `DisplayType`.
  MASTER(EventGroupMaster, (EventId), EventId, GroupId, DisplayType, Argument);
};

/// A pause within an event.
struct EventBreakTimeMaster : MasterBase<int, EventBreakTimeMaster>, ITermMaster<EventBreakTimeMaster> {
  int Id = 0;
  MASTER_REFERENCE(EventMaster, Event);
  DateTime StartDate;
  DateTime EndDate;
  MASTER(EventBreakTimeMaster, (Id), Id, EventPrimaryKey, StartDate, EndDate);
};

/// A timed replacement of an event's name or of one of its pictures.
struct EventOverwriteMaster : MasterBase<int, EventOverwriteMaster>, ITermMaster<EventOverwriteMaster> {
  int Id = 0;
  MASTER_REFERENCE(EventMaster, Event);
  EventOverwriteType OverwriteType{};
  DateTime StartDate;
  DateTime EndDate;
  NullableString OverwriteData;  ///< The name, or the picture's file name.
  MASTER(EventOverwriteMaster, (Id), Id, EventPrimaryKey, OverwriteType, StartDate, EndDate, OverwriteData);

  /// The replacement of that kind which is in force, whichever event it belongs to.
  static Ref<EventOverwriteMaster> GetOverwriteMaster(EventOverwriteType type);
};

}  // namespace Game
