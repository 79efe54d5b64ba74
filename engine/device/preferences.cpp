#include "engine/device/preferences.h"

#include <filesystem>
#include <map>

#include "engine/core/binary_io.h"
#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/device/folders.h"

namespace Engine {
namespace {

constexpr char Signature[] = "VPF1";

using Values = std::map<std::string, std::string>;

/// Beside the store, the same contents, written after it: whichever of the two a failing disk spoils, the other
/// holds the last good state.
constexpr char CopySuffix[] = ".last";
/// A store that could not be read is kept under this name, since it may hold the only copy of a login.
constexpr char DamagedSuffix[] = ".damaged";

struct Store {
  std::string Path;
  Values Entries;
  bool IsLost = false;
};
Store loaded;

bool Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

/// Nothing when the file is missing, damaged, or not a file at all.
std::optional<Values> TryRead(const std::string& path) {
  try {
    const auto bytes = ReadFile(path);
    BinaryReader file(bytes, Signature);
    Values values;
    for (size_t count = file.ReadCount(); count > 0; --count) {
      const std::string key = file.ReadText();
      values[key] = file.ReadText();
    }
    return values;
  } catch (const Error&) {
    return std::nullopt;
  }
}

void SetAside(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path + DamagedSuffix, ignored);
  std::filesystem::rename(path, path + DamagedSuffix, ignored);
  if (Exists(path)) std::filesystem::remove_all(path, ignored);
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& contents) {
  AtomicFile file(path);
  file.Write(contents);
  file.Sync();
  file.Commit();
}

Store Read(const std::string& path) {
  const std::string copy = path + CopySuffix;
  if (auto values = TryRead(path)) return {path, std::move(*values)};
  const bool wasStored = Exists(path) || Exists(copy) || Exists(path + DamagedSuffix);
  if (Exists(path)) SetAside(path);
  if (auto values = TryRead(copy)) {
    try {
      WriteFile(path, ReadFile(copy));
    } catch (const IoError&) {
      // Read from the copy until a change writes the store again.
    }
    return {path, std::move(*values)};
  }
  if (Exists(copy)) SetAside(copy);
  return {path, {}, wasStored};
}

const Store& Loaded() {
  const std::string path = Folders::Root() + "/preferences";
  if (loaded.Path != path) loaded = Read(path);
  return loaded;
}

const Values& Current() { return Loaded().Entries; }

template <class Edit>
void Change(Edit edit) {
  Values values = Current();
  edit(values);

  BinaryWriter contents(Signature);
  contents.WriteCount(values.size());
  for (const auto& [key, value] : values) {
    contents.WriteText(key);
    contents.WriteText(value);
  }
  const std::vector<uint8_t> bytes = std::move(contents).Finish();
  WriteFile(loaded.Path, bytes);
  loaded.Entries = std::move(values);
  try {
    WriteFile(loaded.Path + CopySuffix, bytes);
  } catch (const IoError&) {
    // The store itself is written; the copy is mended by the next change.
  }
}

}  // namespace

bool Preferences::HasKey(const std::string& key) { return Current().contains(key); }

std::optional<std::string> Preferences::GetString(const std::string& key) {
  const Values& values = Current();
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

void Preferences::SetString(const std::string& key, std::string value) {
  Change([&](Values& values) { values[key] = std::move(value); });
}

void Preferences::DeleteKey(const std::string& key) {
  Change([&](Values& values) { values.erase(key); });
}

void Preferences::DeleteAll() {
  Change([](Values& values) { values.clear(); });
}

bool Preferences::IsLost() { return Loaded().IsLost; }

void Preferences::Unload() { loaded = {}; }

}  // namespace Engine
