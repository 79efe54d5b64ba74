#pragma once

#include <stdexcept>

namespace Engine {

/// Base of every error that fails a task and leaves the process running.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  /// Whether the player has already been told of it. It still ends its flow and can be caught, but is not logged.
  bool IsExplained() const noexcept { return _isExplained; }
  void MarkExplained() noexcept { _isExplained = true; }

 private:
  bool _isExplained = false;
};

/// An empty reference was followed.
class NullReferenceError : public Error {
 public:
  using Error::Error;
};

/// An object was not of the type that was required.
class InvalidCastError : public Error {
 public:
  using Error::Error;
};

/// An index, key or value lies outside what exists or can be represented.
class OutOfRangeError : public Error {
 public:
  using Error::Error;
};

/// A caller passed something that the operation cannot take.
class ArgumentError : public Error {
 public:
  using Error::Error;
};

/// The operation makes no sense in the object's present state.
class InvalidOperationError : public Error {
 public:
  using Error::Error;
};

/// Text or bytes are not in the form that their reader expects.
class FormatError : public Error {
 public:
  using Error::Error;
};

/// A file could not be read or written.
class IoError : public Error {
 public:
  using Error::Error;
};

/// Ends a cancelled flow. It is ordinary control flow: never logged, and not caught as an `Error`.
class OperationCanceled : public std::exception {
 public:
  const char* what() const noexcept override { return "The operation was canceled."; }
};

}  // namespace Engine
