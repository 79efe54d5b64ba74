#pragma once

#include <functional>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/enums/item_enums.h"

namespace Shared {
struct Reward;
}  // namespace Shared

namespace Game {

struct FesGachaBuffLotteryMaster;
struct GachaRouletteMaster;

/// `<StockIcon size="160"/>`: anything that a player can own other than a card, with an optional count.
class StockIcon : public Component {
  COMPONENT(StockIcon, Component);

 public:
  Observable<> OnClick() const;

  /// Ends when the picture is there, and leaves the count alone. A recycled icon needs no token: the last call wins.
  /// What the master tables lack shows as a mystery, without a count or a detail.
  Task<> SetIconAsync(int id, bool holdShowDetail = true, RewardCategory category = RewardCategory::Stock,
                      CancellationToken token = {});
  /// The same for a reward, whose episode is named by its category as well as its id.
  Task<> SetIconAsync(Ref<Reward> reward, bool holdShowDetail = true, CancellationToken token = {});
  // The items of the gacha roulettes, which set the count too.
  Task<> SetIconAsync(Ref<GachaRouletteMaster> item, int totalSteps, bool holdShowDetail);
  Task<> SetIconAsync(Ref<FesGachaBuffLotteryMaster> lottery);

  /// The picture that it shows for that thing, to read ahead of a list that shows it; none for a look without one, or
  /// for what the tables lack.
  static Task<Ref<Texture>> LoadPictureAsync(const Reward& reward);

  /// Without a colour the count keeps the one it has.
  void SetNumText(int num, std::optional<Color> textColor = {});
  void HideNumText();

 private:
  void Awake() override;
  Task<> DrawAsync(const Ref<Reward>& reward, CancellationToken token);
  /// Shows that one of the layout's looks, and hides the others.
  void ShowOnly(const GameObject* look);
  Task<> ShowPictureAsync(const Ref<RawImage>& image, Task<Ref<Texture>> load, CancellationToken token = {});

  Ref<HoldButton> _button;
  Ref<Text> _itemNum;
  /// Each holds one of the pictures below.
  Array<Ref<GameObject>> _looks;
  Ref<RawImage> _iconImage;
  Ref<RawImage> _cardStackImage;
  Ref<RawImage> _cardParameterOverwriterIcon;
  Ref<RawImage> _honorImage;
  Ref<RawImage> _clothSDImage;
  Ref<GameObject> _digRankImage;
  /// For what the tables lack.
  Ref<GameObject> _unknownImage;

  std::function<Task<>()> _holdAction;
};

}  // namespace Game
