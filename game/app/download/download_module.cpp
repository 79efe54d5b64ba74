/*
 * Downloads a set of files with several workers that draw on one queue, and shows their joint
 * progress. `DownloadAsync` waits for enough free storage, starts the workers and, if asked, runs
 * the display beside them. The workers write their counts into the shared `Batch`, from which the
 * display reads a new figure each frame. The display only watches whether they have completed; a
 * worker's error comes out where `DownloadAsync` awaits them.
 */
#include "game/app/download/download_module.h"

#include "engine/render/canvas.h"
#include "game/app/extensions/number_extensions.h"
#include "game/app/network/return_to_title.h"
#include "game/masters/text/defined_game_text_type.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "pumice/storage.h"

namespace Game {
namespace {

// Measures the free space again after each retry, since the player may have cleared some
// meanwhile. With 500 MB needed and 420 MB free, the message names the 80 MB that are lacking.
Task<> EnsureRoomAsync(int64_t needed) {
  while (true) {
    const int64_t lacking = needed - Storage::GetFreeBytes(Folders::PersistentData());
    if (lacking <= 0) co_return;
    co_await ContinueOrReturnToTitleAsync(
        GameText::Error, GameText::StorageNoAvailableSpaceError.Format(ToValueMB(lacking)), GameText::Retry);
  }
}

}  // namespace

/// The files of one download, which its workers take in order.
struct DownloadModule::Batch : RefCounted {
  Batch(Array<DownloadFile> files, int workerCount)
      : Files(std::move(files)), PartialSizes(Array<int64_t>::Repeat(0, workerCount)) {}

  // Counts finished files in full and those under way by their part: of 100 bytes, 40 stored and
  // two workers at 10 and 5 give 0.55. A total of 0 counts as complete, which also avoids dividing
  // by it.
  float Progress() const {
    int64_t fetched = CurrentSize;
    for (const int64_t partial : PartialSizes) fetched += partial;
    return Size > 0 ? static_cast<float>(static_cast<double>(fetched) / static_cast<double>(Size)) : 1;
  }

  Task<> WorkAsync(int worker, CancellationToken token) {
    // Whichever worker ends first, by an empty queue or by a failure, leaves nothing more for the others.
    const Disposable ended([this] { NextIndex = Files.Count(); });
    while (NextIndex < Files.Count()) {
      // No wait lies between the test and this step, so workers on one thread cannot take the same
      // file twice.
      const DownloadFile file = Files[NextIndex++];
      const auto onProgress = [self = Ref(this), worker, size = file.Size](float share) {
        self->PartialSizes[worker] = static_cast<int64_t>(static_cast<double>(size) * share);
      };
      if (!co_await Revisions->DownloadAsync(file.Path, onProgress)) throw IoError("The server has no " + file.Path);
      // Moves the file from the partial count to the finished one. Without the reset it would
      // count twice until the worker's next progress report.
      PartialSizes[worker] = 0;
      CurrentSize += file.Size;
      token.ThrowIfCancellationRequested();
    }
  }

  // The batch keeps to the manager that was current when it was made, even if another becomes the
  // `Instance` meanwhile.
  const Ref<RevisionManager> Revisions = RevisionManager::Instance;
  const Array<DownloadFile> Files;
  // Has to be declared after `Files`, from which it is computed; the constructor's argument has
  // been moved from by then.
  const int64_t Size = TotalSize(Files);
  int NextIndex = 0;
  int64_t CurrentSize = 0;
  Array<int64_t> PartialSizes;
};

REGISTER(DownloadModule, _text, _gaugeBits);

int64_t TotalSize(const Array<DownloadFile>& files) {
  int64_t total = 0;
  for (const DownloadFile& file : files) total += file.Size;
  return total;
}

Task<> DownloadModule::DownloadAsync(Array<DownloadFile> targetFiles, int workerCount, bool showUI,
                                     CancellationToken token) {
  // With nothing to fetch, neither the storage check nor the display runs, and `OnShowProgress`
  // stays silent.
  if (targetFiles.IsEmpty()) co_return;
  const auto batch = New<Batch>(std::move(targetFiles), workerCount);
  co_await EnsureRoomAsync(batch->Size);

  const Task<> workers =
      WhenAll(Range(0, workerCount).Select([&](int worker) { return batch->WorkAsync(worker, token); }));
  if (showUI) co_await ShowProgressAsync(batch, workers, token);
  token.ThrowIfCancellationRequested();
  co_await workers;
}

namespace {

Subject<>& ShownProgress() {
  static auto& shown = *new Subject<>;
  return shown;
}

}  // namespace

Observable<> DownloadModule::OnShowProgress() { return ShownProgress(); }

Task<> DownloadModule::ShowProgressAsync(Ref<Batch> batch, Task<> workers, CancellationToken token) {
  // Keeps input blocked while the display is up; `Render` also reads the block to choose its
  // layer.
  const auto block = InputBlockController::BlockWhileHeld();
  const auto module = co_await SceneManager::LoadModuleAsync<DownloadModule>(nullptr, /*autoUnload=*/false);
  ShownProgress().OnNext();
  while (true) {
    // Drawn before the test, so the last state is shown too, such as 100% when the workers have
    // just finished.
    module->Render(batch->Progress());
    if (workers.IsCompleted() || token.IsCancellationRequested()) break;
    co_await NextFrame();
  }
  co_await SceneManager::UnloadModuleAsync(module);
}

void DownloadModule::Render(float progress) {
  // It covers the popup that a download may have started from, but not a dialogue, for which the block is lifted.
  const int popupOrder = Resources::Constant<int>("popupOrder");
  // With a `popupOrder` of 100 this gives 101 while input is blocked, and 99 while a dialogue has
  // lifted the block.
  GetComponent<Canvas>()->SetSortingOrder(popupOrder + (InputBlockController::IsBlocking() ? 1 : -1));

  _text->SetText(Format("{0:0}<size=48>%", progress * 100));
  // Rounds down: of 10 bits, a progress of 0.57 lights 5, and the last lights only at 1. Lit bits
  // are not switched off here, even if the progress falls.
  const int filled = static_cast<int>(progress * static_cast<float>(_gaugeBits.Count()));
  for (const auto& bit : _gaugeBits.Take(filled)) bit->SetFillAmount(1);
}

}  // namespace Game
