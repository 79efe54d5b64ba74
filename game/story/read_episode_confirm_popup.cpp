/*
 * Asks how an episode should be played and shows the download size for the current choice. The
 * toggle picks between the single and the continuous source, and each change recomputes or rereads
 * the size of the source picked. The first button pressed becomes the answer, which is returned
 * once the popup has hidden.
 */
#include "game/story/read_episode_confirm_popup.h"

#include "game/app/extensions/number_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/story_texts.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/elements.h"

namespace Game {

REGISTER(ReadEpisodeConfirmPopup, _text, _continuouslyPlay, _downloadSize);

namespace {

std::string SizeText(int64_t bytes) {
  return bytes <= 0 ? GameText::WithoutDownloading.ToString() : GameText::DownloadSize.Format(ToMB(bytes));
}

}  // namespace

std::string ReadEpisodeConfirmPopup::DownloadSizeText(bool hasVoice, int64_t withoutVoiceSize, int64_t withVoiceSize) {
  // With voices, sizes of 0 and 5 MB give the no-download text first and the 5 MB text second.
  return hasVoice ? GameText::WithVoiceSize.Format(SizeText(withoutVoiceSize), SizeText(withVoiceSize))
                  : GameText::WithoutVoiceSize.Format(SizeText(withoutVoiceSize));
}

Task<ReadEpisodeConfirmPopup::PlayType> ReadEpisodeConfirmPopup::ShowAsync(std::string episodeTitle,
                                                                           bool canContinuouslyPlay, Source single,
                                                                           Source continuous) {
  _single = std::move(single);
  _continuous = std::move(continuous);
  SetTitle(GameText::ReadEpisode);
  _text->SetText(GameText::ReadEpisodeConfirm.Format(episodeTitle));

  // The single source decides which buttons exist, so it must not be null; the continuous one may
  // be.
  const bool hasVoice = _single->HasVoice();
  const auto cancel = co_await AddCancelButtonAsync();
  const auto withoutVoice =
      co_await AddCloseButtonAsync(hasVoice ? GameText::WithoutVoice : GameText::Playback, true);
  const auto withVoice = hasVoice ? co_await AddCloseButtonAsync(GameText::WithVoice, true) : withoutVoice;

  _continuouslyPlay->SetActive(canContinuouslyPlay && _continuous);
  // Switched off without notifying, so that no change event is raised for a toggle the player
  // cannot see.
  if (!canContinuouslyPlay || !_continuous) _continuouslyPlay->SetIsOnWithoutNotify(false);
  _continuouslyPlay->OnValueChanged().Subscribe(this, [this](bool isOn) {
    SoundPlayer::Play(isOn ? OutgameSE::OK : OutgameSE::Cancel);
    UpdateDownloadSizeAsync(isOn ? _continuous : _single).Forget();
  });

  // A lone play button stands at both voice positions; the earlier one answers.
  const auto answer =
      WhenAny(cancel->OnClick().FirstAsync(), withoutVoice->OnClick().FirstAsync(), withVoice->OnClick().FirstAsync());
  co_await Base::ShowAsync();
  UpdateDownloadSizeAsync(ChosenSource()).Forget();
  // WhenAny gives the position of the finished task, so the order above must match PlayType.
  // Without voices the lone button holds positions 1 and 2, and 1 wins, which is WithoutVoice.
  const auto playType = static_cast<PlayType>(co_await answer);
  co_await WaitHideAsync();
  co_return playType;
}

bool ReadEpisodeConfirmPopup::IsContinuouslyPlay() const {
  return _continuouslyPlay && _continuouslyPlay->IsActiveSelf() && _continuouslyPlay->IsOn() && _continuous;
}

Task<> ReadEpisodeConfirmPopup::UpdateDownloadSizeAsync(Source source) {
  // A source that is already computed skips the wait, so toggling back to it shows its size at
  // once.
  if (!source->IsDownloadFilesSet()) {
    _downloadSize->SetText(GameText::Calculating);
    // Held until this block is left, even by an exception. Blocked input keeps the toggle from
    // starting a second calculation whose text this one could overwrite.
    const auto block = InputBlockController::BlockWhileHeld();
    co_await source->CalculateAsync();
  }
  _downloadSize->SetText(DownloadSizeText(source->HasVoice(), source->WithoutVoiceSize(), source->WithVoiceSize()));
}

}  // namespace Game
