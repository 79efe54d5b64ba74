/*
 * Streams comments over a story's film: after each random pause, a loop takes a view from a ring,
 * fills it with an icon and a line of text, and shows it at a random height. Start builds the ring
 * and has to run before the first ShowAsync, which launches the loop. Icons and lines come from
 * two separate pickers, so their pairings vary.
 */
#include "game/story/adv_live_danmaku.h"

#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/text.h"
#include "pumice/adv/adv_asset_loader.h"
#include "pumice/adv/adv_folder_path.h"

namespace Game {

using namespace Pumice::ADV;

namespace {

constexpr int CommentViewCount = 15;

}  // namespace

void ADVLiveDanmakuCommentView::Render(const Ref<Sprite>& icon, const std::string& comment,
                                       const ADVLiveDanmakuFontSetting& fontSetting) {
  _icon->SetSprite(icon);
  _icon->SetActive(static_cast<bool>(icon));
  InitializeCommentText(fontSetting);
  _commentText->SetText(comment);
}

void ADVLiveDanmakuCommentView::InitializeCommentText(const ADVLiveDanmakuFontSetting& fontSetting) {
  _commentText->SetFontSize(static_cast<float>(fontSetting.Size));
  _commentText->SetColor(fontSetting.Color);
}

void ADVLiveDanmakuEffectController::Start() {
  _commentViewBuffer = RingBuffer<ADVLiveDanmakuCommentView>(_commentViewBase, CommentViewCount, _commentContainer);
}

Task<> ADVLiveDanmakuEffectController::ShowAsync(float fadeTime) {
  co_await ADVEffectController::ShowAsync(fadeTime);
  // One stream of comments for the film, however often it is shown; it rests while the film is hidden.
  if (!std::exchange(_isLooping, true)) CommentLoopAsync().Forget();
}

Task<> ADVLiveDanmakuEffectController::CommentLoopAsync() {
  // Windows line ends are unified first; otherwise each line split off would keep a trailing
  // carriage return.
  Picker<std::string> comments(Split(Replace(_commentText, "\r\n", "\n"), '\n'));
  Array<Ref<Sprite>> icons;
  for (const int character : _iconCharacters) {
    if (const auto icon = co_await ADVAssetLoader::LoadAsync<Sprite>(ADVFolderPath::GetCharacterIconPath(character))) {
      icons.Add(icon);
    }
  }
  // Picker::Get reads the front of its queue, so an empty list would break it. A lone null stands
  // in when no icon has loaded, and Render then hides the icon.
  Picker<Ref<Sprite>> iconPicker(icons.IsEmpty() ? Array<Ref<Sprite>>{nullptr} : icons);
  const ADVLiveDanmakuFontSetting font{_fontSize, _fontColor};
  const float height = _commentContainer->Height();
  for (;;) {
    const float pause = Random::Range(_minCommentTime, _maxCommentTime);
    // Cuts the pause to whole milliseconds: 0.7316 seconds becomes 731, then 0.731.
    co_await Delay(static_cast<float>(static_cast<int>(pause * 1000)) / 1000);
    // Checked after the wait, so a hidden film keeps waiting without spinning and uses up no
    // comments.
    if (!IsActiveInHierarchy()) continue;
    const auto view = _commentViewBuffer.Get();
    view->Render(iconPicker.Get(), comments.Get(), font);
    RectTransform* rect = view->GetRectTransform();
    // Keeps x and spreads y around the anchor: a height of 1000 gives -350 to 350.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, Random::Range(-0.35f, 0.35f) * height});
    view->GetGameObject()->SetAsLastSibling();
    view->SetActive(true);
  }
}

REGISTER(ADVLiveDanmakuCommentView, _icon, _commentObject, _commentText);
REGISTER(ADVLiveDanmakuEffectController, _commentViewBase, _commentContainer, _commentText, _iconCharacters, _fontSize,
         _fontColor, _minCommentTime, _maxCommentTime);

}  // namespace Game
