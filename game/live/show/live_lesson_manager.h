#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

struct ChartLessonMaster;

/// Explains the controls as the lesson song comes to them. Other charts have no hints.
class LiveLessonManager : public Component {
  COMPONENT(LiveLessonManager, Component);

 public:
  Task<> InitializeAsync(int chartId);
  /// Shows the next hint, if its measure has come.
  void UpdateView(int measureIndex);

 private:
  struct Hint {
    Ref<ChartLessonMaster> Row;
    /// By slot; some may be empty.
    Array<Ref<Texture>> Pictures;
  };

  static Task<Hint> LoadAsync(Ref<ChartLessonMaster> row);

  Ref<Text> _text;
  Array<Ref<RawImage>> _images;
  Array<Hint> _dataQueue;
};

}  // namespace Game
