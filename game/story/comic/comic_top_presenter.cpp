/*
 * Shows the comics in term as a grid of thumbnails and opens the selected one in a popup. The
 * scene fills the grid once during set-up, and a selection hands its model to the cell's static
 * open method, which creates the popup, logs the comic's id and passes the model on. Thumbnail and
 * full picture load from separate paths built on the same id.
 */
#include "game/story/comic/comic_top_presenter.h"

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/text/text.h"
#include "game/app/action_log.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/story.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/story/comic_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/story_texts.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/popup_creator.h"
#include "shared/services/system_service.h"

namespace Game {

REGISTER(ComicThumbnailCell, _thumbnailImage, _episodeName);
REGISTER(ComicListView);
REGISTER(ComicTopPresenter, _thumbnailListView);
REGISTER(ComicViewPopup, _comicImage);

namespace {

const Route route = Route::ToScene<ComicTopPresenter>(Routes::ComicTop);

}  // namespace

std::string ComicThumbnailCell::ThumbnailPath(int comicId) {
  // The id is padded to seven digits, so comic 42 gives thumbnail_0000042.jpg.
  return Format("ondemand/Comic/Thumbnail/thumbnail_{0:0000000}.jpg", comicId);
}

void ComicThumbnailCell::UpdateData(const ComicCellModel& model) {
  _episodeName->SetText(model.comicMaster->EpisodeNumber);
  BindAsync(GetThumbnailAsync(model.comicMaster->Id), _thumbnailImage).Forget();
}

Task<> ComicThumbnailCell::OpenAsync(ComicCellModel model) {
  // The guard is a named local so that it lasts until the coroutine ends, even by an exception; a
  // discarded temporary would be gone before the popup is created.
  const auto block = InputBlockController::BlockWhileHeld();
  const auto popup = co_await PopupCreator::CreateAsync<ComicViewPopup>();
  ActionLog::SendAsync(ActionLogType::ComicAction, model.comicMaster->Id).Forget();
  co_await popup->ShowAsync(model);
}

Array<ComicCellModel> ComicTopPresenter::ListedComics() {
  auto comics = ComicMaster::Where([](const auto& comic) { return comic->IsValidTerm(); })
                    .Select([](const Ref<ComicMaster>& comic) { return ComicCellModel{comic}; });
  // The filter keeps the table's order, so the reversal puts its last rows on top.
  comics.Reverse();
  return comics;
}

Task<> ComicTopPresenter::InitializeAsync() {
  SetTitle(GameText::Comic, GameText::ComicSelect);
  _thumbnailListView->Initialize();
  AddSE(_thumbnailListView->OnSelected()).Subscribe(this, [](const ComicCellModel& model) {
    return ComicThumbnailCell::OpenAsync(model);
  });
  _thumbnailListView->SetList(ListedComics(), 0);
  ActionLog::SendAsync(ActionLogType::ComicAction, 0).Forget();
  return {};
}

std::string ComicViewPopup::ComicPath(int comicId) {
  return Format("ondemand/Comic/Content/comic_{0:0000000}.jpg", comicId);
}

std::string ComicViewPopup::TitleOf(const ComicMaster& comic) {
  return std::string(comic.EpisodeNumber) + " " + std::string(comic.Title);
}

Task<> ComicViewPopup::ShowAsync(ComicCellModel model) {
  SetTitle(TitleOf(*model.comicMaster));
  // Awaited, unlike the cell's thumbnail, because the next step takes the picture's size from the
  // loaded texture. Without a texture the image keeps the size it had.
  co_await BindAsync(GetComicContentAsync(model.comicMaster->Id), _comicImage);
  if (const auto texture = _comicImage->GetTexture()) _comicImage->GetRectTransform()->SetSize(texture->Size());
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

}  // namespace Game
