/*
 * Represents a UI text by its name and looks up the words only when they are asked for. A screen
 * takes a constant from GameText and calls ToString or Format, or lets it convert to std::string;
 * all three go through GetText, which prefers a downloaded override to the built-in text. Nothing
 * is cached in the key, so the same constant can give different words before and after an override
 * arrives. The constants are declared here and in the feature headers, and defined together in
 * defined_game_text_type.cpp from default_game_texts.inc, so a new key needs both a declaration
 * and an entry there.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/format.h"

namespace Game {

/// A key of the UI text table. Pass keys around and turn them into text only when it is shown, so that an override
/// downloaded during the run takes effect. The built-in texts are in default_game_texts.inc.
class DefinedGameTextType {
 public:
  /// The override of a key, else its built-in text; nothing for a name that has neither.
  static std::optional<std::string> GetText(std::string_view key);

  // Returns the name, not the words, and does no lookup. For the GameText constants the view
  // refers to a string literal, so it may be kept for the whole run.
  std::string_view Key() const { return _key; }
  // Looks the text up again on every call and returns a string of its own. Placeholders such as
  // {0} are left as they are; use Format for a text that has them.
  std::string ToString() const;
  // Implicit on purpose of use: a key can be passed straight to a function that takes a
  // std::string. The lookup happens at that moment, so a string stored from GameText::Close keeps
  // its words even if an override arrives later, while a stored key would pick up the new ones.
  operator std::string() const { return ToString(); }

  /// The text with `{0}`, `{1:MM/dd}` and the like filled in.
  template <typename... Arguments>
  std::string Format(const Arguments&... arguments) const {
    // The engine's function is named in full because a plain Format here would find this member
    // instead. The text is fetched first and filled in second, so an override has to use the same
    // argument numbers as the built-in text: with 3 and 10, "{0}/{1}" gives "3/10", and an
    // override "{1}: {0}" gives "10: 3".
    return Engine::Format(ToString(), arguments...);
  }

  // Compares the names by their characters, without looking up any text. Two keys that happen to
  // show the same words are still different, and an override never changes the result.
  bool operator==(const DefinedGameTextType&) const = default;

 private:
  // The one way in to the private constructor, used in defined_game_text_type.cpp to define the
  // constants. Other code can copy a key but not make one from a string; a name known only at run
  // time goes through the static GetText, which returns nothing when it is unknown.
  friend struct GameTextDefinitions;
  // Being constexpr is what lets the constants be constinit; without it their definitions would
  // not compile. Being explicit keeps a string from turning into a key unnoticed. The name is not
  // copied, so its characters must outlive the key and its copies, as the literals made by the
  // GAME_TEXT macro do.
  constexpr explicit DefinedGameTextType(std::string_view key) : _key(key) {}

  // A view and not a std::string, so copying a key allocates nothing and passing it by value is
  // cheap.
  std::string_view _key;
};

/// The keys, as screens name them: `GameText::Close`. Those here are shown by several features, or by the layouts
/// only; the keys that only one feature shows are declared in its own header beside this one (shop_texts.h, ...), so
/// that a new one rebuilds only that feature. A new key's built-in text goes in default_game_texts.inc.
namespace GameText {

// clang-format off
extern const DefinedGameTextType
    GachaRoulettePickUpUpItemName, GachaRouletteRarityUpItemName,
    GachaRouletteItemDescription, GachaFesRouleteAttention, Tower, CardStackItemName,
    CardStackItemDescription, ItemConvert, Copyright, ConsumeStocksToRecoverQuestPlayCountConfirm,
    AlreadyRecoveredQuestPlayCount, CanQuestChallengeWhen, CampaignInfo, EventPoint,
    Extend,
    ToLive,
    StorageNoAvailableSpaceError, MonthlyRatingMusic, OptionMigrationLatencyText, OptionMigrationLatencyButton,
    OptionMigrationLatencyResult, OptionMigrationLatencyAttention, UnlockDate, PlayTermReset, ShareProfile,
    IssueTransferCode, Help, MusicDetail, ProvidingRate, ClubVisit, Menu, StaminaRecoveryConfirm, ItemUseNumberSelect,
    StaminaNotEnoughConfirm, StaminaRecoveryMethodSelect, UnlockCondition, HowToGet, PurchaseError, Confirm,
    PurchaseComplete, BingoCardConfirm, RewardsConfirm, MemberDetail, MileageRank, MileageRankUp, MileageLoginBonus,
    HonorDetail, AchievementCompleteRewardList, NotEnoughItems, Rating, Error, Review, Rehearsal,
    TransferCodeRevokingConfirm, StaminaRecovery, Detail, InitializationComplete,
    PasswordConfirm, PurchaseConfirm, UnitEdit, MemberChangeSelect, Select, Character, Profile, DiamondShop, Story,
    ChapterSelect, Event, ExchangeShop, Gacha, Club, MusicSelect, UnitConfirm, MedleyLive, DifficultySelect, Live,
    FreeLive, Others, Items, VoltageRecovered, StaminaCanBeRecoveredUpTo, EventEnded,
    PleaseWaitForResult, ClubDeckInitialized, NoEventAvailableNow, PasswordIs, CommentLengthLimit, Copied,
    MusicPurchaseCanceledDueToBeingPresented, SliderEffectPartialOffConfirm, DeepLinkConfirm, LiveRetireConfirm,
    RehearsalConfirm, ReissueTransferCodeConfirm, PurchaseCompleted, ProcessInterruptedDueToDateChanged,
    UseSelectedItemsToRecoverStaminaConfirm, ConsumeItemsToUpgradeConfirm, ClearMedleyConfirm, ReturnToTitleConfirm,
    ReturnWithoutSavingChangesConfirm, NotEnoughItemsMessage, GoToDiamondShopConfirm,
    ConsumItemsToPurchaseMusicConfirm, ConsumeSpecifiedItemsFirst, ConsumeDiamondsToRecoverStaminaConfirm, Decide,
    Purchase, SendGift, ContentConfirm, Recover, ToNextCard, ToMileage, Yes, No, Close, Retire, Receive, Start,
    ToExchangeShop, Restart, Continue, RemainingOneTime, ScoreRank, ComboCount, ClearCount, AchievedRewards,
    AcquiredRewards, BonusConfirm, Apply, SkillLevel, Remaining, OutOfEventDate, NoEventSpecificEffect, Edit,
    NoTimeLimit,
    RecoverTensionDescription, ComboSupportCountDescription, ScoreUpDescription, PerfectScoreUpDescription, None,
    RemainingXDays, RemainingXHours, RemainingXMinutes, RemainingLessThanOneMinute, MoreThanOneMonthAgo, DaysAgo,
    HoursAgo, ResetAtDateEveryMonth, ResetOnDayOfWeekEveryWeek, ResetEveryDay, UnsupportedType, NoUpperLimit, MemberOf,
    AllOf, MemberOfParameterUp, Index, PlayerRankAbove, EventPointAbove, EventEndDateInfo, EventEndFinalDayInfo,
    PointRewards, MultiLive, MultiMedleyLive, BattleLive, Lyrist, Composer, Arranger, MemberSortFilter, SortFilter,
    TermsOfService, PrivacyPolicy, Achievement, CompleteRewards, Stamps, Room, ToEvent, ToGacha, Unlocked, Locked,
    CanGetAfterPurchasingXTimes, ChapterNumber, Members, Required, Owned, UnderEditing, ListItemBullet, MakePrivate, To,
    NextMonthMileageRank, From, WhatIsMileage, End, ResultAnnouncement, UnderTallying, Next, DateTimeFromXToY,
    OutOfDate, Purchased, FreeDiamond, HonorIs, MysteriousReward, EndAt, All, UnitRankAbove, ClubItemLevelAbove,
    ReadEpisodeOf, AvailableFromListItem, Cancel, BeginAt, LeftArrowSymbol, ColonSymbol, CommaSymbol, LoopTextOverflow,
    FindRoom, ShowFriendRoom, CreatePrivateRoomButton, OpenPrivateRoom, TransferData, IssuedAppleID, ResetEveryXDay,
    Level, ShowX, Rank, LoginBonus,
    OfThisMonth, Mileage, YouGotAnItem, FreeRestoreOncePerDay, NormalRankMileageNotAvailable, Delete,
    RecreateAccountConfirm, EventRankingDay, GotStock,
    GotSameAmountStockUsedInGacha, TextCharacterLimitMinAndMax, TextCharacterLimitMax, AscendingOrder, DescendingOrder,
    AllPresentNickname, PrefixedStockNum, ChartLockedText, ChartLockedTextForPopup, ClearAllToGet,
    MileageCampaginFormat, MusicLockedDueToEpisode,
    ChartMissionWarning, MovieDownloadSize, PlayMovieConfirm, Playback, PlayMovieXConfirm, PreviewMovieXConfirm,
    OneTimeInterrupt, InterruptMoviePlaybackConfirm, Interrupt, AndroidToast, ServerErrorOccurred,
    ServerConnectionFailed, DownloadAdditionalData, DataDownload, ReturnToTitle, Download, ReturnToTitleConfirmLong,
    Retry, Update, DownloadDataDuringTutorial, Later, Support, CharacterRankUpRewards, RewardReceived,
    CharacterRankAbove, ComingSoon, EpisodeNumber, ResetEverydayHour, MusicAuthorsCombiner, MusicAuthorsSeparator,
    QuestCheckTabLive, QuestCheckTabClub, QuestCheckTabUnit, QuestCheckTabOption, Prologue, OutOfQuestDate,
    QuestPlayableCount, DiamondAmountDetail, RewardReceivedToPresentBox, QuestStageNameFormat,
    AllClothDisplay, OnlyOwnCloth, Quest, ToQuest, NormalScore, TechnicalScore, Technical, ToSelectCard, Summary,
    Schedule, OfficialHP,
    EntryTo, EntryToConfirm, EntryPage, EntryTerm, AssignmentSong, RankValue,
    LeagueSummary,
    UnitSelect, And, RelationGachaTemplate,
    ManualModeOptionRequiredText, SetFavoriteFriend, ReleaseFavoriteFriend, ComboSupportCountUnit, ScoreUpUnit,
    PerfectScoreUpUnit, MethodSelectToRecoverVoltageConfirm, RehearsalGuidanceToVoltage, Voltage,
    StaminaRecoveryLimitGuidance, StaminaTo, RavePoint, QuestMusicSelect, QuestMapSelectMusic, QuestExchangePopupTitle,
    LevelUnit, Unlock, ToEventTop, PublicBirthdayFlower, BirthdayCommentLengthLimit, ConfirmExchange,
    RecordingBonusText, Anniversary, PrivateBirthdayFlower,
    PublicBirthdayFlowerDescription, PrivateBirthdayFlowerDescription, ScoreUpBonusDescription, ClubName,
    Lounge, OpponentRank,
    ConfirmReadComic, MethodSelectToRecoverRpConfirm,
    PrivateBirthdayFlowerWithAnnivDescription, BoostCount,
    MusicSelectEventEndedMessage, StrategyGuide, LiveSkipConfirm, CharacterFilter,
    CharacterMission, CharacterDigRank, CardParameterOverwriterName, CardParameterOverwriterDescription,
    EventGrowthCardDetailPopupWarning,
    EventGrowthNormalBattle, EventGrowthCollaboBattle,
    EventGrowthChangeSkillEffect,
    EventGrowthChangeSkillEffectDone,
    EventGrowthMapTrainingBonusFormat, EventGrowthMapHeartExpFormat,
    EventGrowthMapTechniqueExpFormat, EventGrowthMapPhysicalExpFormat, EventGrowthMapAllExpFormat,
    EventGrowthMapLevelChangeForamt, EventGrowthMapBlockChangeFormat, EventGrowthMapBuff, EventGrowthMapDebuff,
    EventGrowthMapFieldEffectFormat, EventGrowthMapAllActionCards, EventGrowthMapAllMembers, EventGrowthMapTargetFormat,
    GotDamageRankingRewards, RaidBossNoIs,
    ChallengeAvailable, ChallengeCount,
    UsePoint,
    DamagedDataClearCacheConfirm, ClearCache, SettingsUnreadable, ResourceListUnreadable;
// clang-format on

}  // namespace GameText

}  // namespace Game
