/*
 * Computes the keys under which made assets are cached. Inputs gathers everything a result depends
 * on into one string, and Digest hashes it into the key that a Recipe carries beside the function
 * that makes the bytes. The order of the calls counts, as each appends to that string.
 */
#include "content/generator/recipe.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <map>
#include <mutex>

#include "content/generator/files.h"

namespace Content {
namespace {

namespace fs = std::filesystem;

std::string DigestOfCode(const std::string& path) {
  const fs::path root = SourceRoot() / path;
  const std::vector<fs::path> files = fs::is_directory(root) ? FilesUnder(root) : std::vector{root};
  // The modification time of the running program's own file stands for the time of the build.
  const auto builtAt = fs::last_write_time("/proc/self/exe");
  Inputs inputs;
  for (const fs::path& file : files) {
    if (file.extension() != ".cpp" && file.extension() != ".h") continue;
    std::string code = ReadText(file);
    // An old program would file its results under the new code's key, for every checkout to find.
    if (fs::last_write_time(file) > builtAt) {
      throw ContentError(fmt::format("{} has changed since this program was built", file.string()));
    }
    std::erase_if(code, [](unsigned char letter) { return std::isspace(letter) != 0; });
    inputs.Text(code);
  }
  return inputs.Digest();
}

}  // namespace

Inputs& Inputs::Text(std::string_view text) {
  // The length in front keeps neighbours apart: "ab" and "c" give "2:ab1:c", while "a" and "bc"
  // give "1:a2:bc". Plain joining would give both the same key.
  _parts.append(std::to_string(text.size())).append(":").append(text);
  return *this;
}

Inputs& Inputs::Data(std::span<const std::uint8_t> bytes) {
  return Text({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

Inputs& Inputs::Number(double number) { return Text(fmt::to_string(number)); }

Inputs& Inputs::Code(const std::string& path) {
  static std::mutex mutex;
  static std::map<std::string, std::string> digests;
  // Each path is digested once per process. The lock is held meanwhile, so DigestOfCode must not
  // call Code itself. A digest that throws is not stored, and the next call tries again.
  const std::scoped_lock lock(mutex);
  if (!digests.contains(path)) digests.emplace(path, DigestOfCode(path));
  return Text(digests.at(path));
}

std::string Inputs::Digest() const {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(_parts.data()), _parts.size(), digest.data());
  constexpr std::string_view Digits = "0123456789abcdef";
  std::string text;
  // The high half of a byte comes first: 47 is 2 * 16 + 15 and becomes "2f".
  for (const unsigned char byte : digest) text.append({Digits[byte / 16], Digits[byte % 16]});
  return text;
}

Recipe Recipe::Of(Bytes bytes) {
  Inputs inputs;
  // The bytes must be hashed before the next line moves them into the function, which returns a
  // copy at each call.
  inputs.Text("bytes").Data(bytes);
  return {inputs, [bytes = std::move(bytes)] { return bytes; }};
}

}  // namespace Content
