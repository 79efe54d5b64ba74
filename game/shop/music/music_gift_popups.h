#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/objects/user_profile.h"

namespace Game {

class ConsumeStockElement;
struct MusicMaster;
struct StampMaster;
struct StockMaster;

/// Asks before a song is given, and lets the player attach a stamp.
class MusicShopGiftConfirmPopup : public ZVNPopupContentBase {
  COMPONENT(MusicShopGiftConfirmPopup, ZVNPopupContentBase);

 public:
  /// Ends when the popup has closed. Once the player has said yes, the attached stamp's id, or 0.
  Task<std::optional<int>> ShowAsync(Ref<MusicMaster> music, Ref<StockMaster> stock, Ref<UserProfile> profile);

 private:
  Task<> OfferStampsAsync();
  void Attach(const Ref<StampMaster>& stamp);

  Ref<Text> _confirmText1, _confirmText2;
  Ref<LoopText> _musicNameText;
  Ref<RawImage> _musicJacket, _stampImage;
  Ref<GameObject> _stampDefaultImage;
  Ref<ProfileView> _profileView;
  Ref<ConsumeStockElement> _consumeElement;

  int _stampId = 0;
};

/// Shows a gift on its way. It has no button; whoever sends the gift hides it.
class MusicShopSendGiftPopup : public ZVNPopupContentBase {
  COMPONENT(MusicShopSendGiftPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Ref<UserProfile> senderProfile, Ref<UserProfile> receiverProfile);

 private:
  Ref<ProfileView> _senderProfileView, _receiverProfileView;
};

/// Tells that a song has been bought.
class MusicShopBoughtPopup : public ZVNPopupContentBase {
  COMPONENT(MusicShopBoughtPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Ref<MusicMaster> music);

 private:
  Ref<RawImage> _musicJacket;
  Ref<Text> _musicTitleText;
};

}  // namespace Game
