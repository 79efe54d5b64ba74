#pragma once

#include <optional>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/math/color.h"
#include "engine/scene/field.h"
#include "pumice/adv/adv_view_object.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

/// How a background gives way to the next; scripts name one through the transition table.
enum class TransitionType { None = 0, CrossFade = 1, BlackOut = 2, WhiteOut = 3 };

/// The background: one picture or one colour, changed at once, by a cross-fade or through black or white.
class ADVViewBackground : public ADVViewObjectBase {
  COMPONENT(ADVViewBackground, ADVViewObjectBase);

 public:
  /// The filter's shader: "_Weight" is its strength, "_SepiaDarkness" darkens the sepia that its keyword selects.
  static constexpr char SHADER_FILTER[] = "Pumice/ADV/BackgroundFilter";
  static constexpr char SHADER_SEPIA_KEYWORD[] = "_USE_SEPIA";

  /// Puts the picture on the image; with none, the image is a plain rectangle of the background's size.
  virtual void UpdateSprite(const Ref<Image>& image, const Ref<Sprite>& sprite);
  /// Leaves the background as it was when the picture cannot be had.
  Task<> ShowImageAsync(std::string path, float duration, std::optional<std::string> transition);
  Task<> ShowBackgroundColorAsync(Color color, float duration);
  /// A tint towards the colour, or sepia for "セピア", through two filter materials that every background shares.
  void ApplyFilter(const std::string& filterName, const std::string& colorText, float duration, float darkness);
  const Ref<Image>& MainImage() const { return _background; }

 protected:
  void Awake() override;

 private:
  Task<> ColorTransitionAsync(Ref<Sprite> sprite, float duration, Color color);
  Task<> CrossFadeAsync(Ref<Sprite> sprite, Color color, float duration);
  void Refresh();
  CancellationToken FreshToken();

  Ref<Image> _background;
  Ref<Image> _subBackground;
  Vector2 _backgroundSize;
  std::optional<CancellationTokenSource> _fadeCanceller;
};

/// The background layer of the story stage.
class ADVBackgroundImageManager : public Component {
  COMPONENT(ADVBackgroundImageManager, Component);

 public:
  const Ref<ADVViewBackground>& BackgroundView() const { return _backgroundView; }
  float GetWidth() const;
  Task<> ShowImageAsync(std::string path, float duration, std::optional<std::string> transition) {
    return _backgroundView->ShowImageAsync(std::move(path), duration, std::move(transition));
  }
  Task<> ShowColorAsync(Color color, float duration) {
    return _backgroundView->ShowBackgroundColorAsync(color, duration);
  }

 private:
  Ref<ADVViewBackground> _backgroundView;
};

/// A middle-ground or foreground sheet whose whole opacity fades.
class ADVViewSheet : public Component {
  COMPONENT(ADVViewSheet, Component);

 public:
  Task<> FadeAsync(float from, float to, float duration);
  void SetSprite(const Ref<Sprite>& sprite);

 private:
  Ref<CanvasGroup> _canvasGroup;
  OptionalRef<Image> _image;
  std::optional<CancellationTokenSource> _fadeCanceller;
};

class ADVViewForeground : public ADVViewSheet {
  COMPONENT(ADVViewForeground, ADVViewSheet);
};

class ADVViewMiddleground : public ADVViewSheet {
  COMPONENT(ADVViewMiddleground, ADVViewSheet);
};

/// The sheet in front of the characters.
class ADVForegroundImageManager : public Component {
  COMPONENT(ADVForegroundImageManager, Component);

 public:
  Ref<ADVViewSheet> Sheet() const { return _foreground; }

 private:
  Ref<ADVViewForeground> _foreground;
};

/// The sheet between the background and the characters.
class ADVMiddlegroundImageManager : public Component {
  COMPONENT(ADVMiddlegroundImageManager, Component);

 public:
  Ref<ADVViewSheet> Sheet() const { return _middleground; }

 private:
  Ref<ADVViewMiddleground> _middleground;
};

}  // namespace Pumice::ADV
