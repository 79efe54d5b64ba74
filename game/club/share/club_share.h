#pragma once

#include "game/ui/popup/full_screen_popup.h"
#include "shared/services/dj_booth_service.h"

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine

namespace Game {

/// The picture that a shared club or set list carries: the medley's title, its four jackets and songs, and for a club
/// the name of the layout on show. It draws itself into a texture of its own, out of the screen's sight.
class ShareView : public Component {
  COMPONENT(ShareView, Component);

 public:
  static constexpr int Width = 1280;
  static constexpr int Height = 720;

  /// Ends once the picture has been drawn with every jacket in place. The caller destroys the view's object when the
  /// share is over. The medley must hold a song of the table in every place.
  static Task<Ref<ShareView>> RenderAsync(Ref<DJBoothMedley> medley, bool isClubShare);
  Ref<RenderTexture> Picture() const { return _picture; }

 private:
  Ref<Camera> _camera;
  Ref<Text> _title;
  Array<Ref<RawImage>> _jackets;
  Array<Ref<Text>> _musicNames;
  Ref<Text> _clubLayoutTitle;
  Ref<RenderTexture> _picture;
};

/// Shares the own club: the picture of its open set list, with a link that brings others to it.
class ClubSharePopup : public FullScreenPopupContentBase {
  COMPONENT(ClubSharePopup, FullScreenPopupContentBase);

 public:
  /// Ends once the popup has been told to show, or once the player has been told that the club's open set list
  /// cannot be shared.
  Task<> ShowAsync(bool hasCloseButton = true, std::optional<float> lineShrink = {}) override;

 private:
  void OnDestroy() override;
  Task<> ShareAsync();

  Ref<RawImage> _texture;
  Ref<Button> _shareButton;
  Ref<Button> _closePopupButton;
  Ref<ShareView> _shareViewObject;
  Ref<DJBoothMedley> _medley;
  Ref<ClubDeck> _deck;
};

/// Shares one set list, whose picture its caller has made.
class SetlistSharePopup : public FullScreenPopupContentBase {
  COMPONENT(SetlistSharePopup, FullScreenPopupContentBase);

 public:
  /// The frame's showing, with its close button.
  Task<> ShowAsync(std::string setlistName, Ref<ShareView> view);

 private:
  Task<> ShareAsync(std::string setlistName);

  Ref<RawImage> _texture;
  Ref<Button> _button;
  Ref<RenderTexture> _picture;
};

/// Where each kind of share writes its picture, in the persistent data folder; the next share overwrites it.
std::string ClubSharePicturePath();
std::string SetlistSharePicturePath();

}  // namespace Game
