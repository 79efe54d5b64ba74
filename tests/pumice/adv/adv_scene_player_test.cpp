/*
 * Feeds small story files held in memory to the scene player and checks the scenes, messages,
 * resource paths and logged problems that come out. A test adds its files first, then loads one by
 * its name without folder or extension, and reads the result from the player's scene dictionary. A
 * test that provokes warnings or errors has to collect them with TakeProblems, because the base
 * fixture fails on leftovers. The last two tests need no player and check path and text helpers
 * and the setting tables.
 */
#include "pumice/adv/adv_scene_player.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/adv/commands/adv_message_commands.h"
#include "tests/pumice/adv/adv_test.h"

namespace Pumice::ADV {
namespace {

class ADVScenePlayerTest : public ADVTest {
 protected:
  static constexpr char Root[] = "adv/ondemand/scenario/";

  // Await rethrows a failed load, which would lose the player, so tests that look at a player
  // after a failure create it themselves.
  Ref<ADVScenePlayer> Load(const std::string& name) {
    const auto player = New<ADVScenePlayer>(nullptr);
    Await(player->LoadFileAsync(name, true, false, "", std::nullopt));
    return player;
  }
  // Keeps the dictionary's order, so comparisons also fix the order of scenes. An empty name shows
  // as nothing between two commas.
  static std::string Names(const ADVScenePlayer& player) { return Join(",", player.SceneDataDictionary().Keys()); }
  static std::string FirstMessage(const ADVScenePlayer& player, const std::string& scene) {
    const auto commands = player.SceneDataDictionary()[scene]->GetCommandListAll();
    return commands.IsEmpty() ? "" : commands[0].Cast<ADVCommandMessage>()->Message();
  }
};

// A scene needs a brace and a space, so "{NOTSCENE" is skipped like the text outside blocks. The
// name ends at the next blank: two spaces after the brace give an empty name, and what follows is
// already the body.
TEST_F(ADVScenePlayerTest, BlocksBecomeScenesByName) {
  AddFile(std::string(Root) + "ep.txt",
          "前書きは読まない\r\n"
          "{ MAIN\r\n本文\r\n}\n"
          "{NOTSCENE はずれ}\n"
          "{  名前が空}\n"
          "{ Main\n小文字}\n"
          "{ A-2_B\n}\n"
          "{ MAIN\n二つ目}\n");
  const auto player = Load("ep");
  EXPECT_EQ(Names(*player), "MAIN,,Main,A-2_B");
  EXPECT_EQ(FirstMessage(*player, "MAIN"), "本文");
  EXPECT_EQ(FirstMessage(*player, ""), "名前が空");
  EXPECT_EQ(TakeProblems(),
            (std::vector<std::string>{"シーン名のルールが適用されていません、読み込みは行います:ep:Main",
                                      "シーン名が重複しています:ep:MAIN"}));

  // A missing file is only logged; the load itself ends without throwing.
  Load("missing");
  EXPECT_EQ(TakeProblems(),
            std::vector<std::string>{"対象のファイルが見つかりません : adv/ondemand/scenario/missing.txt"});
}

TEST_F(ADVScenePlayerTest, IncludedScenesGiveWayAndReplacingOnesTakeOver) {
  AddFile(std::string(Root) + "chapter1/ep_001.txt",
          "(@replace alt @)\n(@include common, ./local @)\n{ MAIN\n本編}\n{ SHARED\n本編の共通}\n");
  // The include inside an included file is not followed, so NESTED is absent from the names below.
  AddFile(std::string(Root) + "common.txt", "{ SHARED\n共通}\n{ COMMON\n共通だけ}\n(@include nested @)");
  AddFile(std::string(Root) + "chapter1/local.txt", "{ LOCAL\n章}\n");
  AddFile(std::string(Root) + "alt.txt", "{ MAIN\n差し替え}\n{ COMMON\n差し替え共通}\n");
  AddFile(std::string(Root) + "nested.txt", "{ NESTED\n読まれない}\n");
  const auto player = Load("chapter1/ep_001");
  // The story's own scenes come first and included ones follow. A replaced scene keeps its place
  // and changes only its content.
  EXPECT_EQ(Names(*player), "MAIN,SHARED,COMMON,LOCAL");
  EXPECT_EQ(FirstMessage(*player, "MAIN"), "差し替え") << "replacing comes after including, whatever the order";
  EXPECT_EQ(FirstMessage(*player, "SHARED"), "本編の共通");
  EXPECT_EQ(FirstMessage(*player, "COMMON"), "差し替え共通");
  // Only the include that collides with an own scene is reported; replacing MAIN and COMMON is
  // silent. The label "/common" is a name taken from the scenario folder, while "./local" was
  // found beside the story file in chapter1.
  EXPECT_EQ(TakeProblems(), std::vector<std::string>{"シーン名が重複しています:chapter1/ep_001 => /common:SHARED"});
}

TEST_F(ADVScenePlayerTest, ADirectiveThatLeavesTheFolderOrNamesNothingFailsTheLoad) {
  AddFile(std::string(Root) + "a.txt", "(@include one,,two @){ MAIN\nはい}");
  AddFile(std::string(Root) + "one.txt", "{ ONE\n一}");
  AddFile(std::string(Root) + "b.txt", "(@include ../../settings/secret @)");
  const auto player = New<ADVScenePlayer>(nullptr);
  // The empty name between the two commas throws once "one" has been merged, and "two" is never
  // looked for. This failure logs nothing, as the single problem taken at the end shows.
  EXPECT_THROW(Await(player->LoadFileAsync("a", true, false, "", std::nullopt)), FormatError);
  EXPECT_EQ(Names(*player), "MAIN,ONE") << "what came before the gap stays";
  EXPECT_THROW(Await(player->LoadFileAsync("b", true, false, "", std::nullopt)), FormatError);
  EXPECT_EQ(TakeProblems(),
            std::vector<std::string>{"シナリオフォルダの外は読み込めません : b => ../../settings/secret"});
}

TEST_F(ADVScenePlayerTest, AStoryListsEachFileItNeedsOnce) {
  // A table value with a slash is a path of its own and loses its "(3)"; one without is looked up
  // in the bgm folder. A name the table lacks, such as plain_name, serves as the file name itself.
  AddFile("adv/settings/sound_bgm_table.txt", "theme:bgm_story_01\nlive:adv/live_sheet(3)\n");
  AddFile(std::string(Root) + "ep.txt",
          "(@include more @)\n"
          "{ MAIN\n［音BGM：theme］\n［音BGM：theme、時間：2］\n［音BGM：plain_name］\n"
          "台詞＠［テスト：inline］\n}\n");
  AddFile(std::string(Root) + "more.txt", "{ MORE\n［音BGM：live］\n［テスト：block］\n}");
  // The list covers commands inside message text and in included files. The included file's
  // resources come last although its directive stands first, and the theme used twice appears
  // once.
  const auto paths = Await(ADVScenePlayer::GetRequiredResourceListAsync("ep"));
  EXPECT_EQ(Join(",", paths.Items()),
            "plain/adv/ondemand/bgm/bgm_story_01.acb,plain/adv/ondemand/bgm/plain_name.acb,probe/inline.png,"
            "plain/adv/live_sheet.acb,probe/block.png");
}

TEST_F(ADVScenePlayerTest, SkipLastsUntilCancelled) {
  const auto player = New<ADVScenePlayer>(nullptr);
  player->OnFinish();
  const auto skip = player->SkipSceneAsync();
  EXPECT_TRUE(ADVPlayParams::Instance().IsSkipMode);
  // A second call during a skip returns a finished task and logs, leaving the first one running.
  EXPECT_TRUE(player->SkipSceneAsync().IsCompleted());
  EXPECT_EQ(TakeProblems(), std::vector<std::string>{"既にスキップ処理を実行中です"});
  player->CancelSkip();
  // Waiting has to come after CancelSkip, since the skip ends by being cancelled.
  Await(skip);
  EXPECT_FALSE(ADVPlayParams::Instance().IsSkipMode);
  EXPECT_FALSE(player->IsSkipping());
}

TEST_F(ADVScenePlayerTest, PathsAreNormalised) {
  // The last case fixes that "/./" is replaced in one pass without overlap: the second dot shares
  // its slash with the first, so it stays.
  for (const auto& [path, expected] : std::vector<std::pair<std::string, std::string>>{
           {"adv/ondemand/scenario//common.txt", "adv/ondemand/scenario/common.txt"},
           {"adv/ondemand/scenario/chapter1/./local.txt", "adv/ondemand/scenario/chapter1/local.txt"},
           {"a/b/../c", "a/c"},
           {"a/b/c/../../d", "a/d"},
           {"a\\b", "a/b"},
           {"file://x", "file://x"},
           {"a/././b", "a/./b"},
       }) {
    EXPECT_EQ(ADVUtility::NormalizePath(path), expected) << path;
  }
  // Spaces and ideographic spaces are trimmed, but the tab stays.
  EXPECT_EQ(ADVUtility::Trim("\u3000 \ta \u3000"), "\ta");
  EXPECT_EQ(ADVUtility::SplitNewline("a\r\nb\r\n"), (Array<std::string>{"a", "b", ""}));
}

TEST_F(ADVScenePlayerTest, SettingTablesSkipCommentsAndReportBadLines) {
  // Two entries remain: the later "left" overwrites the first, and "左 " keeps its trailing space.
  // The lines starting with ";" and "：" are dropped silently, while "right" has one value too many
  // and is reported.
  AddFile("adv/settings/position_table.txt", "left:1.5:-2\nright:1:2:3\n;note:1:1\n：x:1\n左 :3:4\nleft:5:6\n");
  AddFile("adv/settings/character_id_table.txt", "ミナ：7\n；\n");
  Await(ADVTable::LoadAllAsync());
  EXPECT_EQ(ADVTable::Position.Count(), 2);
  EXPECT_EQ(ADVTable::Position["left"], Vector2(5, 6));
  EXPECT_EQ(ADVTable::Position["左 "], Vector2(3, 4));
  EXPECT_EQ(ADVTable::CharacterId["ミナ"], 7);
  EXPECT_TRUE(ADVTable::BGM.IsEmpty());
  auto problems = TakeProblems();
  // Sorting keeps the check independent of which table reports first.
  std::sort(problems.begin(), problems.end());
  EXPECT_EQ(problems,
            (std::vector<std::string>{"character_id_table を\u3000正常に\u3000解析できませんでした \n ；",
                                      "position_table を\u3000正常に\u3000解析できませんでした \n right:1:2:3"}));

  // A value that is not a number throws instead of being logged, so the count below stays at the
  // two bad lines from before.
  AddFile("adv/settings/face_id_table.txt", "smile:many\n");
  ADVTable::ClearInitializedFlag();
  EXPECT_THROW(Await(ADVTable::LoadAllAsync()), FormatError);
  EXPECT_EQ(TakeProblems().size(), 2u) << "a second load reads every table again";
  // Ids are padded to three digits and longer ones are not cut.
  EXPECT_EQ(ADVFolderPath::GetCharacterIconPath(7), "adv/ondemand/chara_icon/adv_icon_007.png");
  EXPECT_EQ(ADVFolderPath::GetCharacterIconPath(1234), "adv/ondemand/chara_icon/adv_icon_1234.png");
}

}  // namespace
}  // namespace Pumice::ADV
