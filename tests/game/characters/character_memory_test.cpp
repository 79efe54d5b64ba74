/*
 * Checks which memories a character's album lists and which voice cue each line plays. The fixture
 * fills small master tables and a player record, and Aki() builds the CharacterMemories under test
 * from them. The tests then read the entries for episodes, menu chats and live lines, and ask each
 * line's CueNameGetter for a name, handing it a made-up cue sheet where the name depends on one.
 */
#include "engine/serialization/json.h"
#include "game/app/player_episodes.h"
#include "game/app/player_updates.h"
#include "game/characters/character_memory_presenter.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/live2d_ui_chat_master.h"
#include "game/masters/live/live_cutin_master.h"
#include "game/masters/map/map_master.h"
#include "game/masters/story/episode_master.h"
#include "shared/services/user_response.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

/// Aki (11) with Cho (13) and Dai (14). Aki has read the first of her two map episodes.
class CharacterMemoriesTest : public MasterTest {
 protected:
  // The rows are chosen so that each filter has something to reject: an unread episode, an episode
  // and a chat of other characters, and a live result without a story. A chat whose term is over
  // is there to be kept.
  CharacterMemoriesTest() {
    Fill<UnitMaster>("Id Name", R"([1, "Dawn"])");
    Fill<CharacterMaster>("Id FullName Unit IdHistories", R"([11, "Aki", 1, [11]], [13, "Cho", 1, [13]],
        [14, "Dai", 1, [14]])");
    Fill<EpisodeMaster>("Category Id Title", R"(["Map", 1, "Read"], ["Map", 2, "Unread"], ["LiveResult", 1, "After"],
        ["LiveResult", 2, "Others'"])");
    Fill<MapEventMaster>("Id Characters", "[1, [13, 11]], [2, [11]]");
    // The third has no story among the episodes.
    Fill<LiveResultEpisodeMaster>("Id Characters", "[1, [13, 11]], [2, [13, 14]], [3, [11]]");
    Fill<Live2DUIChatMaster>("Id Character Message Motion EndDate", R"([1, 11, "Over", "wave", "2020-01-01"],
        [2, 13, "Not hers", "nod", "2099-01-01"], [3, 11, "Hello", "smile", "2099-01-01"])");
    // An exchange of the first and third turns, her lines alone in turns 2 and 1, and another's.
    Fill<LiveCutinMaster>("Id CharacterId1 Text1 Motion1 CharacterId2 Text2 Motion2 CharacterId3 Text3 Motion3", R"(
        [1, 11, "Ours", "m1", 0, null, null, 13, "Yours", "m3"],
        [2, 0, null, null, 11, "Second a", "s2", 0, null, null],
        [3, 13, "Cho's", "c1", 0, null, null, 0, null, null],
        [4, 0, null, null, 11, "Second b", "s2", 0, null, null],
        [5, 11, "First", "f1", 0, null, null, 0, null, null],
        [6, 0, null, null, 11, "Second c", "s2", 0, null, null])");
    // Status 2 on map episode 1 is what lists it as read. Map episode 2 has no entry, and neither
    // has any live result, so "After" can only be listed because reading is not asked of it.
    Player::SetData(JsonSerializer::Deserialize<Ref<UserResponse>>(
        R"({"Profile": {"Level": {"Value": 1}}, "Inventory": {}, "Episodes": [{"Category": "Map", "Id": 1, "Status": 2}]})"));
  }
  // The player record is static state that would outlive the test. This body runs before the base
  // class's destructor.
  ~CharacterMemoriesTest() override { Player::SetData(nullptr); }

  static Array<std::string> Texts(const CharacterMemories::Entries& entries) {
    return entries.Select([](const auto& entry) { return entry->Text; });
  }
  static Array<int> Faces(const CharacterMemoryListData& entry) {
    return entry.Characters.Select([](const auto& character) { return character->Id; });
  }
  // Makes a cue sheet whose ids count up from 0 in the order of the names, so a test sets a cue's
  // position by where it writes the name.
  static std::vector<CueInfo> Sheet(const std::vector<std::string>& names) {
    std::vector<CueInfo> cues;
    for (int id = 0; const auto& name : names) cues.push_back({.Id = id++, .Name = name});
    return cues;
  }

  static CharacterMemories Aki() { return CharacterMemories(CharacterMaster::Get(11)); }
};

// Episodes are picked by the characters in their event rows, not by their titles: live result 2
// has only 13 and 14 and so drops out for 11.
TEST_F(CharacterMemoriesTest, EpisodesAndMenuLinesAreHersAlone) {
  EXPECT_EQ(Texts(Aki().MapEpisodes()), Array<std::string>{"Read"}) << "only a read map episode";
  const auto afterLives = Aki().LiveResultEpisodes();
  EXPECT_EQ(Texts(afterLives), Array<std::string>{"After"}) << "read or not, and only with a story";
  // Asked after the listing on purpose, because looking up episode 3 there must not leave a record
  // behind for it.
  EXPECT_FALSE(Player::Episodes().Find(EpisodeCategory::LiveResult, 3)) << "nothing kept of a story that is not there";
  // The faces keep the order of the event row, 13 before 11, although the album is 11's.
  EXPECT_EQ(Faces(*afterLives[0]), (Array{13, 11}));
  ASSERT_TRUE(afterLives[0]->Episode);
  EXPECT_EQ(afterLives[0]->Episode->Category, EpisodeCategory::LiveResult);

  // Menu lines have no term to keep.
  const auto chats = Aki().UIChats();
  EXPECT_EQ(Texts(chats), (Array<std::string>{"Over", "Hello"}));
  EXPECT_EQ(chats[1]->VoiceFilePath, "voice/ondemand/live2d/live2d_011");
  ASSERT_EQ(chats[1]->Lines.Count(), 1);
  EXPECT_EQ(chats[1]->Lines[0].Motion, "smile");
  // The getter gets an empty sheet and still gives a name, as this one is made from ids alone:
  // chat 3 in six digits, then character 11 in three.
  EXPECT_EQ(chats[1]->Lines[0].CueNameGetter({}), "vo_uichat_000003_011");
}

TEST_F(CharacterMemoriesTest, LiveLinesFindTheirCuesByTurn) {
  // Row 3 belongs to 13 alone and is left out. Row 1 has two speakers and so counts as an
  // exchange, while rows 2, 4, 5 and 6 have only her.
  const auto entries = Aki().CreateLiveCutinData();
  // The exchange first, then her lines alone: turn 2's, which comes first in the table, before turn 1's.
  EXPECT_EQ(Texts(entries), (Array<std::string>{"Ours", "Second a", "Second b", "Second c", "First"}));

  const CharacterMemoryListData& exchange = *entries[0];
  EXPECT_EQ(exchange.VoiceFilePath, "voice/ondemand/live/live_chat_00000001");
  EXPECT_EQ(Faces(exchange), (Array{11, 13}));
  const auto chat = Sheet({"turn_a", "turn_b", "turn_c"});
  ASSERT_EQ(exchange.Lines.Count(), 2);
  // An exchange takes its cue by turn position in the sheet. Counting only the lines spoken would
  // give the second line "turn_b" instead of "turn_c".
  EXPECT_EQ(exchange.Lines[0].CueNameGetter(chat), "turn_a");
  EXPECT_EQ(exchange.Lines[1].CueNameGetter(chat), "turn_c") << "the third turn's cue, with none in the second";
  EXPECT_EQ(exchange.Lines[1].Motion, "m3");

  // Her own sheet holds every line alone, each turn's in the order of the rows.
  const auto general = Sheet({"start", "line_2_2", "line_1_5", "line_2_4", "full_combo", "line_2_6"});
  // Entry 3 is row 6, the third of her turn 2 lines, so it must find the third turn 2 cue. The
  // turn 1 cue and the two unrelated names in between must not shift it.
  EXPECT_EQ(entries[3]->VoiceFilePath, "voice/ondemand/live/live_general_011");
  EXPECT_EQ(entries[3]->Lines[0].CueNameGetter(general), "line_2_6");
  EXPECT_EQ(entries[4]->Lines[0].CueNameGetter(general), "line_1_5");
  EXPECT_EQ(entries[4]->Lines[0].Motion, "f1");
}

TEST_F(CharacterMemoriesTest, ACharacterWithSeveralLinesIsStoodOnce) {
  const auto aki = CharacterMaster::Get(11);
  const auto cho = CharacterMaster::Get(13);
  // Three lines by two characters: the second line of 11 adds no face, but all three lines remain.
  const auto entry = CharacterMemories::CreateLive2dData("Talk", "voice", {{aki, "a", {}}, {cho, "b", {}}, {aki, "c", {}}});
  EXPECT_EQ(Faces(*entry), (Array{11, 13}));
  EXPECT_EQ(entry->Lines.Count(), 3);
}

}  // namespace
}  // namespace Game
