#pragma once

#include <optional>

#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/enums/item_enums.h"

namespace Game {

class UseItemSelectView;

/// What the caller of `UseItemSelectPopUp` offers: the items of one category, raising one value.
struct UseItemSelectParam {
  StockCategory Category{};
  NullableString AttentionText;  ///< A note, such as a limit. Absent, its place shows empty.
  std::string CountText;         ///< The name of the value that the items raise.
  Ref<Texture> CountTexture;     ///< Its icon, if any.
};

/// Lets the player choose how many of each owned item of a category to spend, towards a maximum of one value. It
/// spends nothing: the caller sends the choice.
class UseItemSelectPopUp : public ZVNPopupContentBase {
  COMPONENT(UseItemSelectPopUp, ZVNPopupContentBase);

 public:
  /// Ends once it has closed: stock id to the count to use, of those above 0; none when the player backed out.
  Task<std::optional<Map<int, int>>> ShowAsync(UseItemSelectParam param, int initialValue, int maxValue);
  /// The player's stocks of the category, in their order; one that the tables do not know is left out.
  static Array<std::pair<int, int>> OwnedStocks(StockCategory category);

 private:
  Task<> DecideAsync(std::string countText);

  Ref<UseItemSelectView> _selectView;
  Ref<Image> _valuesIcon;
  Ref<Text> _valueNameText;
  Ref<Text> _initialValueText;
  Ref<Text> _recoveryValueText;
  Ref<Text> _attentionText;

  bool _isDecided = false;
};

}  // namespace Game
