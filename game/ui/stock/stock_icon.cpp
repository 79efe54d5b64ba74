/*
 * Turns a reward into a picture, an optional count and an action for a hold. The `SetIconAsync`
 * overloads settle the action before the picture is bound; for a plain reward `DrawAsync` picks
 * the look by category, `LoadPictureAsync` picks the texture, and `ShowPictureAsync` switches the
 * look on and binds the texture to it. The switches in the first two must agree: a category that
 * `DrawAsync` gives an image needs a texture from the other. Every overload replaces the hold
 * action, so a reused icon doesn't open the detail of its former reward.
 */
#include "game/ui/stock/stock_icon.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/gacha/fes_gacha_masters.h"
#include "game/masters/gacha/gacha_master.h"
#include "game/masters/gacha/gacha_table_masters.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/map/birthday_masters.h"
#include "game/masters/music/music_master.h"
#include "game/masters/profile/honor_master.h"
#include "game/masters/profile/stamp_master.h"
#include "game/ui/stock/stock_detail_popup.h"
#include "game/ui/stock/stock_details.h"
#include "game/ui/widgets/hold_button.h"
#include "shared/objects/card.h"
#include "shared/objects/reward.h"

namespace Game {

namespace {

// A temporary card with just an id and an illustration type is enough to ask for the face, so the
// player needn't own the card.
TextureTask LoadCardFaceAsync(int cardId, CardIllustType illustType) {
  const auto card = New<Card>();
  card->Id = cardId;
  card->IllustType = illustType;
  return card->LoadIconImageAsync();
}

}  // namespace

REGISTER(StockIcon, _button, _itemNum, _looks, _iconImage, _cardStackImage, _cardParameterOverwriterIcon, _honorImage,
         _clothSDImage, _digRankImage, _unknownImage);

void StockIcon::Awake() {
  // Subscribed once for the icon's life. The action is read at the moment of the hold, so a later
  // `SetIconAsync` changes what opens without another subscription.
  _button->OnHold().Subscribe(this, [this] {
    if (_holdAction) _holdAction().Forget();
  });
}

Observable<> StockIcon::OnClick() const { return _button->OnClick(); }

Task<> StockIcon::SetIconAsync(int id, bool holdShowDetail, RewardCategory category, CancellationToken token) {
  return SetIconAsync(Reward::Create(category, id, 0), holdShowDetail, std::move(token));
}

Task<> StockIcon::SetIconAsync(Ref<Reward> reward, bool holdShowDetail, CancellationToken token) {
  // This comes before `FindRewardDetail`, which reads the master row of a music as soon as it is
  // called.
  if (!reward->IsKnown()) {
    _holdAction = nullptr;
    HideNumText();
    ShowOnly(_unknownImage.Get());
    co_return;
  }
  // Set before the wait, so a hold works while the picture is still loading.
  _holdAction = holdShowDetail ? FindRewardDetail(reward->Category, reward->Id) : nullptr;
  co_await DrawAsync(reward, token);
}

Task<> StockIcon::SetIconAsync(Ref<GachaRouletteMaster> item, int totalSteps, bool holdShowDetail) {
  // A roulette item that gives a stock is drawn as that stock: an `EffectValue` of 5 reads "x5",
  // and a hold opens the stock's own detail. `totalSteps` matters only to the other items.
  if (item->IsStock()) {
    SetNumText(item->EffectValue);
    return SetIconAsync(item->TargetId, holdShowDetail);
  }
  _holdAction = nullptr;
  if (holdShowDetail) _holdAction = [=] { return ShowPopupAsync<StockDetailPopup>(item, totalSteps); };
  HideNumText();
  return ShowPictureAsync(_iconImage, LoadMasterTexture(Format("ondemand/gacha/roulette/{0}.png", item->Id)));
}

Task<> StockIcon::SetIconAsync(Ref<FesGachaBuffLotteryMaster> lottery) {
  const auto effects = lottery->Effects();
  // One number can't speak for several effects, so the count appears only for a single effect that
  // gives a stock.
  if (effects.Count() == 1 && effects[0]->EffectType == FesGachaBuffEffectType::StockPresent) {
    SetNumText(effects[0]->EffectAmounts.FirstOrDefault());
  } else {
    HideNumText();
  }
  // A lottery has no detail, and an action left from an earlier use of the icon must go.
  _holdAction = nullptr;
  return ShowPictureAsync(_iconImage,
                          LoadMasterTexture(Format("ondemand/gacha/fesGachaRoulette/effectIcon_{0}.png", lottery->Id)));
}

Task<Ref<Texture>> StockIcon::LoadPictureAsync(const Reward& reward) {
  // Checked again because callers can come here directly to load ahead, without passing through
  // `SetIconAsync`.
  if (!reward.IsKnown()) return Task<Ref<Texture>>::FromResult(nullptr);
  const int id = reward.Id;
  switch (reward.Category) {
    case RewardCategory::Stock: return StockMaster::Get(id)->GetTextureAsync();
    case RewardCategory::ClubItem: return ClubItemMaster::Get(id)->GetIconAsync();
    case RewardCategory::Music: return MusicMaster::Get(id)->GetTextureAsync(true);
    case RewardCategory::Stamp: return StampMaster::GetTextureAsync(id);
    case RewardCategory::Honor: return HonorMaster::GetTextureAsync(id);
    case RewardCategory::Episode: return LoadMasterTexture("ondemand/reward_icon/episode.png");
    case RewardCategory::Movie: return LoadMasterTexture("ondemand/reward_icon/movie.png");
    case RewardCategory::DuplicateCard: return LoadCardFaceAsync(id, CardIllustType::Normal);
    case RewardCategory::EventPoint: return LoadMasterTexture("ondemand/reward_icon/event_point.png");
    case RewardCategory::LiveSEPack:
      // The id is padded to six digits: 42 gives "livese_icon_000042.jpg".
      return LoadMasterTexture(Format("ondemand/livese_icon/livese_icon_{0:D6}.jpg", id));
    case RewardCategory::Cloth: return Card::LoadSDImageAsync(Card::SDPose::Good, id, false);
    case RewardCategory::CardParameterOverwriter: return LoadCardFaceAsync(id, CardIllustType::LimitBreak);
    case RewardCategory::BirthdayFlower: return MapBirthdayFlowerMaster::Get(id)->GetTextureAsync();
    default: return Task<Ref<Texture>>::FromResult(nullptr);
  }
}

Task<> StockIcon::DrawAsync(const Ref<Reward>& reward, CancellationToken token) {
  // Capturing by reference is sound because the lambda is called before this function returns and
  // isn't kept.
  const auto show = [&](const Ref<RawImage>& image) {
    return ShowPictureAsync(image, LoadPictureAsync(*reward), token);
  };
  switch (reward->Category) {
    case RewardCategory::Honor: return show(_honorImage);
    case RewardCategory::DuplicateCard: return show(_cardStackImage);
    case RewardCategory::Cloth: return show(_clothSDImage);
    case RewardCategory::CardParameterOverwriter: return show(_cardParameterOverwriterIcon);
    case RewardCategory::Stock:
    case RewardCategory::ClubItem:
    case RewardCategory::Music:
    case RewardCategory::Stamp:
    case RewardCategory::Episode:
    case RewardCategory::Movie:
    case RewardCategory::EventPoint:
    case RewardCategory::LiveSEPack:
    case RewardCategory::BirthdayFlower: return show(_iconImage);
    // This look has no texture to load, so switching it on is all there is to do.
    case RewardCategory::DigRankLevel: ShowOnly(_digRankImage.Get()); return {};
    default: ShowOnly(_unknownImage.Get()); return {};
  }
}

// Compares by identity. An object that isn't among `_looks` hides them all.
void StockIcon::ShowOnly(const GameObject* look) {
  for (const auto& candidate : _looks) candidate->SetActive(candidate.Get() == look);
}

Task<> StockIcon::ShowPictureAsync(const Ref<RawImage>& image, TextureTask load, CancellationToken token) {
  // The look is the image's parent, so the layout must keep each picture directly under its entry
  // in `_looks`. The switch happens before the texture has loaded.
  ShowOnly(image->GetGameObject()->Parent().Get());
  return BindAsync(std::move(load), image, std::move(token));
}

void StockIcon::SetNumText(int num, std::optional<Color> textColor) {
  SetActiveFromParent(_itemNum, true);
  _itemNum->SetText(Format("x{0}", num));
  if (textColor) _itemNum->SetColor(*textColor);
}

void StockIcon::HideNumText() { SetActiveFromParent(_itemNum, false); }

}  // namespace Game
