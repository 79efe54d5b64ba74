#pragma once

#include <string>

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
