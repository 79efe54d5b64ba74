#pragma once

#include "game/story/adv_player.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

/// Asks before an episode plays: with or without voices, and, when several were chosen, whether to read them one
/// after another. It shows what each choice downloads and answers the choice; the episode player downloads and plays.
class ReadEpisodeConfirmPopup : public ZVNPopupContentBase {
  COMPONENT(ReadEpisodeConfirmPopup, ZVNPopupContentBase);

 public:
  using Source = Ref<AdvPlayer::EpisodeResourceManager>;
  /// The positions of the three buttons that answer.
  enum class PlayType : int32_t { Cancel = 0, WithoutVoice = 1, WithVoice = 2 };

  /// Ends when the popup has closed, at the first press of a button.
  Task<PlayType> ShowAsync(std::string episodeTitle, bool canContinuouslyPlay, Source single, Source continuous);
  bool IsContinuouslyPlay() const;
  /// The source of the episodes that the answer plays.
  const Source& ChosenSource() const { return IsContinuouslyPlay() ? _continuous : _single; }

  /// What the size field says of a computed source.
  static std::string DownloadSizeText(bool hasVoice, int64_t withoutVoiceSize, int64_t withVoiceSize);

 private:
  Task<> UpdateDownloadSizeAsync(Source source);

  Ref<Text> _text;
  Ref<Toggle> _continuouslyPlay;
  Ref<Text> _downloadSize;

  Source _single;
  Source _continuous;
};

}  // namespace Game
