/*
 * Declares the master row types by name, so that headers can mention each other's rows without
 * including each other. The comments above the groups give the defining header, relative to
 * game/masters/, and run in path order; the compiler does not depend on that order. A name
 * declared here is an incomplete type: it can appear in signatures and behind pointers, but
 * reading a member or calling a method such as Where needs the real header. The Shared types come
 * first and stay in their own namespace.
 */
#pragma once

#include "game/prelude.h"

// Every master table, and the types from elsewhere that their members name.

namespace Shared {
// The fixed underlying type makes this enum complete without its enumerators, so it can be held
// and passed by value. The definition must also use int, or the two declarations conflict.
enum class EpisodeStatus : int;
struct Card;
struct ClearInfo;
struct Club;
struct Episode;
struct Reward;
}  // namespace Shared

namespace Shared {
enum class OS : int;
// Has to be declared inside Shared. The same line inside Game would compile, but would introduce a
// second, unrelated type that nothing defines.
struct GenericPopupData;
struct ScoreData;
}  // namespace Shared

namespace Game {

// cards/card_display_masters.h
struct CardDisplayMaster;
struct CardHomeDisplayOverwriteMaster;
struct TitleDisplayMaster;

// cards/card_growth_masters.h
struct LimitBreakItemMaster;
struct CardStackItemMaster;
struct CardAffectionRewardMaster;

// cards/card_master.h
struct CardMaster;

// cards/exp_masters.h
struct CardExpMaster;
struct SkillExpMaster;
struct UnitExpMaster;
struct UserExpMaster;
struct ParameterLevelMaster;

// cards/navigation_card_masters.h
struct NavigationCardVoiceMaster;
struct NavigationCardNotifyMaster;

// cards/parameter_bonus_master.h
struct ParameterBonusMaster;

// cards/rarity_master.h
struct RarityMaster;
struct AttributeMaster;

// cards/skill_master.h
struct SkillMaster;
struct PassiveSkillMaster;
struct PassiveSkillDescriptionMaster;

// challenges/championship_master.h
struct ChampionshipMaster;
struct ChampionshipLeagueMaster;
struct ChampionshipSetlistMaster;

// challenges/grade_masters.h
struct GradeSeasonMaster;
struct GradeMusicListMaster;

// challenges/quest_masters.h
struct QuestMapMaster;
struct QuestBlockMaster;
struct QuestDeckMaster;
struct QuestClubDeckMaster;

// challenges/tower_master.h
struct TowerMaster;
struct TowerStageMaster;

// characters/character_master.h
struct CharacterMaster;

// characters/character_rank_reward_master.h
struct CharacterRankRewardMaster;

// characters/cloth_master.h
struct ClothMaster;
struct SummerClothMaster;

// characters/live2d_ui_chat_master.h
struct Live2DUIChatMaster;

// characters/unit_master.h
struct UnitMaster;

// club/club_item_master.h
struct ClubItemSpotMaster;
struct ClubItemCategoryMaster;
struct ClubItemMaster;
struct ClubItemDetailMaster;

// club/dj_simulator_masters.h
struct DJSimulatorSetlistMaster;
struct DJSimulatorSetlistMusicMaster;
struct DJSimulatorHostCharacterMaster;
struct DJSimulatorHostClubSetListGroupMaster;
struct DJSimulatorHostClubSetListMaster;

// common/command_master.h
struct CommandMaster;

// common/common_value_master.h
struct CommonValueMaster;

// common/condition_master.h
struct ConditionMaster;

// common/help_master.h
struct HelpCategoryMaster;
// A declaration only names the type, so a table that moves to another header needs no change here
// except to the path comment it sits under.
struct HelpMaster;
struct SceneGroupTipsMaster;

// common/reward_master.h
struct RewardMaster;

// common/scene_bgm_effect_master.h
struct SceneBGMEffectMaster;

// events/bingo_masters.h
struct BingoCardMaster;
struct BingoRewardMaster;

// events/event_aggregation_master.h
struct EventAggregationBaseMaster;
struct EventAggregationTermMaster;

// events/event_bonus_masters.h
struct EventSpecificBonusMaster;
struct EventMedleySetlistMaster;

// events/event_master.h
struct EventMaster;
struct EventGroupMaster;
struct EventBreakTimeMaster;
struct EventOverwriteMaster;

// events/event_reward_masters.h
struct EventPointRewardMaster;
struct EventPointRewardTemplateMaster;
struct EventRankingRewardMaster;
struct EventRankingRewardTemplateMaster;

// events/growth_board_masters.h
struct GrowthMapLayoutConfigMaster;
struct GrowthEpisodeMaster;
struct GrowthBlockEffectDetailMaster;
struct GrowthBlockEffectSetMaster;
struct GrowthCharacterBlockMaster;

// events/growth_card_masters.h
struct GrowthSpecificBonusMaster;
struct GrowthUnlockMaster;
struct GrowthActionCardValueMaster;
struct GrowthActionCardLevelValueMaster;
struct GrowthActionCardParameterCountMaster;

// events/growth_enemy_master.h
struct GrowthBattleEnemyMaster;
struct GrowthBattleEnemyRewardMaster;

// events/poker_masters.h
struct TrumpMaster;
struct PokerCoinMultiplierMaster;
struct PokerCharacterHandMaster;

// events/raid_bonus_masters.h
struct RaidBossHpBonusMaster;
struct RaidBossHpBonusDetailMaster;
struct RaidBossLocalPointGroupMaster;
struct RaidBossLocalPointBonusMaster;
struct RaidBossLocalPointBonusDetailMaster;

// events/raid_boss_master.h
struct RaidBossMaster;
struct RaidSpecialBossMaster;
struct RaidClubDeckMaster;
struct EventRaidResourceOverwriteMaster;

// events/rave_masters.h
struct EventRaveClubMaster;
struct EventRaveClubTierMaster;
struct EventRaveShiftMaster;
struct EventRaveSeasonMaster;
struct EventRaveMemberTrendGroupMaster;
struct EventRaveMemberTrendMaster;
struct EventRaveMusicTrendGroupMaster;
struct EventRaveNPCMaster;
struct EventRaveNPCDeckMaster;
struct EventRaveRecordingBonusMaster;
struct EventRaveRecordingBonusCardMaster;

// events/rave_reward_masters.h
struct EventRaveRewardMaster;
struct EventRaveClubRankingRewardMaster;
struct EventRaveShiftRankingRewardMaster;
struct EventRaveSplitRankingRewardMaster;

// events/slot_masters.h
struct SlotSpecificBonusMaster;
// Keyed by event and ExtendCount together, so one event can have several steps. Its methods take
// SlotSpecificBonusMaster::Owned, a nested type that no forward declaration can supply, so code
// using them needs the full header.
struct SlotBonusTimeMaster;
struct SlotRewardMaster;
// Keyed by its own Id. Several rows may share an EffectId, the value that matches them to the
// result in SlotRewardMaster.
struct SlotEffectMaster;

// gacha/box_gacha_master.h
struct BoxGachaMaster;
// BoxGachaMaster returns arrays of this row from a method declared above the row's definition in
// the same header, so the name has to be known beforehand.
struct BoxGachaTableMaster;

// gacha/fes_gacha_masters.h
struct FesGachaBuffEffectMaster;
struct FesGachaBuffLotteryMaster;
// Triggers refer to lotteries and lotteries refer to effects, so one gauge mark leads to its
// possible sectors and from there to what each sector does.
struct FesGachaBuffTriggerMaster;
struct FesGachaPointGainMaster;

// gacha/gacha_master.h
struct GachaSummaryWordMaster;
struct GachaExplanationWordMaster;
struct GachaNotesWordMaster;
// The key is a gacha id plus the IsMain flag, which allows at most two rows for a gacha. MainBonus
// and SubBonus fall back to a shared empty row when theirs is absent.
struct GachaBonusMaster;
struct GachaMaster;
// This row refers to its GachaMaster, while GachaMaster::GetDraws returns these rows. The two
// types name each other, so one of them must be declared before it is defined.
struct GachaDrawMaster;
// Keyed by the draw and not by an id of its own, so a draw has at most one reset cost.
struct AuditionGachaResetMaster;

// gacha/gacha_table_masters.h
struct GachaTableMaster;
// Rates and RarityIds run in parallel: index 2 in both describes the slot whose draw table is
// TableIds[2] of the gacha.
struct GachaTableRateMaster;
// A TargetId of -1 applies a pick-up prize to every slot; otherwise it is compared with the
// zero-based slot index.
struct GachaRouletteMaster;

// items/campaign_master.h
struct CampaignMaster;
struct CampaignButtonMaster;

// items/charge_limit_master.h
struct ChargeLimitMaster;

// items/exchange_master.h
struct ExchangeMaster;
struct ExchangeItemMaster;

// items/mileage_master.h
struct MileageMaster;

// items/stamina_master.h
struct StaminaMaster;
struct VoltageRecoverMaster;

// items/stock_master.h
struct StockViewCategoryMaster;
// Slot steps, slot prizes, box gachas and gacha draws each refer to a row of this table and keep
// the amount beside the reference in their own row.
struct StockMaster;
struct RandomStockMaster;
struct NextConsumeStockMaster;

// live/live_cutin_master.h
struct LiveCutinMaster;
struct LiveResultEpisodeMaster;

// live/live_se_master.h
struct LiveSEPackPurchaseMaster;
struct LiveSEPackMaster;
struct LiveSEMaster;

// live/multi_room_master.h
struct MultiRoomMaster;

// live/option_preset_masters.h
struct OptionPresetMaster;
struct AssistOptionPresetMaster;

// map/birthday_masters.h
struct MapBirthdayHallMaster;
struct MapBirthdayFlowerMaster;

// map/map_master.h
struct MapMaster;
struct MapSpotMaster;
struct MapEventMaster;

// map/map_mob_master.h
struct MapMobMaster;
struct MobBodyVariantMaster;

// map/map_object_master.h
struct MapObjectSpotMaster;
struct MapObjectMaster;

// missions/achievement_master.h
struct AchievementMaster;
struct CharacterMissionMaster;

// missions/mission_master.h
struct MissionGroupMaster;
struct MissionPanelMaster;
struct MissionDetailMaster;
struct BeginnersMissionMaster;

// music/chart_master.h
struct ChartDesignerMaster;
// Repeating a struct declaration is legal, so a source file may see this line and the full
// definition in either order.
struct ChartMaster;
struct ChartNoteCountMaster;
struct ChartAchieveMaster;
struct ChartLessonMaster;

// music/music_master.h
struct MusicMaster;
struct MusicRecommendMaster;
struct TutorialMusicMaster;

// music/music_mix_master.h
struct MusicMixMaster;
struct HiddenMusicMixMaster;
struct HiddenMusicMixDetailMaster;
struct HiddenMusicMixNoteCountMaster;

// music/rating_master.h
struct RatingMaster;
struct RatingMusicMaster;
struct RatingRankMaster;
struct RatingRewardMaster;

// profile/honor_master.h
struct HonorMaster;

// profile/login_bonus_master.h
struct LoginBonusMaster;
struct LoginBonusItemMaster;
struct LoginBonusPositionTemplateMaster;
struct EventLoginBonusItemMaster;

// profile/stamp_master.h
struct StampMaster;

// story/adv_live_master.h
struct ADVLiveMaster;
struct ADVLiveDeckMaster;
struct ADVLiveClubDeckMaster;

// story/chapter_masters.h
struct UnitEpisodeMaster;
struct CharacterEpisodeMaster;
// A stale name left here after a rename still compiles, because an unused declaration needs no
// definition. Code relying on the new name then fails until it is declared too.
struct EventEpisodeMaster;

// story/comic_master.h
struct ComicMaster;

// story/episode_master.h
struct EpisodeMaster;

// text/override_defined_game_text_master.h
struct OverrideDefinedGameTextMaster;

}  // namespace Game
