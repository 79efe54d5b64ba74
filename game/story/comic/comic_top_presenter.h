#pragma once

#include "game/masters/fwd.h"
#include "game/masters/master.h"
#include "game/scaffold/standard_scene_base.h"
#include "game/ui/list/selectable_list.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Game {

/// One comic of the list.
struct ComicCellModel {
  Ref<ComicMaster> comicMaster;
};

/// A comic's thumbnail and number.
class ComicThumbnailCell : public SelectableListItemViewBase<ComicCellModel> {
  COMPONENT(ComicThumbnailCell, SelectableListItemViewBase);

 public:
  static std::string ThumbnailPath(int comicId);
  static TextureTask GetThumbnailAsync(int comicId) { return LoadMasterTexture(ThumbnailPath(comicId)); }
  /// Opens the comic with touches held until it shows.
  static Task<> OpenAsync(ComicCellModel model);

  void UpdateData(const ComicCellModel& model) override;

 private:
  Ref<RawImage> _thumbnailImage;
  Ref<Text> _episodeName;
};

class ComicListView : public SelectableVerticalGridListManager<ComicThumbnailCell, ComicCellModel> {
  COMPONENT(ComicListView, SelectableVerticalGridListManager);
};

/// The comics in term, the newest first.
class ComicTopPresenter : public StandardSceneBase {
  COMPONENT(ComicTopPresenter, StandardSceneBase);

 public:
  static Array<ComicCellModel> ListedComics();

  Task<> InitializeAsync() override;

 private:
  Ref<ComicListView> _thumbnailListView;
};

/// One comic, at its own size.
class ComicViewPopup : public ZVNPopupContentBase {
  COMPONENT(ComicViewPopup, ZVNPopupContentBase);

 public:
  static std::string ComicPath(int comicId);
  static TextureTask GetComicContentAsync(int comicId) { return LoadMasterTexture(ComicPath(comicId)); }
  static std::string TitleOf(const ComicMaster& comic);

  Task<> ShowAsync(ComicCellModel model);

 private:
  Ref<RawImage> _comicImage;
};

}  // namespace Game
