#pragma once

#include "game/app/modules/fade_module_base.h"
#include "pumice/asset_management/revision_manager.h"

namespace Game {

int64_t TotalSize(const Array<DownloadFile>& files);

/// Fetches data files, and is the full-screen display of their progress.
class DownloadModule : public FadeModuleBase {
  COMPONENT(DownloadModule, FadeModuleBase);

 public:
  static constexpr int WorkerCount = 8;

  /// Ends when every file is stored; first, though, the player has to make room for them. Fails for a file that the
  /// server does not list. After a cancellation each worker still finishes the file that it has begun.
  static Task<> DownloadAsync(Array<DownloadFile> targetFiles, int workerCount, bool showUI,
                              CancellationToken token = {});
  /// Each time the display of progress covers the screen.
  static Observable<> OnShowProgress();

 private:
  struct Batch;

  static Task<> ShowProgressAsync(Ref<Batch> batch, Task<> workers, CancellationToken token);
  void Render(float progress);

  Ref<Text> _text;
  Array<Ref<Image>> _gaugeBits;
};

}  // namespace Game
