#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// A fixed number of copies of a component's object, handed out in turn and made when first needed.
template <class T>
class RingBuffer {
 public:
  RingBuffer() = default;
  /// Copies go beside the original unless a parent is given. With `deactivates`, each is switched off as it is handed
  /// out, so that switching it on starts it afresh.
  explicit RingBuffer(Ref<T> baseObject, int size = 8, ObjectRef parent = {}, bool deactivates = true)
      : _baseObject(baseObject),
        _parent(parent ? parent.Get() : baseObject->GetGameObject()->ParentOrNull()),
        _objects(Array<Ref<T>>::OfSize(size)),
        _isActiveProcess(deactivates) {}

  Ref<T> Get() {
    _index = _index + 1 < _objects.Count() ? _index + 1 : 0;
    auto& slot = _objects[_index];
    if (!IsAlive(slot)) slot = Instantiate(_baseObject, _parent.Lock());
    if (_isActiveProcess) slot->SetActive(false);
    return slot;
  }
  /// Slots that have not been used yet are empty.
  const Array<Ref<T>>& Buffers() const { return _objects; }

 private:
  Ref<T> _baseObject;
  Weak<GameObject> _parent;
  Array<Ref<T>> _objects;
  int _index = -1;
  bool _isActiveProcess = true;
};

}  // namespace Game
