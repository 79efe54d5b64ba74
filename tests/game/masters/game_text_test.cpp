/*
 * Checks that UI texts come from an override table first and from built-in defaults otherwise,
 * that the defaults format and can be drawn, and that typed input is cleaned. LoadJson puts
 * overrides into a shared table, so the first test clears them again before it reads a default
 * text.
 */
#include <gtest/gtest.h>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/input_validate.h"
#include "game/masters/text/override_defined_game_text_master.h"

namespace Game {
namespace {

TEST(DefinedGameTextType, AnOverrideShowsAtOnceEvenWhenEmpty) {
  const DefinedGameTextType& key = GameText::DeepLinkConfirm;
  EXPECT_EQ(key.Format("ホーム", "ガチャ"), "ホームのガチャに行きますか？");
  EXPECT_THROW(key.Format("ホーム"), FormatError);
  EXPECT_EQ(DefinedGameTextType::GetText("NoSuchKey"), std::nullopt);

  OverrideDefinedGameTextMaster::Table().LoadJson(
      R"([{"Type": "DeepLinkConfirm", "Text": "{1}へ"}, {"Type": "Close", "Text": ""}])");
  // The override uses only {1}, so the second argument appears and the first is dropped without an
  // error.
  EXPECT_EQ(key.Format("ホーム", "ガチャ"), "ガチャへ");
  EXPECT_EQ(GameText::Close.ToString(), "");

  OverrideDefinedGameTextMaster::ClearCache();
  EXPECT_EQ(GameText::Close.ToString(), "閉じる");
}

TEST(DefinedGameTextType, EveryDefaultFormatsAndCanBeDrawn) {
  const std::pair<const char*, const char*> defaults[] = {
#define GAME_TEXT(key, text) {#key, text},
#include "game/masters/text/default_game_texts.inc"
#undef GAME_TEXT
  };
  for (const auto& [key, text] : defaults) {
    // 123 passes for a number, a size and a colour alike.
    const std::string shown = RichText::Parse(Format(text, 123, 123, 123, 123, 123, 123, 123), 32).PlainText();
    EXPECT_EQ(shown.find('<'), std::string::npos) << key << ": " << shown;
    EXPECT_TRUE(Font::HasCharacters(shown)) << key;
  }
}

TEST(InputValidate, DropsEmojiAndOptionallyLineBreaks) {
  // The emoji goes but ♪ stays; the line break goes too unless the second argument is true.
  EXPECT_EQ(InputValidate::Cleanup("あ🎵\r\nい♪"), "あい♪");
  EXPECT_EQ(InputValidate::Cleanup("あ🎵\r\nい", true), "あ\r\nい");
}

}  // namespace
}  // namespace Game
