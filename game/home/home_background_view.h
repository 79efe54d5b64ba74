#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/app/save_data/favorite_card_save_data.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "game/ui/card/card_illust_loader.h"

namespace Pumice {
class VoicePlayer;
}

namespace Game {

class CharacterModule;
struct HomeBackgroundSaveData;

/// Behind home's buttons: one of the player's favourite cards, as its illustration or as its character. A swipe shows
/// the next one, and a navigation card speaks.
class HomeBackgroundView : public Component, public IPressHandler {
  COMPONENT(HomeBackgroundView, Component);

 public:
  NESTED_ENUM(Mode, int, Card = Displayed(0, "カード"), Live2D = Displayed(1, "キャラ"));

  Task<> InitializeAsync(Ref<CharacterModule> live2d);
  /// Greets the player.
  void OnHomeFinishOpen();
  CandidateCard CurrentCard() const { return _cards.ElementAtOrDefault(_cardIndex); }

 private:
  void OnPointerUp(const PointerEvent& event) override;
  void OnDestroy() override;
  Task<> ToggleModeAsync();
  Task<> HideUIAsync();

  Task<> ShowAsync(bool isFirst);
  Task<> ShowSceneryAsync(int backgroundId);
  Task<> ShowIllustrationAsync(Ref<Shared::Card> card);
  Task<Ref<Texture>> LoadIllustrationAsync(Ref<Shared::Card> card);

  bool SpeaksByItself() const;
  void PlayNavigationVoice(const Ref<NavigationCardVoiceMaster>& voice);
  void ResetIntervalTime(int intervalCount);
  void UpdateInterval();

  Ref<RawImage> _cardImageBack;
  Ref<RawImage> _cardImageFront;
  Ref<RawImage> _live2dBackground;
  /// Disabled while the picture changes, which also holds off swipes.
  Ref<Button> _toggleButton;
  Ref<Button> _hideUIButton;
  Ref<CanvasGroup> _myCanvasGroup;
  Ref<CanvasGroup> _uiCanvasGroup;

  Ref<HomeBackgroundSaveData> _saveData;
  Array<CandidateCard> _cards;
  int _cardIndex = 0;
  Ref<CharacterModule> _live2d;
  CardIllustLoader _illust;
  Ref<VoicePlayer> _voicePlayer;
  /// When the card next speaks unasked, and how often it has done so.
  DateTime _navigationIntervalTime;
  int _intervalCount = 0;
};

/// How the player last chose to see the background.
struct HomeBackgroundSaveData : SaveData<HomeBackgroundSaveData> {
  HomeBackgroundView::Mode Mode = HomeBackgroundView::Mode::Live2D;
  RECORD(HomeBackgroundSaveData, Mode);
};

}  // namespace Game
