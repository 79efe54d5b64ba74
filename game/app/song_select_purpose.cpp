/*
 * Supplies the free live's defaults: the screen is told to keep its own picker, and a chosen chart
 * resets the saved recommendation.
 */
#include "game/app/song_select_purpose.h"

#include "game/app/save_data/music_select_save_data.h"

namespace Game {

Task<bool> SongSelectPurpose::InitializePickerAsync(Ref<MusicSelectModule>, Ref<MusicDetailWindowView>,
                                                    Ref<TitleHeaderModule>) const {
  co_return false;
}

void SongSelectPurpose::ForgetRecommendation() const { MusicSelectSaveData::Load()->ResetAndSaveRecommend(); }

}  // namespace Game
