#pragma once

#include "engine/scene/component.h"
#include "pumice/prelude.h"

namespace Pumice {

/// The root component of a scene: a screen's presenter, or a resident module that several screens share.
///
/// `SceneManager` takes it through `InitializeAsync`, `OnChangeSceneAsync` (resident modules only), `OpenAsync`,
/// `FinishOpenAsync` and in the end `CloseAsync`.
class ModuleBase : public Component {
  COMPONENT(ModuleBase, Component);

 public:
  /// True once the module has been opened.
  bool IsInitialized() const { return _isInitialized; }

  /// Once, after the module's own slots have been filled.
  virtual Task<> InitializeAsync() { return {}; }
  virtual Task<> OpenAsync() { return {}; }
  virtual Task<> CloseAsync() { return {}; }
  /// After the change is complete. Nobody waits for it.
  virtual Task<> FinishOpenAsync() { return {}; }
  /// Each time a presenter that declares this module is being loaded.
  virtual Task<> OnChangeSceneAsync() { return {}; }
  /// The type of resident module that one of its `Module<T>` slots is filled with: `T` itself, unless the presenter
  /// chooses a kind derived from it for that slot, as a screen chooses its header.
  virtual const Type& ModuleTypeFor(const RefBase& slot, const Type& declared) const { return declared; }

 private:
  friend class SceneManager;

  bool _isInitialized = false;
};

/// Marks a view that covers its screen as a screen does, such as a prize wheel over a result: pictured on its own as
/// screens and popups are. `MARKS(ShownAsScreen{})`.
struct ShownAsScreen {};
/// Marks a presenter that is never pushed on the back stack: `MARKS(IgnoreBackScene{})`.
struct IgnoreBackScene {};
/// Marks a presenter that cannot open without what its caller hands it, such as the chosen song and deck or the result
/// of a live: `MARKS(NeedsContext{})`. `SceneManager` refuses to load it bare, and a link that names it is turned away.
struct NeedsContext {};

/// Marks a presenter that nothing from outside may interrupt, such as a link that would lead the player away:
/// `MARKS(Uninterruptible{})` for as long as it is on screen, as a live is, and `MARKS(Uninterruptible{.UntilOpened =
/// true})` only until its `FinishOpenAsync` has ended, as a draw's result showing its cards. `SceneManager` says when
/// the game may be interrupted.
struct Uninterruptible {
  bool UntilOpened = false;
};

/// Marks a presenter whose opening waits on something from outside, such as the server's answer: `Start` begins it as
/// a change to the presenter begins, before its template is built, so that the answer comes meanwhile. What `Start`
/// returns is held until the change ends; the presenter takes up what was started as it initializes.
/// `MARKS(StartsAhead{&GachaTopPresenter::AskAhead})`.
struct StartsAhead {
  Disposable (*Start)();
};

enum class SlotPolicy { Share, ForceUnload };

/// What `SceneManager` knows of a module slot.
class ModuleSlotKind final : public FieldKind {
 public:
  constexpr ModuleSlotKind(const Type& (*moduleType)(), SlotPolicy policy) : ModuleType(moduleType), Policy(policy) {}

  const Type& (*const ModuleType)();
  const SlotPolicy Policy;
};

/// A listed field of a presenter that `SceneManager` fills with the resident module of exactly type `T`, or of the
/// type derived from it that the presenter's `ModuleTypeFor` chooses. The module stays open across a change to another
/// presenter that declares it, unless that slot says `ForceUnload`.
template <class T, SlotPolicy Policy = SlotPolicy::Share>
class Module : public Ref<T> {
 public:
  static const FieldKind& OwnFieldKind() {
    static constexpr ModuleSlotKind Kind(&TypeOf<T>, Policy);
    return Kind;
  }
};

}  // namespace Pumice
