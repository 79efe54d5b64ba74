#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

/// A fault in the content's sources. Its message names the file or row to mend.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Everything that an asset's bytes depend on. Equal inputs share one cached result, across checkouts.
class Inputs {
 public:
  Inputs& Text(std::string_view text);
  Inputs& Data(std::span<const std::uint8_t> bytes);
  Inputs& Number(double number);

  /// The C++ that computes the asset: a file, or every source in a folder, relative to content/. White space
  /// does not count, so reformatting remakes nothing.
  Inputs& Code(const std::string& path);

  /// A SHA-256 of all of the above, in hexadecimal.
  std::string Digest() const;

 private:
  std::string _parts;
};

/// How to make one asset. `Make` runs on a worker thread, and only when the cache has nothing under `Key`.
struct Recipe {
  Recipe(const Inputs& inputs, std::function<Bytes()> make) : Key(inputs.Digest()), Make(std::move(make)) {}

  /// An asset whose bytes are already at hand.
  static Recipe Of(Bytes bytes);

  std::string Key;
  std::function<Bytes()> Make;
};

}  // namespace Content
