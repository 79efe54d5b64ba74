#pragma once

#include "game/characters/character_scene_context.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"

namespace Game {

struct IChapterSelectableEpisodeMaster;

/// The backdrop of a character screen, in her colour or her unit's, with the unit's logo.
class CharacterBackgroundView : public Component {
  COMPONENT(CharacterBackgroundView, Component);

 public:
  static constexpr float BackgroundAlpha = 0.8f;

  /// Her latest incarnation's colour, and her unit's logo.
  void SetData(const Ref<CharacterMaster>& character);
  /// The second unit shows its sub colour, the others their main one.
  void SetData(const Ref<UnitMaster>& unit);

 private:
  void SetData(std::string_view colorCode, const Ref<UnitMaster>& unit);

  Array<Ref<Image>> _unitBackgrounds;
  Array<Ref<UnitLogo>> _unitLogos;
};

/// Draws a middle dot closer to the character on each side of it: every run of one character, the dot and one
/// character, the runs not overlapping.
std::string TightenMiddleDots(const std::string& name);

/// A character's names and unit, on a banner of her colour.
class CharacterAbstractView : public Component {
  COMPONENT(CharacterAbstractView, Component);

 public:
  static constexpr float CharaNameBGImageAlpha = 0.9f;

  void SetData(const Ref<CharacterMaster>& character);

 private:
  Ref<Text> _charaNameEn;
  Ref<Text> _charaNameJp;
  Ref<Text> _unitName;
  Ref<Image> _charaNameBGImage;
};

/// One story of a character, and how much of it has been read.
class CharacterInfoStoryButton : public Component {
  COMPONENT(CharacterInfoStoryButton, Component);

 public:
  Observable<> OnClick() const;
  /// Disabled without episodes; marked new while one that can be read is unread.
  void SetData(const Array<Ref<IChapterSelectableEpisodeMaster>>& episodes);

 private:
  void SetInteractable(bool enabled);

  Ref<Button> _button;
  Ref<Image> _progressImage;
  Ref<Text> _progressText;
  Ref<GameObject> _newIcon;
};

/// Her own story and her cards' stories, each opening the chapter select on its tab.
class CharacterInfoStoryButtonsView : public Component {
  COMPONENT(CharacterInfoStoryButtonsView, Component);

 public:
  void SetData(Ref<CharacterSceneContext> sceneContext);

 private:
  void Awake() override;

  Ref<CharacterInfoStoryButton> _characterEpisodeButton;
  Ref<CharacterInfoStoryButton> _cardEpisodeButton;
  Ref<CharacterSceneContext> _sceneContext;
};

}  // namespace Game
