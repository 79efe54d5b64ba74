#pragma once

#include "engine/reactive/subject.h"
#include "engine/reactive/timers.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// A group of controls in a settings popup. It edits `Option::Current` or `AssistOption::Current` in memory.
class OptionPanelBase : public Component {
  COMPONENT(OptionPanelBase, Component);

 public:
  /// Wires the controls and shows the present values.
  virtual Task<> InitializeAsync() = 0;
  /// Shows the records' values again.
  virtual void UpdateData(bool doNotify) {}
  /// Copies the controls into the records.
  virtual void Save() = 0;

  /// Ends every `Observe`, so that a closing panel does not answer the return of the stored records with its own
  /// values.
  void StopObserving() { _stopped.OnNext(); }

 protected:
  void SetInfoButton(const Ref<Button>& button, std::string help);
  /// What `read` returns now, and again in each frame in which it has changed.
  template <class Read>
  auto Observe(Read read) const {
    return EveryValueChanged(read).TakeUntil(_stopped);
  }
  /// Now, and whenever the mode or the notes that are assisted change.
  Observable<> ObserveAssists() const;

 private:
  Subject<> _stopped;
};

}  // namespace Game
