/*
 * Loads a chart's lesson rows together with their pictures, then hands them out one at a time as
 * the song advances. InitializeAsync fills the queue and must finish before UpdateView can show
 * anything. UpdateView looks at the front entry alone, so the rows need to come in ascending
 * measure order.
 */
#include "game/live/show/live_lesson_manager.h"

#include "game/app/texture_cache.h"
#include "game/live/show/glyph_warm_up.h"
#include "game/masters/music/chart_master.h"

namespace Game {

namespace {

Task<Ref<Texture>> LoadPictureAsync(std::string path) {
  if (path.empty()) co_return nullptr;
  co_return co_await TextureCache::Instance().GetOrLoadAsync("ondemand/Tutorial/" + path);
}

}  // namespace

REGISTER(LiveLessonManager, _text, _images);

Task<> LiveLessonManager::InitializeAsync(int chartId) {
  const auto rows = ChartLessonMaster::Where([chartId](const auto& row) { return row->ChartId == chartId; });
  // Rows load side by side, and so do the pictures within each row, so everything is in memory
  // before the first hint is due.
  _dataQueue = co_await WhenAll(rows.Select(&LoadAsync));
  for (const auto& row : rows) WarmUpGlyphs(_text, row->Text);
}

Task<LiveLessonManager::Hint> LiveLessonManager::LoadAsync(Ref<ChartLessonMaster> row) {
  co_return Hint{
      row, co_await WhenAll(row->ImagePaths.Select([](const NullableString& path) { return LoadPictureAsync(path); }))};
}

void LiveLessonManager::UpdateView(int measureIndex) {
  // A call shows one hint at most. If two are due, the second waits for the next call.
  if (_dataQueue.Count() == 0 || measureIndex < _dataQueue.First().Row->MeasureIndex) return;
  // A copy, because the entry leaves the queue on the next line while its text and pictures are
  // still needed.
  const Hint hint = _dataQueue.First();
  _dataQueue.RemoveAt(0);

  _text->SetText(hint.Row->Text);
  // A hint may have fewer pictures than there are slots. With two pictures and three slots, the
  // third slot gets null and is hidden, so nothing remains of the previous hint.
  for (int slot = 0; slot < _images.Count(); ++slot) {
    const Ref<Texture> picture = slot < hint.Pictures.Count() ? hint.Pictures[slot] : nullptr;
    _images[slot]->SetActive(picture != nullptr);
    _images[slot]->SetTexture(picture);
    if (picture) _images[slot]->SetNativeSize();
  }
  // Switching it on afresh replays its entrance.
  SetActive(false);
  // A hint with an empty text leaves the whole object off, pictures included, which is how a row
  // can end the hint before it.
  SetActive(!hint.Row->Text.empty());
}

}  // namespace Game
