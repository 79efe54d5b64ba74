/*
 * Describes one announced card to the performances: which extras it has, which files they need and
 * its still picture. The download paths are gathered first, and the picture is loaded separately.
 */
#include "game/home/announcements/new_member_animation_model.h"

#include "game/masters/cards/card_master.h"
#include "game/ui/card/card_illust_loader.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/config.h"

namespace Game {

NewMemberAnimationModel::NewMemberAnimationModel(int cardId)
    : Card(Card::CreatePerfectCard(cardId, CardIllustType::MaxLimitBreak)) {}

bool NewMemberAnimationModel::HasPremiumCard() const { return CardIllustLoader::IsMoving(*Card); }

bool NewMemberAnimationModel::HasVoice() const {
  return Card->Master()->Rarity()->Value >= Card::SpecialIllustMinimumRareValue;
}

// The card ID is padded to nine digits: 1234 gives voice/ondemand/gacha/gacha_000001234.
std::string NewMemberAnimationModel::AcbName() const { return Format("voice/ondemand/gacha/gacha_{0:D9}", Card->Id); }

Array<std::string> NewMemberAnimationModel::GetDownloadPaths() const {
  Array<std::string> paths;
  // This assigns the whole list, so it has to come before the additions below, which it would
  // otherwise discard.
  if (HasPremiumCard())
    paths = AssetBundleAssetLoader::Instance->GetDownloadPaths(Format("premium_card_{0:D9}", Card->Id));
  paths.Add(Card->GetCardImagePath());
  if (HasVoice()) paths.Add(Config::Instance().SoundFilePath + "/" + AcbName() + ".acb");
  return paths;
}

Task<> NewMemberAnimationModel::LoadAsync() { CardLimitBreakTexture = co_await Card->LoadCardImageAsync(); }

}  // namespace Game
