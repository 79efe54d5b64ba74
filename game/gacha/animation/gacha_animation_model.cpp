/*
 * Gathers what the reveal of one drawn card needs. The constructor looks up the card's master
 * data, GetDownloadPaths names the files, and LoadAsync reads them into the model's textures,
 * voice sheet and colours, so the download comes first. Both choose by rarity, and a change to one
 * has to be matched in the other. Fields that a rarity does not use stay null, as the voice sheet
 * does for rarity 3 and below.
 */
#include "game/gacha/animation/gacha_animation_model.h"

#include <algorithm>
#include <cctype>

#include "engine/core/format.h"
#include "engine/serialization/record_definition.h"
#include "game/app/texture_cache.h"
#include "game/app/zvn_asset_loader.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/config.h"
#include "pumice/sound/cri_utility.h"

namespace Game {

DEFINE_RECORD(GachaAnimationCharacterColorData);

namespace {

using Rarity = GachaAnimationConstValues;

// "Jane Doe" becomes "JANE" and "DOE" on two lines. The letters pass as unsigned char because
// toupper is undefined for other negative values.
std::string DecorativeName(const Ref<Card>& card) {
  std::string name = card->Master()->Character()->FullNameEnglish;
  std::ranges::replace(name, ' ', '\n');
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return name;
}

int CharacterIdOf(const Ref<Card>& card) { return card->Master()->Character()->CharacterId(); }

// Has to match LoadAsync: rarities below 3 use the transparent picture as their main one, 6 and 7
// as an extra.
bool ShowsTransparent(int rarityId) {
  return rarityId < 3 || rarityId == Rarity::NavigationRarityId || rarityId == Rarity::AnniversaryRarityId;
}

Ref<Card> NewCard(int id) {
  auto card = New<Card>();
  card->Id = id;
  return card;
}

}  // namespace

Color GachaAnimationCharacterColorData::Parsed(const NullableString& code, std::optional<Color>& cache) {
  // The first result is kept, so a code changed after its colour was read has no effect. A code
  // that cannot be parsed becomes white.
  if (!cache) cache = ParseHtmlColor(code).value_or(Color::White);
  return *cache;
}

// Members are initialised in the order the class declares them, so Card must stay declared before
// RarityId and CharacterName, which read it.
GachaAnimationModel::GachaAnimationModel(int cardId, bool isNew, bool isPickup)
    : Card(NewCard(cardId)),
      RarityId(Card->Master()->RarityPrimaryKey),
      CharacterName(DecorativeName(Card)),
      _isNew(isNew),
      _isPickup(isPickup) {}

std::string GachaAnimationModel::AcbName() const { return Format("voice/ondemand/gacha/gacha_{0:D9}", Card->Id); }

std::string GachaAnimationModel::CharaSilhouettePath() const {
  return Format("ondemand/character/gacha_silhouette_{0:D3}.png", CharacterIdOf(Card));
}

std::string GachaAnimationModel::AnnivCharaPath(int index) const {
  return Format("ondemand/gacha/anniv/chara/anniv_chara_{0:D3}_{1}.png", CharacterIdOf(Card), index);
}

std::string GachaAnimationModel::AnnivColorPath() const {
  return Format("ondemand/gacha/anniv/color/anniv_color_{0:D3}.json", CharacterIdOf(Card));
}

Array<std::string> GachaAnimationModel::GetDownloadPaths() const {
  Array<std::string> paths{CharaSilhouettePath()};
  if (ShowsTransparent(RarityId))
    paths.AddRange(AssetBundleAssetLoader::Instance->GetDownloadPaths(Card->GetTransparentImagePath()));
  if (RarityId >= 3) paths.Add(Card->GetCardImagePath());
  if (IsHighRarity()) paths.Add(Config::Instance().SoundFilePath + "/" + AcbName() + ".acb");
  if (RarityId == Rarity::AnniversaryRarityId) paths.AddRange({AnnivCharaPath(0), AnnivCharaPath(1), AnnivColorPath()});
  return paths;
}

Task<> GachaAnimationModel::LoadAsync() {
  CharaSilhouette = co_await TextureCache::Instance().GetOrLoadAsync(CharaSilhouettePath());
  CharaTexture = RarityId <= 2 ? co_await Card->LoadTransparentImageAsync() : co_await Card->LoadCardImageAsync();
  if (IsHighRarity()) {
    Acb = CriUtility::GetOrAddAcb(AcbName());
    if (RarityId == Rarity::NavigationRarityId) CharaTransparent = co_await Card->LoadTransparentImageAsync();
  }
  if (RarityId == Rarity::AnniversaryRarityId) {
    AnnivCharaTexture0 = co_await TextureCache::Instance().GetOrLoadAsync(AnnivCharaPath(0));
    AnnivCharaTexture1 = co_await TextureCache::Instance().GetOrLoadAsync(AnnivCharaPath(1));
    CharaTransparent = co_await Card->LoadTransparentImageAsync();
    AnniversaryColorData =
        co_await LoadJsonAsync<GachaAnimationCharacterColorData>(ZVNAssetLoader::Default(), AnnivColorPath());
    // An empty record stands in, so that later colour reads find white instead of a null
    // reference.
    if (!AnniversaryColorData) AnniversaryColorData = New<GachaAnimationCharacterColorData>();
  }
}

// An anniversary card with two rank-ups starts at 4 - 2 = 2; a card of rarity 5 with one starts at
// 4.
int GachaAnimationUtility::CalculateInitialRarityId(int rarityId, int rankUpCount) {
  const bool climbsToFour = rarityId == Rarity::NavigationRarityId || rarityId == Rarity::AnniversaryRarityId;
  return (climbsToFour ? 4 : rarityId) - rankUpCount;
}

}  // namespace Game
