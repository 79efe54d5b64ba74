/*
 * Tests the text that tells the player how much each choice, with or without voices, would
 * download.
 */
#include <gtest/gtest.h>

#include "game/story/read_episode_confirm_popup.h"

namespace Game {
namespace {

TEST(ReadEpisodeConfirm, SizesSayWhatEachChoiceDownloads) {
  struct Case {
    bool hasVoice;
    int64_t withoutVoice, withVoice;
    const char* text;
  };
  // An MB is 1024 * 1024 bytes, so 5 MB and 512 KB read as 5.50MB. A size of 0 reads as no
  // download, and an episode without voices gets a single size and a note.
  const Case cases[] = {
      {true, 3 * 1024 * 1024, 5 * 1024 * 1024 + 512 * 1024, "ボイスなし：およそ 3.00MB\nボイスあり：およそ 5.50MB"},
      {true, 0, 2 * 1024 * 1024, "ボイスなし：ダウンロードなし\nボイスあり：およそ 2.00MB"},
      {true, 0, 0, "ボイスなし：ダウンロードなし\nボイスあり：ダウンロードなし"},
      {false, 1024 * 1024, 1024 * 1024, "およそ 1.00MB\n<color=#D9FD70>※ボイスはありません"},
      {false, -1, 0, "ダウンロードなし\n<color=#D9FD70>※ボイスはありません"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadEpisodeConfirmPopup::DownloadSizeText(c.hasVoice, c.withoutVoice, c.withVoice), c.text);
  }
}

}  // namespace
}  // namespace Game
