#pragma once

#include <functional>

#include "game/masters/fwd.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/list/selectable_list.h"
#include "game/ui/popup/full_screen_popup.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/enums/common_enums.h"
#include "shared/services/api_status_code.h"
#include "shared/services/birthday_service.h"

namespace Engine {
class AspectFitter;
class Camera;
class RenderTexture;
}  // namespace Engine

namespace Game {

class InputField;

/// What is done with a comment once the server has taken it.
using CommentStored = std::function<void(std::string)>;

/// Asks for a new comment. "確認" hands the text to the caller, who closes the popup once the server has taken it.
class CommentInputPopup : public ZVNPopupContentBase {
  COMPONENT(CommentInputPopup, ZVNPopupContentBase);

 public:
  using Base::ShowAsync;
  /// Ends when the popup has gone.
  Task<> ShowAsync(std::string comment, DefinedGameTextType lengthText, CommonValueType limit,
                   std::function<void(std::string)> onDecide);
  void ActivateInputField();

 private:
  Ref<InputField> _inputField;
  Ref<Text> _inputWarning;
};

class BirthdayHallHelper {
 public:
  /// Stores the comment; false, after telling the player why, when the server finds it too long or improper. Other
  /// refusals are the caller's.
  static Task<bool> EditCommentAsync(int flowerId, std::string comment, int limit);
  /// What "確認" in the comment input does: an unchanged comment closes it at once, a changed one closes it once the
  /// server has stored it, and a refused one leaves it open to be mended.
  static Task<> DecideCommentAsync(Ref<CommentInputPopup> input, int flowerId, std::string current,
                                   std::string comment, CommentStored onStored, std::function<void()> onClosed);
};

class BirthdayHallPublicFlowerListCellView
    : public SelectableListItemViewBase<Ref<Shared::PublicBirthdayFlowerProfile>> {
  COMPONENT(BirthdayHallPublicFlowerListCellView, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<Shared::PublicBirthdayFlowerProfile>& profile) override;

 private:
  Ref<Text> _userName;
  Ref<Text> _comment;
};

class BirthdayHallPublicFlowerListView
    : public SelectableVerticalGridListManager<BirthdayHallPublicFlowerListCellView,
                                               Ref<Shared::PublicBirthdayFlowerProfile>> {
  COMPONENT(BirthdayHallPublicFlowerListView, SelectableVerticalGridListManager);
};

/// Everyone's comments on the hall's shared flower, the player's own first and then friends', and the way to change
/// the player's own.
class BirthdayHallPublicFlowerPopup : public ZVNPopupContentBase {
  COMPONENT(BirthdayHallPublicFlowerPopup, ZVNPopupContentBase);

 public:
  using Base::ShowAsync;
  Task<> ShowAsync(int flowerId, Array<Ref<Shared::PublicBirthdayFlowerProfile>> profiles);
  /// The player's entry first, then friends', each group in the order given.
  static Array<Ref<Shared::PublicBirthdayFlowerProfile>> Ordered(
      const Array<Ref<Shared::PublicBirthdayFlowerProfile>>& profiles, std::int64_t playerId);

 private:
  Task<> EditAsync(int flowerId);

  Ref<BirthdayHallPublicFlowerListView> _list;
  Ref<Shared::PublicBirthdayFlowerProfile> _ownData;
};

/// The picture that a private flower is shared with: the hall as it was, her picture, the comment and the player.
/// Drawn by its own camera into a texture.
class BirthdayHallPrivateFlowerShareView : public Component {
  COMPONENT(BirthdayHallPrivateFlowerShareView, Component);

 public:
  static constexpr int Width = 1280;
  static constexpr int Height = 720;

  static Task<Ref<BirthdayHallPrivateFlowerShareView>> RenderAsync(std::string comment, std::string userName,
                                                                  Ref<CharacterMaster> character,
                                                                  Ref<Texture> screen, Ref<RenderTexture> target);
  void RenderComment(const std::string& comment);

 private:
  Ref<Camera> _camera;
  Ref<Text> _comment;
  Ref<Text> _userName;
  Ref<RawImage> _sceneImage;
  Ref<RawImage> _cardImage;
  Ref<AspectFitter> _ratioFitter;
};

/// A private flower's share screen: the picture, the comment to change, and the share sheet.
class BirthdayHallPrivateFlowerSharePopup : public FullScreenPopupContentBase {
  COMPONENT(BirthdayHallPrivateFlowerSharePopup, FullScreenPopupContentBase);

 public:
  /// Ends once it is set up; it stays until it is closed or shared.
  Task<> ShowAsync(int flowerId, Ref<CharacterMaster> character, std::string comment, Ref<Texture> screen,
                   CommentStored onSuccess);
  /// Where the shared picture is written.
  static std::string SharePicturePath();

 private:
  void OnDestroy() override;
  Task<> ShareAsync();

  Ref<RawImage> _picture;
  Ref<Button> _shareButton;
  Ref<Button> _commentButton;
  Ref<Button> _closePopupButton;
  Ref<RenderTexture> _texture;
  Ref<BirthdayHallPrivateFlowerShareView> _shareView;
  Ref<CharacterMaster> _character;
  std::string _comment;
};

}  // namespace Game
