#pragma once

#include <optional>
#include <string>

#include "engine/async/cancellation.h"

#include "pumice/adv/adv_view_object.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

/// A speaker's icon in a message window.
class ADVViewCharacterIcon : public ADVViewObjectBase {
  COMPONENT(ADVViewCharacterIcon, ADVViewObjectBase);

 public:
  /// The icon of the character at its own size.
  Task<> InitializeAsync(int characterId);

 private:
  Ref<Image> _image;
};

/// A picture that a script places on the stage, such as a letter or a photo.
class ADVViewItem : public ADVViewObjectBase {
  COMPONENT(ADVViewItem, ADVViewObjectBase);

 public:
  /// By its name in the item table, or as written; a built-in picture.
  void Initialize(const std::string& itemName);

 private:
  Task<> LoadAsync(std::string path);

  Ref<Image> _image;
};

/// Makes the items of a story from its template.
class ADVItemManager : public Component {
  COMPONENT(ADVItemManager, Component);

 public:
  Ref<ADVViewObjectBase> Create(const std::string& itemName);

 private:
  Ref<ADVViewItem> _item;
};

}  // namespace Pumice::ADV

namespace Pumice::ADV {

/// The kinds of full-screen effect of "画面効果".
enum class ADVEffectType { Shader = 0, Animation = 1, Particle = 2 };

/// A full-screen picture drawn with an effect material.
class ADVViewShaderEffect : public Component {
  COMPONENT(ADVViewShaderEffect, Component);

 public:
  Task<> ShowAsync(std::string effectName);
  void Hide();

 private:
  Ref<Image> _effect;
};

/// A full-screen animation, an object template that plays its clip.
class ADVViewAnimationEffect : public Component {
  COMPONENT(ADVViewAnimationEffect, Component);

 public:
  /// Ends with the animation, unless it loops or the story is skipping.
  Task<> ShowAsync(std::string effectName);
  void Hide();

 private:
  Ref<GameObject> _effect;
};

/// The story's full-screen effects.
class ADVEffectManager : public Component {
  COMPONENT(ADVEffectManager, Component);

 public:
  Task<> ShowAsync(ADVEffectType type, std::string effectName);
  void Hide();

 private:
  Ref<ADVViewShaderEffect> _shaderEffect;
  Ref<ADVViewAnimationEffect> _animationEffect;
};

}  // namespace Pumice::ADV

namespace Pumice::ADV {

/// What a character picture is to show: whose, which body and which face.
struct ADVCharacterParam {
  std::string characterName;
  int bodyId = 1;
  std::string faceName;
};

/// A character drawn from a body picture and a face picture, lit while she speaks.
class ADVViewCharacter : public ADVViewObjectBase {
  COMPONENT(ADVViewCharacter, ADVViewObjectBase);

 public:
  /// The folder and the start of the pictures' names.
  virtual std::string ImagePrefix() const;
  virtual Task<> InitializeAsync(ADVCharacterParam param);
  /// Lit when she speaks or nobody does, dimmed otherwise; the speaker comes to the front.
  void SetSpeackerBrightness(const std::string& speakerName);
  Task<> FadeAsync(FadeType type, float duration) override;
  Task<> ShakeAsync(float power, float duration, bool loop) override;

  int BodyId = 0;
  std::string FaceName;
  bool IsThereBody() const;
  bool IsThereFace() const;

 private:
  Ref<Image> _bodyImage;
  Ref<Image> _faceImage;
  Ref<RectTransform> _faceRectTransform;
  Array<Ref<Image>> _partsList;
  std::string _characterName;
  std::optional<CancellationTokenSource> _shakeCanceller;
};

/// Makes the picture characters of a story, and lights the one who speaks.
class ADVCharacterManager : public Component {
  COMPONENT(ADVCharacterManager, Component);

 public:
  static int GetCharacterId(const std::string& characterName);
  Ref<ADVViewCharacter> Create();
  Task<> SetCharacterParameterAsync(Ref<ADVViewCharacter> view, ADVCharacterParam param);
  static void SetSpeakerBrightness(const Array<Ref<ADVViewCharacter>>& views, const std::string& speakerName);
  static void ResetSpeakerBrightness(const Array<Ref<ADVViewCharacter>>& views);

 private:
  Ref<ADVViewCharacter> _characterImage;
};

}  // namespace Pumice::ADV
