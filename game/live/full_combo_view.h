#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/objects/clear_info.h"

namespace Game {

/// Celebrates a chart that was played without a break, as a whole or on some of its controls. It shows once.
class FullComboView : public Component {
  COMPONENT(FullComboView, Component);

 public:
  bool HasShown() const { return _hasShown; }
  /// For a rank that is a full combo.
  void ShowClearRank(ClearRank rank, NoteGroup groups);
  /// Shows nothing without any group.
  void ShowPartial(NoteGroup groups);

 private:
  void Start() override;
  /// Tells whether there was one.
  bool ShowGroups(NoteGroup groups);

  /// From `AssistFullCombo` to `PerfectFullCombo`.
  Array<Ref<GameObject>> _rankBanners;
  /// For taps, discs and the slider.
  Array<Ref<GameObject>> _groupBadges;
  Ref<GameObject> _badgeRow;
  bool _hasShown = false;
};

}  // namespace Game
