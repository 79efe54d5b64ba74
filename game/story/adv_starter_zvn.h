#pragma once

#include <functional>
#include <string>

#include "game/prelude.h"
#include "pumice/adv/adv_message_manager.h"
#include "pumice/adv/adv_starter.h"
#include "pumice/adv/adv_view_object.h"

namespace Game {

/// The game's story instance root: it carries the flags of the episode that plays, and a caller's closing task.
class ADVStarterZVN : public Pumice::ADV::ADVStarter {
  COMPONENT(ADVStarterZVN, Pumice::ADV::ADVStarter);

 public:
  /// The menu skipped the episode.
  static inline bool IsSkipped = false;
  /// Messages finished in the episode.
  static inline int ReadPages = 0;
  /// The episode handed over to a live: it is not read yet.
  static inline bool MovedToOtherScene = false;
  /// Run once when the next story has been destroyed.
  static inline std::function<Task<>()> OnFinishTask;

  static void ResetFlags() {
    IsSkipped = false;
    ReadPages = 0;
    MovedToOtherScene = false;
  }

 protected:
  /// The game's scripts name their scenes in capitals, as the scene names' rule asks.
  void Awake() override;
  /// A script that is not there is a failure: the episode must not count as read.
  Task<> OnFinishInitializeAsync() override;
  Task<> OnFinishDestroyAsync() override;
};

/// The game's message window manager, which counts the messages the player has finished.
class ADVMessageManagerZVN : public Pumice::ADV::ADVMessageManager {
  COMPONENT(ADVMessageManagerZVN, Pumice::ADV::ADVMessageManager);

 public:
  Task<> ShowMessageAsync(std::string text, std::function<void()> onCancel, std::function<void()> onFinish) override;
};

/// The name plate, with the speaker's first name in Latin capitals beneath.
class ADVViewSpeakerWindowZVN : public Pumice::ADV::ADVViewSpeakerWindow {
  COMPONENT(ADVViewSpeakerWindowZVN, Pumice::ADV::ADVViewSpeakerWindow);

 public:
  void UpdateSpeaker(const std::string& speakerName, int characterId) override;
  void Clear() override;

 private:
  Ref<Text> _romanSpelling;
};

/// The whole story fades to black or white and back.
class ADVFadeManager : public Component {
  COMPONENT(ADVFadeManager, Component);

 public:
  /// `FadeIn` covers the story with the colour, `FadeOut` uncovers it. "黒" and "白" pick the colour.
  Task<> FadeAsync(Pumice::ADV::FadeType fadeType, std::string transitionColor, float duration);

 private:
  Ref<Image> _sceneTransition;
};

/// A screen film, in front of the characters or behind them.
class ADVEffectController : public Pumice::ADV::ADVViewObjectBase {
  COMPONENT(ADVEffectController, Pumice::ADV::ADVViewObjectBase);

 public:
  virtual Task<> ShowAsync(float fadeTime);
  virtual Task<> HideAsync(float fadeTime);
};

/// Where a film lies; scripts name it by its display name.
ENUM(ADVEffectLayer, int, BeforeCharacter = Displayed(0, "キャラ前"), BehindCharacter = Displayed(1, "キャラ後"));

/// The screen films of a story, made on first show and kept for the story's life.
class ADVEffectManagerZVN : public Component {
  COMPONENT(ADVEffectManagerZVN, Component);

 public:
  Task<> ShowEffectAsync(std::string effectName, ADVEffectLayer layer, float fadeTime);
  Task<> HideEffectAsync(std::string effectName, float fadeTime);

 private:
  Ref<RectTransform> _beforeCharacter;
  Ref<RectTransform> _behindCharacter;
  Map<std::string, Ref<ADVEffectController>> _effectDic;
};

}  // namespace Game
