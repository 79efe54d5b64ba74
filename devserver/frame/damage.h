#pragma once

#include "devserver/prelude.h"
#include "engine/core/random.h"

namespace DevServer {

/// The ways in which the control port can spoil what the server sends: an answer, its response base or a published
/// file. Each is what a broken server, a bad network or a hostile one could send.
enum class Damage {
  /// The first half of the bytes.
  Truncated,
  /// Random bytes of the same length.
  Garbage,
  /// No bytes at all.
  Empty,
  /// A MessagePack nil in place of the whole.
  Nil,
  /// Every integer becomes 2,147,483,647.
  HugeCounts,
  /// Every integer becomes -2,147,483,648.
  Negative,
  /// Every integer becomes 2^63 - 1, which fits no 32-bit field.
  HugeNumbers,
  /// Texts of thousands of wide characters.
  HugeStrings,
  /// A hundred thousand arrays, each holding the next.
  DeepNesting,
  /// Numbers become texts, texts numbers and lists numbers.
  WrongTypes,
  /// Every small integer, as enumerators are, becomes one that no enumeration has.
  UnknownEnums,
  /// Every text names a path outside the folder it would be stored in.
  EscapingPaths,
  /// A compressed block that expands to many megabytes of nothing.
  Lz4Bomb,
  /// Every map holds its first key twice, with its value each time.
  RepeatedKeys,
  /// Every integer that is not negative is one more: a value that reads as right and is not. Only planned, never at
  /// random, so that runs with a seed meet the damages they met before.
  OffByOne,
  /// An empty list, which a record reads as one of a peer that knows none of its members, all of them missing, as
  /// garbage that begins with that byte also reads. Only planned, as the one before.
  NoMembers,
};

/// "truncated", "huge-counts" and so on, in the order of the enumeration.
const Array<std::string>& DamageNames();
/// Throws, naming them all, when `name` is none.
Damage ParseDamage(const std::string& name);

/// `bytes`, a MessagePack value (compressed or not) or a plain file, spoiled in that way. A way that rewrites values
/// leaves bytes that are not MessagePack as they are.
Bytes Spoil(const Bytes& bytes, Damage damage, RandomSource& chance);

}  // namespace DevServer
