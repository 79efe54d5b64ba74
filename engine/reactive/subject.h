#pragma once

#include <vector>

#include "engine/reactive/observable.h"

namespace Engine {

namespace Detail {

class Broadcaster : public Stream {
 public:
  void Listen(const Ref<Listener>& listener) override;
  void Emit(const void* value);
  void Complete();
  bool HasListeners() const;

  /// Completes when the object of which `member` is a field is destroyed.
  void EndWithOwnerOf(const void* member);
  /// Completes in the next frame: waiting flows must not continue in the middle of a destructor.
  void Abandon();

 private:
  void DropStopped();

  std::vector<Ref<Listener>> _listeners;
  int _depth = 0;
  bool _isCompleted = false;
};

/// Greets each new listener with the latest values.
template <class T>
class Replayer final : public Broadcaster {
 public:
  void Listen(const Ref<Listener>& listener) override {
    Broadcaster::Listen(listener);
    for (const T& value : std::vector<T>(Values)) listener->Next(&value);
  }

  std::vector<T> Values;
};

/// Greets each new listener with the current value.
template <class T>
class Holder final : public Broadcaster {
 public:
  explicit Holder(T value) : Value(std::move(value)) {}
  void Listen(const Ref<Listener>& listener) override {
    Broadcaster::Listen(listener);
    const T current = Value;
    listener->Next(&current);
  }

  T Value;
};

/// A stream that is written by its owner. As a member of an `Object`, it ends when the object is destroyed.
template <class T, class Kind>
class Source : public Observable<T> {
 public:
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;
  ~Source() { Own().Abandon(); }

  void OnCompleted() { Own().Complete(); }
  bool HasObservers() const { return Own().HasListeners(); }

 protected:
  explicit Source(const Ref<Kind>& stream) : Observable<T>(stream) { stream->EndWithOwnerOf(this); }
  Kind& Own() const { return *static_cast<Kind*>(this->_stream.Untyped()); }
};

}  // namespace Detail

/// An event. Keep it private and hand it out as an `Observable`.
template <class T = Unit>
class Subject : public Detail::Source<T, Detail::Broadcaster> {
 public:
  Subject() : Subject::Source(New<Detail::Broadcaster>()) {}

  void OnNext(const T& value) { this->Own().Emit(&value); }
  void OnNext()
    requires std::is_same_v<T, Unit>
  {
    OnNext(Unit{});
  }
};

/// An event whose new subscribers first get the last `capacity` values.
template <class T = Unit>
class ReplaySubject : public Detail::Source<T, Detail::Replayer<T>> {
 public:
  explicit ReplaySubject(size_t capacity = 1)
      : ReplaySubject::Source(New<Detail::Replayer<T>>()), _capacity(capacity) {}

  void OnNext(const T& value = {}) {
    auto& values = this->Own().Values;
    values.push_back(value);
    if (values.size() > _capacity) values.erase(values.begin());
    this->Own().Emit(&value);
  }

 private:
  size_t _capacity;
};

/// A value that tells its subscribers what it is when they subscribe, and again whenever it changes.
template <class T>
class ReactiveProperty : public Detail::Source<T, Detail::Holder<T>> {
 public:
  ReactiveProperty() : ReactiveProperty(T{}) {}
  explicit ReactiveProperty(T value) : ReactiveProperty::Source(New<Detail::Holder<T>>(std::move(value))) {}

  const T& Value() const { return this->Own().Value; }
  void SetValue(T value) {
    if (!(value == Value())) SetValueAndForceNotify(std::move(value));
  }
  void SetValueAndForceNotify(T value) {
    this->Own().Value = value;
    this->Own().Emit(&value);
  }
  void SetValueWithoutNotify(T value) { this->Own().Value = std::move(value); }

  /// Later values only.
  Observable<T> Changes() const { return this->Skip(1); }
};

}  // namespace Engine
