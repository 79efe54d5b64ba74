/*
 * Writes master tables to enciphered files and reads them back, checking the byte layout, the
 * caching and the failures. A file is made from JSON by Publish or from raw hex by PublishBytes;
 * the first lookup then loads it and keeps its rows until a cache clear. Tests that replace a file
 * after a successful load therefore have to clear the cache before they can see the new rows.
 * Folder, key and plain mode are shared settings, so the fixture sets the first two before a test,
 * and removes the folder and resets plain mode after it.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/serialization/message_pack.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/cards/rarity_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/events/poker_masters.h"
#include "game/masters/events/raid_bonus_masters.h"
#include "game/masters/events/rave_masters.h"
#include "game/masters/gacha/gacha_master.h"
#include "game/masters/missions/mission_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/override_defined_game_text_master.h"
#include "pumice/asset_management/asset_decrypter.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Tables go through real enciphered files in a folder of their own.
class MasterFiles : public MasterTest {
 protected:
  // A fresh folder name and a random 16-byte key per test keep one test from reading files that
  // another wrote.
  MasterFiles() {
    MasterLoader::DirectoryName = testing::TempDir() + NewGuid() + "/";
    Config config;
    config.AssetCryptoKey.SetValue(ToBase64(SecureRandomBytes(16)));
    Config::SetInstance(config);
  }
  // UsePlain is static and one test turns it on; left on, later tests would not find their
  // enciphered files.
  ~MasterFiles() override {
    std::filesystem::remove_all(MasterLoader::DirectoryName);
    MasterLoader::UsePlain = false;
  }

  static void Publish(MasterTable& table, std::string_view json) { table.WriteFile(*table.FromJson(json)); }

  // Skips the table's own serializer but uses the same cipher, so a test can store bytes that the
  // serializer would not write, such as a row cut short.
  static void PublishBytes(const MasterTable& table, std::string_view hex) {
    WriteFileAtomically(MasterLoader::GetPath(table.Name()), AssetDecrypter::Cipher().Encrypt(FromHex(hex)));
  }
};

/// A value that differs with `seed`, so that no two members or rows look alike.
std::string SampleJson(const Schema& type, int seed) {
  // With seed 909 a number is 33633, a float 909.25, a time 2020-02-07 21:00 and a list of numbers
  // [33633, -33633]. The .25 has an exact binary form, so the float loses nothing on its way
  // through the file.
  switch (type.Kind) {
    case Schema::Shape::Bool: return seed % 2 == 0 ? "true" : "false";
    case Schema::Shape::Float: return Format("{0}.25", seed);
    case Schema::Shape::NullableText: return Format("\"文{0}\"", seed);
    case Schema::Shape::Time: return Format("\"{0:yyyy-MM-dd HH:mm}\"", DateTime(2020, 1, 1).AddHours(seed));
    case Schema::Shape::List: return Format("[{0}, {1}]", SampleJson(*type.Item, seed), SampleJson(*type.Item, -seed));
    default: return std::to_string(seed * 37);
  }
}

TEST_F(MasterFiles, EveryTableComesBackByteForByte) {
  ASSERT_EQ(MasterTable::All().Count(), 193);
  for (MasterTable* table : MasterTable::All()) {
    SCOPED_TRACE(table->Name());
    const auto& members = table->Row().Members;
    const auto rowJson = [&](int row) {
      const auto memberJson = [&](const RecordMember& member, int key) {
        // Row 0 takes its seeds from 909, row 1 from 808 and row 2 from 707. Number keys thus run
        // downwards, and a load that sorted the rows would change the bytes.
        return Format("\"{0}\": {1}", member.Name, SampleJson(*member.Type, (9 - row) * 101 + key));
      };
      return "{" + Join(",", members.SelectIndexed(memberJson)) + "}";
    };
    const auto rows = table->FromJson("[" + Join(",", Array<std::string>::Generate(3, rowJson)) + "]");
    table->WriteFile(*rows);

    EXPECT_EQ(table->Load()->Count(), 3);
    EXPECT_EQ(table->Load()->Serialize(), rows->Serialize());
    EXPECT_EQ(table->References().Select([](const auto& reference) { return reference.Member; }),
              members.Select([](const auto& member) { return member.Name; }).Where([](const auto& name) {
                return name.ends_with("PrimaryKey");
              }));
  }
}

template <class Row>
void ExpectBytes(std::string_view json, std::string_view hex) {
  Row::Table().LoadJson(json);
  // Turning the expected hex into bytes and back evens out its spacing before the comparison.
  EXPECT_EQ(ToHex(MessagePack::SerializePlain(Row::GetDictionary())), ToHex(FromHex(hex))) << Row::Table().Name();
}

TEST_F(MasterFiles, RowsAndKeysHaveTheServersBytes) {
  // A table is a map from key to row, and a row is an array of its members: 82 opens two entries,
  // 01 is the first key and 92 01 00 its row, where the TotalExp left out is written as 0.
  ExpectBytes<CardExpMaster>(R"([{"Level": 1}, {"Level": 2, "TotalExp": 100}])", "82 01 92 01 00 02 92 02 64");
  // A key of two members is itself an array, 92 03 28 for level 3 and rarity 40.
  ExpectBytes<SkillExpMaster>(R"([{"Level": 3, "RarityId": 40}])", "81 92 03 28 93 03 28 00");
  ExpectBytes<GachaSummaryWordMaster>(R"([{"Id": 1, "Text": "abc"}])", "81 01 92 01 A3 61 62 63");
  ExpectBytes<GachaBonusMaster>(R"([{"GachaId": 10, "IsMain": true, "TableIds": []}])",
                                "81 92 0A C3 96 0A C3 00 00 90 C0");
  ExpectBytes<CommonValueMaster>(R"([{"Id": "GameLogicHours", "Value": 4}])", "81 CC C9 92 CC C9 04");
  ExpectBytes<OverrideDefinedGameTextMaster>(R"([{"Type": "A"}])", "81 A1 41 92 A1 41 C0");
  ExpectBytes<PokerCoinMultiplierMaster>(R"([{"Hand": "OnePair", "Multiplier": 1.5}])", "81 08 92 08 CA 3F C0 00 00");
  ExpectBytes<TrumpMaster>(R"([{"Suit": "Spade", "Id": 1, "ImageId": 100001, "Pose": 2}])",
                           "81 92 03 01 94 03 01 CE 00 01 86 A1 02");
  ExpectBytes<EventRaveClubMaster>(R"([{"Id": 200, "Name": "A", "RankingRewardGroupId": -1}])",
                                   "81 CC C8 93 CC C8 A1 41 FF");
  ExpectBytes<RaidBossHpBonusMaster>(R"([{"Id": 1, "AggregationId": 2, "Hp": 4294967296}])",
                                     "81 01 94 01 02 CF 00 00 00 01 00 00 00 00 C0");
  // The start date fits the 4-byte timestamp; the date left out is written as one before 1970 and
  // takes the 12-byte form.
  ExpectBytes<EventRaveShiftMaster>(
      R"([{"Id": 1, "StartDate": "2022-01-01"}])",
      "81 01 96 01 C0 D6 FF 61 CF 99 80 C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00 00 00");
  ExpectBytes<MissionPanelMaster>(R"([{"AllCompleteRewardsPrimaryKey": [300, -1]}])",
                                  "81 00 96 00 00 00 00 C0 92 CD 01 2C FF");
}

TEST_F(MasterFiles, ReadsEveryFramingAndToleratesOtherVersionsOfARow) {
  // The first three hold the same nine bytes: plain, as an LZ4 block beside its length, and as LZ4
  // inside one extension. In the fourth, row 1 ends before TotalExp, which reads as 0, and row 2
  // carries two extra members, which are ignored.
  for (const char* hex : {"82 01 92 01 00 02 92 02 64", "92 D4 62 09 C6 00 00 00 0A 90 82 01 92 01 00 02 92 02 64",
                          "C7 0B 63 09 90 82 01 92 01 00 02 92 02 64", "82 01 91 01 02 94 02 64 C3 A1 41"}) {
    PublishBytes(CardExpMaster::Table(), hex);
    // Without the clear, the rows of the first file would answer for the later ones too.
    CardExpMaster::ClearCache();
    EXPECT_EQ(CardExpMaster::Select([](const auto& row) { return row->TotalExp; }), (Array<int>{0, 100})) << hex;
  }

  PublishBytes(RewardMaster::Table(), "C0");
  EXPECT_FALSE(RewardMaster::Any());
}

TEST_F(MasterFiles, AMissingFileIsAnEmptyTableThatNamesMissingKeys) {
  EXPECT_THAT([] { CardMaster::Get(5); }, ThrowsMessage<KeyNotFoundError>("Type: CardMaster Key: 5"));
  EXPECT_THAT([] { SkillExpMaster::Get({12, 3}); }, ThrowsMessage<KeyNotFoundError>(HasSubstr("Key: (12, 3)")));
  EXPECT_THAT([] { GetValue(CommonValueType::GameLogicHours); },
              ThrowsMessage<KeyNotFoundError>(HasSubstr("Key: GameLogicHours")));
  EXPECT_THROW(CardMaster::First(), Error);

  Publish(AttributeMaster::Table(), R"([{"Id": 1}])");
  // The table has not been read yet, so its first load already runs in plain mode and does not
  // pick up the enciphered file.
  MasterLoader::UsePlain = true;
  EXPECT_FALSE(AttributeMaster::Any());
}

TEST_F(MasterFiles, AHeldRowOutlivesAClearWhileLookupsSeeTheNewFile) {
  Publish(UnitMaster::Table(), R"([{"Id": 7, "Name": "old"}, {"Id": 3}])");
  Publish(CharacterMaster::Table(), R"([{"Id": 1, "UnitPrimaryKey": 7}, {"Id": 2, "UnitPrimaryKey": 8}])");
  const auto held = CharacterMaster::Get(1);
  const auto dangling = CharacterMaster::Get(2);
  EXPECT_EQ(Ids(UnitMaster::GetList()), (Array<int>{7, 3}));
  EXPECT_EQ(held->Unit()->Name, "old");
  EXPECT_THROW(dangling->Unit(), KeyNotFoundError);

  Publish(UnitMaster::Table(), R"([{"Id": 7, "Name": "new"}, {"Id": 8}])");
  EXPECT_EQ(UnitMaster::Get(7)->Name, "old");
  MasterLoader::ClearCacheAll();
  // This row looked its unit up before the clear and keeps that one; the row fetched anew finds
  // the new unit.
  EXPECT_EQ(held->Unit()->Name, "old");
  EXPECT_EQ(CharacterMaster::Get(1)->Unit()->Name, "new");
  // The failed lookup was not remembered, so the old row finds unit 8 once a file brings it.
  EXPECT_EQ(dangling->Unit()->Id, 8);
}

TEST_F(MasterFiles, AnOptionalRowIsNothingUntilAFileBringsIt) {
  // A gacha that names texts of which one is missing, and one with no texts at all.
  Publish(GachaMaster::Table(), R"([{"Id": 1, "SummaryPrimaryKey": 4, "DetailPrimaryKey": 5, "NotePrimaryKey": 6},
                                    {"Id": 2}])");
  Publish(GachaSummaryWordMaster::Table(), R"([{"Id": 4, "Text": "summary"}])");
  const auto named = GachaMaster::Get(1);
  const auto bare = GachaMaster::Get(2);
  EXPECT_EQ(named->Summary()->Text, "summary");
  EXPECT_EQ(named->Detail(), nullptr);
  EXPECT_EQ(bare->Summary(), nullptr);
  EXPECT_EQ(bare->Note(), nullptr);

  Publish(GachaExplanationWordMaster::Table(), R"([{"Id": 5, "Text": "detail"}])");
  MasterLoader::ClearCacheAll();
  EXPECT_EQ(named->Detail()->Text, "detail");
}

TEST_F(MasterFiles, ADamagedFileFailsByNameAndLoadsOnceRepaired) {
  const auto failsByName = ThrowsMessage<Error>(HasSubstr("TrumpMaster"));
  // Cut short, a key that is no pair, a text for a number, and a repeated key.
  for (const char* hex : {"81 92 02 01 94 02", "81 02 90", "81 92 02 01 91 A1 41", "82 92 02 01 90 92 02 01 90"}) {
    // No cache clear is needed here, because a failed load leaves nothing behind and the next call
    // reads the file again.
    PublishBytes(TrumpMaster::Table(), hex);
    EXPECT_THAT([] { TrumpMaster::Any(); }, failsByName) << hex;
  }
  WriteFileAtomically(MasterLoader::GetPath("TrumpMaster"), Bytes::OfSize(33));
  EXPECT_THAT([] { TrumpMaster::Any(); }, failsByName);

  PublishBytes(TrumpMaster::Table(), "81 92 02 01 93 02 01 0A");
  EXPECT_EQ(TrumpMaster::Get({TrumpSuit::Heart, 1})->ImageId, 10);
}

TEST_F(MasterFiles, JsonRowsWithMistakesAreRefused) {
  MasterTable& table = MasterTable::Named("RewardMaster");
  EXPECT_THROW(table.FromJson(R"([{"Id": 1}, {"Id": 1}])"), SerializationError);
  // An unknown member name is an error in JSON, though extra members in a binary row are let
  // through.
  EXPECT_THROW(table.FromJson(R"([{"Id": 1, "Amuont": 2}])"), SerializationError);
}

TEST_F(MasterFiles, AnOverrideReplacesAUiTextEvenWithNothing) {
  // A null text counts as an override with nothing, so the default does not show.
  Fill<OverrideDefinedGameTextMaster>("Type Text", R"(["ChapterNumber", "#{0}"], ["Prologue", null])");
  EXPECT_EQ(GameText::ChapterNumber.Format(3), "#3");
  EXPECT_EQ(GameText::Prologue.Format(3), "");
  EXPECT_EQ(GameText::Close.ToString(), "閉じる");
}

}  // namespace
}  // namespace Game
