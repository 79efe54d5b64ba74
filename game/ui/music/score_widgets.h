#pragma once

#include "engine/math/color.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/enums/live_enums.h"
#include "shared/objects/clear_info.h"

namespace Game {

class MusicSelectSaveData;

/// `<MusicSelectToggleButton>`: an icon for each state, and a caption that is there only when it has something to say.
class MusicSelectToggleButton : public Component {
  COMPONENT(MusicSelectToggleButton, Component);

 public:
  void Render(int iconIndex, const std::string& balloonText);
  Observable<> OnClick() const;

 private:
  Ref<Button> _button;
  Array<Ref<GameObject>> _icons;
  Ref<Text> _balloonText;
};

/// Tells cells and windows which of a chart's two scores to show.
class ScoreViewTypeContainer : public Component {
  COMPONENT(ScoreViewTypeContainer, Component);

 public:
  virtual ScoreViewType CurrentType() const = 0;
};

/// `<ScoreToggleButton>`: switches between the score and the technical score, and saves the choice.
class ScoreToggleButton : public ScoreViewTypeContainer {
  COMPONENT(ScoreToggleButton, ScoreViewTypeContainer);

 public:
  ScoreViewType CurrentType() const override { return _currentType.Value(); }
  /// The type now, then every change.
  Observable<ScoreViewType> OnChange() const { return _currentType; }

  /// Without a record it loads its own.
  void Initialize(bool enabled, Ref<MusicSelectSaveData> saveData = nullptr);
  /// Hides the button, for a screen that always shows one type.
  void SetForce(ScoreViewType type);

 private:
  void Render();

  Ref<MusicSelectToggleButton> _face;
  Ref<MusicSelectSaveData> _saveData;
  ReactiveProperty<ScoreViewType> _currentType;
};

/// `<ScoreText>`: a score in the look of its type.
class ScoreText : public Component {
  COMPONENT(ScoreText, Component);

 public:
  /// Shows only the text of that type.
  Ref<Text> Toggle(ScoreViewType type);
  void SetInt(int score, ScoreViewType type, bool addPlus = false);
  /// `emptyText`, if there is one, stands for a score of 0 or a missing record.
  void SetInt(const Ref<ClearInfo>& clearInfo, ScoreViewType type, const std::string& emptyText = {});

 private:
  /// By `ScoreViewType`.
  Array<Ref<Text>> _texts;
};

}  // namespace Game
