/*
 * Finds positions by hash through chains of links, one chain per bucket, newest first. The bucket
 * count stays a power of two, so that a mask can pick the bucket. Different keys may share a hash,
 * so callers must compare the keys at the positions they get.
 */
#include "engine/core/hash.h"

#include "engine/core/errors.h"

namespace Engine::Detail {
namespace {

/// Spreads keys such as consecutive ids and aligned addresses over all bits.
std::uint32_t Scramble(std::size_t hash) { return static_cast<std::uint32_t>((hash * 0x9E3779B97F4A7C15ULL) >> 32); }

}  // namespace

void ThrowMissingKey(const std::string& key) { throw OutOfRangeError("The key (" + key + ") is not in the map."); }

void ThrowDuplicateKey(const std::string& key) { throw ArgumentError("The key (" + key + ") is already in the map."); }

int HashIndex::First(std::size_t hash) const {
  if (_buckets.IsEmpty()) return -1;
  const std::uint32_t scrambled = Scramble(hash);
  return Seek(_buckets.Data()[scrambled & (_buckets.size() - 1)], scrambled);
}

int HashIndex::Next(int position) const { return Seek(_links[position].Next, _links[position].Hash); }

void HashIndex::Append(std::size_t hash) {
  _links.Add({Scramble(hash), -1});
  // The ninth entry grows 8 buckets to 32. `Rebuild` chains the new link along with the old ones.
  if (_links.Count() > _buckets.Count()) {
    Rebuild(_buckets.IsEmpty() ? 8 : _buckets.Count() * 4);
  } else {
    Chain(_links.Count() - 1);
  }
}

void HashIndex::Erase(int position) {
  const Link removed = _links.RemoveAt(position);
  // The last position is the newest and so heads its bucket, which makes unhooking it enough. Any
  // other removal shifts later positions and invalidates the stored ones.
  if (position == _links.Count()) {
    _buckets.Data()[removed.Hash & (_buckets.size() - 1)] = removed.Next;
  } else {
    Rebuild(_buckets.Count());
  }
}

void HashIndex::Clear() {
  _links.Clear();
  _buckets.Clear();
}

int HashIndex::Seek(int position, std::uint32_t hash) const {
  const Link* links = _links.Data();
  while (position >= 0 && links[position].Hash != hash) position = links[position].Next;
  return position;
}

void HashIndex::Chain(int position) {
  Link& link = _links[position];
  link.Next = std::exchange(_buckets.Data()[link.Hash & (_buckets.size() - 1)], position);
}

void HashIndex::Rebuild(int bucketCount) {
  _buckets.Resize(bucketCount);
  _buckets.Fill(-1);
  // Ascending order puts the newest position at the head of each chain, as `Erase` relies on.
  for (int position = 0; position < _links.Count(); ++position) Chain(position);
}

}  // namespace Engine::Detail
