#include "game/live/show/live_music_info_animation.h"

#include "engine/text/rich_text.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/live/live_start_info.h"

namespace Game {

namespace {

/// In UTF-8, lead bytes from 0xC4 on begin the characters beyond Latin-1.
bool IsLatin(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0xC4; });
}

/// The first character keeps the text's own colour and the rest is white.
std::string AccentInitial(std::string_view title) {
  size_t length = std::min<size_t>(1, title.size());
  while (length < title.size() && (title[length] & 0xC0) == 0x80) ++length;
  return RichText::Escape(title.substr(0, length)) + "<color=white>" + RichText::Escape(title.substr(length));
}

}  // namespace

REGISTER(LiveMusicInfoAnimation, _musicNames, _author, _passiveText, _animation);

Task<> LiveMusicInfoAnimation::PlayAsync(Ref<LiveStartInfo> startInfo, std::string passiveText) {
  const auto [title, credits] = startInfo->GetMusicInfo();
  const auto name = _musicNames[IsLatin(title) ? 1 : 0];
  name->SetText(AccentInitial(title));
  name->SetActive(true);
  _author->SetText(credits);
  _passiveText->SetText(passiveText);
  SetActiveFromParent(_passiveText, !passiveText.empty());

  _animation->SetActive(true);
  co_await _animation->PlayAsync();
  DestroyObject();
}

}  // namespace Game
