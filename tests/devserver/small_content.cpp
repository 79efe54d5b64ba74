/*
 * Turns hand-written JSON rows into a small published content folder. Each entry of Tables passes
 * through the same steps: its TERM placeholders become real dates, the table class of that name
 * parses the text, and the serialized bytes are saved under the download folder. Each saved file
 * is also entered in one Manifest, which is written last because it is complete only then. Rows
 * refer to one another by id across tables, so an expected number in a test is found by following
 * those links: Unit episode 10101 names reward 2, and reward 2 is 100 of stock 1.
 */
#include "tests/devserver/small_content.h"

#include "devserver/frame/published_files.h"
#include "engine/core/files.h"
#include "engine/serialization/json.h"
#include "pumice/asset_management/master_table.h"

namespace DevServer {
namespace {

/// "TERM" stands for dates between which every test runs.
const std::pair<const char*, const char*> Tables[] = {
    {"UnitMaster", R"([{"Id": 1, "InitDeckCharacterIds": [11, 12, 13, 14]}])"},
    {"RarityMaster", R"([{"Id": 1, "Value": 1000, "MaxLevels": [20], "MaxLevelParameterRates": [1]},
                         {"Id": 4, "Value": 4000, "MaxLevels": [60], "CardStackBonuses": [100], "SealAmount": 250}])"},
    {"CardMaster",
     R"([{"Id": 114, "CharacterPrimaryKey": 11, "RarityPrimaryKey": 4, "CanUseCommonCardStackStock": true},
                       {"Id": 124, "CharacterPrimaryKey": 12, "RarityPrimaryKey": 4},
                       {"Id": 125, "CharacterPrimaryKey": 12, "RarityPrimaryKey": 4},
                       {"Id": 111, "CharacterPrimaryKey": 11, "RarityPrimaryKey": 1, "MaxParameters": [100, 100, 100]},
                       {"Id": 121, "CharacterPrimaryKey": 12, "RarityPrimaryKey": 1, "MaxParameters": [100, 100, 100]},
                       {"Id": 131, "CharacterPrimaryKey": 13, "RarityPrimaryKey": 1, "MaxParameters": [100, 100, 100]},
                       {"Id": 141, "CharacterPrimaryKey": 14, "RarityPrimaryKey": 1, "MaxParameters": [100, 100, 100]},
                       {"Id": 11002, "CharacterPrimaryKey": 11, "RarityPrimaryKey": 1}, {"Id": 12002, "CharacterPrimaryKey": 12, "RarityPrimaryKey": 1},
                       {"Id": 21002, "CharacterPrimaryKey": 13, "RarityPrimaryKey": 1}, {"Id": 31002, "CharacterPrimaryKey": 14, "RarityPrimaryKey": 1}])"},
    {"StockMaster", R"([{"Id": 1, "MaxAmount": 40000, TERM}, {"Id": 2, TERM}, {"Id": 9902, "MaxAmount": 99999, TERM}, {"Id": 4, "MaxAmount": 40000, TERM},
                        {"Id": 50, "Category": "CardStack", "Rarity": 4, "MaxAmount": 999, TERM},
                        {"Id": 60, "Category": "Random", TERM}, {"Id": 701, "ConsumeAmount": 10, "MaxAmount": 9999, TERM}])"},
    {"NextConsumeStockMaster", R"([{"StockPrimaryKey": 1, "NextStocksPrimaryKey": [2]}])"},
    {"RandomStockMaster", R"([{"Id": 1, "OriginalStockId": 60, "StockId": 4, "Amount": 10, "Rate": 1}])"},
    {"CharacterMaster", R"([{"Id": 11, "UnitPrimaryKey": 1, "IdHistories": [11]}, {"Id": 12, "UnitPrimaryKey": 1, "IdHistories": [12]},
                            {"Id": 13, "IdHistories": [13]}, {"Id": 14, "IdHistories": [14]}])"},
    {"UserExpMaster", R"([{"Level": 1, "DeckSupportCardNum": 1, "MaxFriendCount": 6}])"},
    {"ParameterLevelMaster", R"([{"Level": 1, "EffectValue": 0}])"},
    {"CommonValueMaster", R"([{"Id": "GameLogicHours", "Value": 4}, {"Id": "CardDeckNameMaxLength", "Value": 5},
                               {"Id": "BirthdayFlowerCommentMaxLength", "Value": 8}, {"Id": "LikeEachTakeCount", "Value": 2}, {"Id": "ClubDeckNameMaxLength", "Value": 12},
                               {"Id": "NicknameMaxLength", "Value": 10}, {"Id": "DJBoothCommentMaxLength", "Value": 10},
                               {"Id": "DJBoothGuestBookSetlistCount", "Value": 2},
                               {"Id": "DJBoothGuestBookLatestListCount", "Value": 1},
                               {"Id": "DJBoothGuestBookHighScoreListCount", "Value": 1},
                               {"Id": "EpisodeCommentMaxLength", "Value": 10}, {"Id": "EpisodeCommentTakeCount", "Value": 4},
                               {"Id": "EpisodeCommentRatingLimit", "Value": 100}, {"Id": "EpisodeCommentRewriteHours", "Value": 24},
                               {"Id": "EpisodeCommentPenaltyHours", "Value": 72}, {"Id": "EpisodeCommentPenaltyCount", "Value": 2}])"},
    // One unit story line, whose board the computer players and a crowd write on.
    {"UnitEpisodeMaster", R"([{"Id": 1, "Season": 1, "UnitPrimaryKey": 1, "ChapterNumber": 1}])"},
    {"StaminaMaster", R"([{"Category": "Voltage", "MaxCount": 10, TERM}])"},
    {"ClubItemSpotMaster", R"([{"Id": 22}, {"Id": 23}])"},
    {"ClubItemMaster", R"([{"Id": 7, "SpotPrimaryKey": 22}, {"Id": 8, "SpotPrimaryKey": 22, TERM},
                           {"Id": 9, "SpotPrimaryKey": 22, "DetailId": 9, TERM}])"},
    // Item 9 costs stock 1, 100 times its level, and its sixth level is out of reach.
    {"ClubItemDetailMaster", R"([{"Id": 9, "Level": 1, "RequiredStockId1": 1, "RequiredAmount1": 100},
                                 {"Id": 9, "Level": 2, "RequiredStockId1": 1, "RequiredAmount1": 200},
                                 {"Id": 9, "Level": 3, "RequiredStockId1": 1, "RequiredAmount1": 300},
                                 {"Id": 9, "Level": 4, "RequiredStockId1": 1, "RequiredAmount1": 400},
                                 {"Id": 9, "Level": 5, "RequiredStockId1": 1, "RequiredAmount1": 500},
                                 {"Id": 9, "Level": 6, "RequiredStockId1": 1, "RequiredAmount1": 100,
                                  "ConditionsPrimaryKey": [901]}])"},
    {"RewardMaster", R"([{"Id": 1, "Category": "Stock", "RewardId": 1, "Amount": 10},
                         {"Id": 2, "Category": "Stock", "RewardId": 1, "Amount": 100}])"},
    {"CommandMaster", R"([{"Id": 0}])"},
    {"StampMaster", R"([{"Id": 1, "Category": "Common"}, {"Id": 2, "Category": "Common"}, {"Id": 3, "Category": "Rare"}])"},
    {"MissionGroupMaster", R"([{"Id": 1, "Category": "Daily", "ResetType": "Daily", TERM},
                               {"Id": 5, "Category": "Tutorial", TERM}])"},
    {"MissionPanelMaster", R"([{"Id": 1, "GroupPrimaryKey": 1, "Step": 1, "AllCompleteRewardsPrimaryKey": [2]},
                               {"Id": 2, "GroupPrimaryKey": 1, "Step": 2, "AllCompleteRewardsPrimaryKey": [2]},
                               {"Id": 51, "GroupPrimaryKey": 5, "Step": 1}, {"Id": 52, "GroupPrimaryKey": 5, "Step": 2}])"},
    {"MissionDetailMaster",
     R"([{"Id": 11, "PanelPrimaryKey": 1, "ConditionId": 2, "ConditionValues": [2], "RewardsPrimaryKey": [1]},
                              {"Id": 12, "PanelPrimaryKey": 1, "ConditionId": 1, "ConditionValues": [1], "RewardsPrimaryKey": [1]},
                              {"Id": 21, "PanelPrimaryKey": 2, "ConditionId": 2, "ConditionValues": [1], "RewardsPrimaryKey": [1]},
                              {"Id": 501, "PanelPrimaryKey": 51, "ConditionId": 10, "ConditionValues": [1], "RewardsPrimaryKey": [1]},
                              {"Id": 502, "PanelPrimaryKey": 52, "ConditionId": 2, "ConditionValues": [1], "RewardsPrimaryKey": [2]}])"},
    {"AchievementMaster", R"([{"Id": 1, "GroupId": 1, "Sequence": 1, "ConditionId": 2, "ConditionValues": [1],
                               "RewardsPrimaryKey": [1]},
                              {"Id": 2, "GroupId": 1, "Sequence": 2, "ConditionId": 2, "ConditionValues": [3],
                               "RewardsPrimaryKey": [2]},
                              {"Id": 3, "GroupId": 2, "Sequence": 1, "ConditionId": 6, "ConditionValues": [1],
                               "RewardsPrimaryKey": [1]}])"},
    {"MusicMaster", R"([{"Id": 2, "Category": "Original", TERM}, {"Id": 3, "Category": "Cover", TERM},
                        {"Id": 4, "Category": "Cover", TERM}, {"Id": 5, "Category": "Cover", TERM},
                        {"Id": 6, "Category": "Cover", TERM}, {"Id": 7, "Category": "Cover", TERM}])"},
    {"GachaTableRateMaster", R"([{"Id": 1, "Rates": [1], "RarityIds": [4]}, {"Id": 2, "Rates": [1], "RarityIds": [4]}])"},
    {"GachaTableMaster", R"([{"Id": 1, "TableId": 4, "CardId": 114, "Rate": 1},
                             {"Id": 2, "TableId": 1, "CardId": 125, "Rate": 1},
                             {"Id": 3, "TableId": 1, "CardId": 124, "Rate": 1}])"},
    {"GachaMaster", R"([{"Id": 1, "Type": "Normal", "TableRatesPrimaryKey": [1], "TableIds": [4],
                         "SelectBonusMaxValue": 10, "SelectBonusCardsPrimaryKey": [125], "RandomBonusMaxValue": 4,
                         "RandomBonusStockId": 60, TERM},
                        {"Id": 2, "Type": "Normal", "TableRatesPrimaryKey": [1], "TableIds": [4],
                         "StartDate": "2001-01-01", "EndDate": "2002-01-01"},
                        {"Id": 3, "Type": "StepUp", "TableRatesPrimaryKey": [1], "TableIds": [4], TERM},
                        {"Id": 4, "Type": "Guaranteed", "TableRatesPrimaryKey": [2], "TableIds": [1], TERM},
                        {"Id": 5, "Type": "Audition", "StepLoopCount": 2, "TableRatesPrimaryKey": [1], "TableIds": [4],
                         TERM},
                        {"Id": 6, "Type": "StepUp", "TableRatesPrimaryKey": [1], "TableIds": [4], TERM}])"},
    // The first step's wheel always stops on its first prize.
    {"GachaRouletteMaster", R"([{"Id": 1, "Type": "StockPresent", "TargetId": 1, "EffectValue": 7},
                                {"Id": 2, "Type": "RarityUp", "TargetId": -1, "EffectValue": 2}])"},
    {"GachaBonusMaster", R"([{"GachaId": 3, "IsMain": true, "MaxValue": 2, "TableRatePrimaryKey": 1, "TableIds": [4]},
                             {"GachaId": 3, "IsMain": false, "MaxValue": 1, "TableRatePrimaryKey": 1,
                              "TableIds": [4]}])"},
    {"AuditionGachaResetMaster", R"([{"GachaDrawPrimaryKey": 50, "StockPrimaryKey": 1, "StockAmount": 10}])"},
    {"GachaDrawMaster", R"([{"Id": 10, "GachaPrimaryKey": 1, "DrawAmounts": [1], "StockPrimaryKey": 1,
                             "StockAmount": 300, "DrawLimit": 2},
                            {"Id": 11, "GachaPrimaryKey": 1, "DrawAmounts": [9, 1], "StockPrimaryKey": 1,
                             "StockAmount": 3000, "ShareCashBackStockId": 1, "ShareCashBackPerStockCount": 300},
                            {"Id": 20, "GachaPrimaryKey": 2, "DrawAmounts": [1], "StockPrimaryKey": 1,
                             "StockAmount": 0},
                            {"Id": 30, "GachaPrimaryKey": 3, "DrawAmounts": [1], "StockPrimaryKey": 1,
                             "StockAmount": 100, "DrawLimit": 1, "BonusStockIds": [1], "BonusStockAmounts": [5]},
                            {"Id": 31, "GachaPrimaryKey": 3, "DrawAmounts": [1], "StockPrimaryKey": 1,
                             "StockAmount": 200, "DrawLimit": 1},
                            {"Id": 40, "GachaPrimaryKey": 4, "DrawAmounts": [2], "StockPrimaryKey": 1,
                             "StockAmount": 0},
                            {"Id": 50, "GachaPrimaryKey": 5, "DrawAmounts": [1], "StockPrimaryKey": 1,
                             "StockAmount": 100, "DrawLimit": 2},
                            {"Id": 60, "GachaPrimaryKey": 6, "DrawAmounts": [1], "StockPrimaryKey": 1,
                             "StockAmount": 100, "DrawLimit": 1, "RouletteTargetsPrimaryKey": [1, 2],
                             "RouletteRates": [1, 0]},
                            {"Id": 61, "GachaPrimaryKey": 6, "DrawAmounts": [1], "StockPrimaryKey": 1,
                             "StockAmount": 100, "DrawLimit": 1}])"},
    {"ExchangeMaster", R"([{"Id": 1}, {"Id": 2, "IsPollingPlace": true}])"},
    // Item 2 opens once item 1 is sold out for the day.
    {"ExchangeItemMaster", R"([{"Id": 1, "ExchangePrimaryKey": 1, "RewardCategory": "Stock", "RewardId": 1,
                                "RewardAmount": 10, "ExchangeCount": 2, "ResetType": "Daily", "ResetValue": 1,
                                "RequiredStockId1": 4, "RequiredAmount1": 30, TERM},
                               {"Id": 2, "ExchangePrimaryKey": 1, "RewardCategory": "Stock", "RewardId": 1,
                                "RewardAmount": 1, "RequiredStockId1": 4, "RequiredAmount1": 50,
                                "PrerequisiteItems": [1], TERM},
                               {"Id": 3, "ExchangePrimaryKey": 2, "RewardCategory": "Stock", "RewardId": 1,
                                "RewardAmount": 1, "RequiredStockId1": 4, "RequiredAmount1": 1, TERM},
                               {"Id": 4, "ExchangePrimaryKey": 1, "RewardCategory": "BirthdayFlower", "RewardId": 1,
                                "RewardAmount": 1, "ExchangeCount": 1, "RequiredStockId1": 4, "RequiredAmount1": 1,
                                TERM},
                               {"Id": 5, "ExchangePrimaryKey": 1, "RewardCategory": "BirthdayFlower", "RewardId": 2,
                                "RewardAmount": 1, "ExchangeCount": 1, "RequiredStockId1": 4, "RequiredAmount1": 1,
                                TERM}])"},
    {"MapBirthdayFlowerMaster", R"([{"Id": 1, "CharacterPrimaryKey": 11},
                                    {"Id": 2, "CharacterPrimaryKey": 11, "FlowerType": "Private"}])"},
    {"MapBirthdayHallMaster", R"([{"CharacterPrimaryKey": 11, "TowerId": 1, TERM}])"},
    {"TowerMaster", R"([{"Id": 1, TERM}])"},
    {"BoxGachaMaster", R"([{"Id": 1, "TableIds": [1, 2], "JackpotTableId": 9, "StockPrimaryKey": 1, "StockAmount": 10,
                           TERM},
                          {"Id": 2, "TableIds": [1], "JackpotTableId": 9, "StockPrimaryKey": 1, "StockAmount": 10,
                           "StartDate": "2001-01-01", "EndDate": "2002-01-01"}])"},
    {"BoxGachaTableMaster", R"([{"Id": 11, "TableId": 1, "Category": "Stock", "RewardId": 1, "Amount": 1, "MaxCount": 2},
                               {"Id": 21, "TableId": 2, "Category": "Stock", "RewardId": 1, "Amount": 1, "MaxCount": 5},
                               {"Id": 91, "TableId": 9, "Category": "Stock", "RewardId": 1, "Amount": 100,
                                "MaxCount": 1}])"},
    {"ChartMaster", R"([{"Id": 21, "MusicPrimaryKey": 2, "Level": 5}])"},
    {"ConditionMaster", R"([{"Id": 901, "Category": "UserLevel", "Value": [99]},
                            {"Id": 1, "Category": "Story", "Value": [1, 1]},
                            {"Id": 2, "Category": "UnitLevel", "Value": [1, 5]}])"},
    {"MapEventMaster", R"([{"Id": 501, "CharactersPrimaryKey": [11, 12]}])"},
    {"UnitExpMaster", R"([{"Level": 1, "TotalExp": 0}, {"Level": 2, "TotalExp": 200}, {"Level": 3, "TotalExp": 500}])"},
    {"ChartNoteCountMaster", R"([{"ChartId": 21, "Section": "Full", "NormalCount": 100, "SimpleCount": 60}])"},
    {"EpisodeMaster", R"([{"Category": "Unit", "Id": 10101, "RewardsPrimaryKey": [2], TERM},
                          {"Category": "Unit", "Id": 1, "RewardsPrimaryKey": [1], TERM},
                          {"Category": "Unit", "Id": 2, "ConditionsPrimaryKey": [1], "RewardsPrimaryKey": [1], TERM},
                          {"Category": "Unit", "Id": 3, "ConditionsPrimaryKey": [2], TERM},
                          {"Category": "Unit", "Id": 4, "StartDate": "2998-01-01", "EndDate": "2999-01-01"},
                          {"Category": "Map", "Id": 501, TERM},
                          {"Category": "Card", "Id": 114, "RewardsPrimaryKey": [1], TERM},
                          {"Category": "Event", "Id": 1, "StartDate": "2001-01-01", "EndDate": "2002-01-01"}])"},
};

}  // namespace

// Many rows exist so that a request can be refused, and their numbers are part of the tests. Unit
// episode 2 waits on condition 1, episode 3 on condition 2, a UnitLevel of [1, 5], episode 4
// starts in 2998, and Event episode 1 ended in 2002. CommonValueMaster holds limits that
// story_test.cpp meets by exact count: EpisodeCommentTakeCount 4 over a board of 26 comments gives
// six full pages and a seventh of two. Before changing a value in Tables, look for the expectation
// that is built on it.
void WriteSmallContent(const std::string& folder) {
  // Declared ahead of the lambda, which captures it by reference and fills it call by call. It
  // starts with a revision and no files, and nothing reaches the disk from it until the last
  // statement of this function.
  Manifest manifest{.Revision = 5};
  // The one way for a file into the download folder. Writing and recording are kept together so
  // that no file is saved without its manifest entry and no entry is made for a file that was not
  // written. A new kind of content should go through here too, and before the manifest is
  // serialized.
  const auto add = [&](const std::string& path, const Bytes& bytes) {
    // The path is relative and uses forward slashes, with its subfolder included, so UnitMaster
    // ends up at folder + "/download/Master/UnitMaster.msgpack". The folder argument is joined as
    // it stands, with the slash supplied here.
    WriteFileAtomically(folder + "/download/" + path, bytes);
    // The size comes from the very bytes that were just written, so the manifest and the disk
    // agree: the chart below is entered with 16 and the movie with 6. The key is the path without
    // the folder and without "/download/", for example "Master/UnitMaster.msgpack". No table name
    // occurs twice in Tables, so each path is added once; a second entry of the same name would
    // aim at the same file and the same key, so extend the existing rows instead.
    manifest.Files.Add(path, {3, bytes.Count()});
  };
  // The order of Tables does not matter to this loop, since each table is parsed and saved by
  // itself and a reference to another table's id is not looked up here. A mistyped id therefore
  // passes through unnoticed and shows itself only when a test follows the link, as when
  // MissionDetailMaster names a panel or GachaMaster names a rate row.
  for (const auto& [name, rows] : Tables) {
    // TERM is not valid JSON, so it has to be replaced before the text is parsed. It stands where
    // a pair of members would, which is why the replacement brings both names and values but no
    // comma: {"Id": 2, TERM} becomes {"Id": 2, "StartDate": "2001-01-01", "EndDate":
    // "2999-01-01"}. Rows that need a closed term spell out their own dates and are left alone, as
    // are rows with no dates at all. The far end date leaves room for tests that move the clock
    // forward by hours or days.
    const std::string json = Replace(rows, "TERM", R"("StartDate": "2001-01-01", "EndDate": "2999-01-01")");
    // The name serves twice, as the file's name and as the key by which the table class is found,
    // so it must be spelled exactly as that class is known. Parsing and serializing through the
    // class keeps the rows readable here while the saved bytes have the form the class itself
    // produces. The std::string around "Master/" is needed because name is a plain character
    // pointer, and two of those cannot be joined with a plus.
    add(std::string("Master/") + name + ".msgpack", Pumice::MasterTable::Named(name).FromJson(json)->Serialize());
  }
  // Belongs to the row with Id 21 in ChartMaster, a chart of song 2; the file name carries that id
  // padded with zeros to eight digits. The body is placeholder text rather than notes, and it
  // describes itself: it is exactly 16 bytes long, full stop included. Rewording it changes the
  // size that the manifest records.
  add("ondemand/chart/chart_00000021", ToBytes("sixteen letters."));
  // Six bytes of placeholder text that no player could show. It gives the manifest an entry
  // outside both "Master/" and "ondemand/", so the folder holds one file under each of the three
  // prefixes besides the tables' many.
  add("plain/movie.usm", ToBytes("frames"));
  // Has to stay the last step, because the manifest is turned into text here and a file added
  // afterwards would be missing from it. The order also means that whoever finds this manifest
  // finds the files it lists already in place. It lies beside the download folder, not in it, and
  // has no entry for itself.
  WriteFileAtomically(folder + "/manifest.json", ToBytes(JsonSerializer::Serialize(manifest)));
}

}  // namespace DevServer
