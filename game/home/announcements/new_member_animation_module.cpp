/*
 * Gathers the gachas not yet announced with their cards, downloads their files and then plays them
 * grouped by intro. Initialization fills the list that the playing walks through, so it must
 * finish first. The save data links the two: it supplies the gachas, and each is marked there as
 * its announcement begins.
 */
#include "game/home/announcements/new_member_animation_module.h"

#include "game/app/download/download_module.h"
#include "game/app/save_data/gacha_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/home/announcements/new_member_performances.h"
#include "game/masters/gacha/gacha_master.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/sound/bgm_player.h"
#include "pumice/sound/single_acb_player.h"

namespace Game {

REGISTER(NewMemberAnimationModule, _introAnimations, _memberAnimation, _gachaSummeryAnimation, _skipButton);

int NewMemberAnimationModule::Announcement::IntroIndex() const {
  return Gacha->Category == GachaCategory::Revival ? 1 : 0;
}

bool NewMemberAnimationModule::HasPerformance() {
  return GachaSaveData::Load()->GetNeedLoginPerformanceGachaList().Any();
}

Task<> NewMemberAnimationModule::InitializeAsync() {
  SoundPlayer::PlayBGM("bgm_gachatop");
  // Comes before the loop, where the models ask the same loader for their bundles' paths.
  co_await AssetBundleAssetLoader::Instance->UpdateListAsync();
  Array<std::string> paths;
  for (const auto& gacha : GachaSaveData::Load()->GetNeedLoginPerformanceGachaList()) {
    // The cards chosen for the home animation take precedence; a gacha that names none falls back
    // on its pick-up cards.
    const Array<int>& cardIds =
        gacha->HomeAnimationCardsPrimaryKey.Any() ? gacha->HomeAnimationCardsPrimaryKey : gacha->PickUpCardsPrimaryKey;
    const auto models = cardIds.Select([](int id) { return New<NewMemberAnimationModel>(id); });
    paths.Add(GachaMaster::GachaBannerUrl(gacha->Id));
    for (const auto& model : models) paths.AddRange(model->GetDownloadPaths());
    _performanceDataList.Add({gacha, models});
  }
  // Gachas that feature the same card list the same files, so duplicates are dropped before the
  // check for what is needed.
  co_await DownloadModule::DownloadAsync(RevisionManager::Instance->GetNeedsDownloadFiles(paths.Distinct()),
                                         DownloadModule::WorkerCount, /*showUI=*/true);
}

Task<> NewMemberAnimationModule::PlayAnimationAsync() {
  _skip = Skip(_skipButton);
  // Each intro plays once, followed by every gacha that shares it. With indices 0, 1, 0 the first
  // and third gachas follow one intro, and the second follows the other.
  const auto intros = _performanceDataList.Select([](const auto& data) { return data.IntroIndex(); }).Distinct();
  for (const int intro : intros) {
    SoundPlayer::Play(OutgameSE::NewMemberNotice);
    _introAnimations[intro]->SetActive(true);
    co_await _introAnimations[intro]->PlayAsync();
    _introAnimations[intro]->SetActive(false);
    for (const Announcement& announcement : _performanceDataList) {
      if (announcement.IntroIndex() == intro) co_await AnnounceAsync(announcement);
    }
  }
  SoundPlayer::BGM()->Stop();
}

// The announcement is taken by value, so the coroutine holds its own gacha and models across its
// waits.
Task<> NewMemberAnimationModule::AnnounceAsync(Announcement announcement) {
  // Saved first, so that an announcement that fails is not tried at every visit.
  const auto seen = GachaSaveData::Load();
  seen->CheckedLoginGachaIDs.Add(announcement.Gacha->Id);
  seen->Save();

  for (const auto& model : announcement.Models) {
    co_await _memberAnimation->SetDataAsync(model);
    SoundPlayer::Play(OutgameSE::NewMemberUnitLogo);
    // Rearmed before each step, so that a tap ends one step and not those after it.
    _skip.Rearm();
    co_await _memberAnimation->PlayFaceAnimationAsync(_skip);
    SoundPlayer::Play(OutgameSE::NewMemberCardDisplay);
    _skip.Rearm();
    co_await _memberAnimation->PlayCardAnimationAsync(_skip);
    // Keeps this card's sounds from running on into the next card or the closing logo.
    SoundPlayer::SE()->Stop();
  }
  SoundPlayer::Play(OutgameSE::NewMemberEventLogo);
  _skip.Rearm();
  co_await _gachaSummeryAnimation->PlayAsync(announcement.Gacha, announcement.Models, _skip);
}

}  // namespace Game
