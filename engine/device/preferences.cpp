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

struct Store {
  std::string Path;
  Values Entries;
};
Store loaded;

Values Read(const std::string& path) {
  if (!FileExists(path)) return {};
  try {
    const auto bytes = ReadFile(path);
    BinaryReader file(bytes, Signature);
    Values values;
    for (size_t count = file.ReadCount(); count > 0; --count) {
      const std::string key = file.ReadText();
      values[key] = file.ReadText();
    }
    return values;
  } catch (const FormatError&) {
    // It may hold the only copy of a login, so it is kept for support instead of being overwritten.
    std::error_code ignored;
    std::filesystem::rename(path, path + ".damaged", ignored);
    return {};
  }
}

const Values& Current() {
  const std::string path = Folders::Root() + "/preferences";
  if (loaded.Path != path) loaded = {path, Read(path)};
  return loaded.Entries;
}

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
  AtomicFile file(loaded.Path);
  file.Write(std::move(contents).Finish());
  file.Sync();
  file.Commit();
  loaded.Entries = std::move(values);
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

void Preferences::Unload() { loaded = {}; }

}  // namespace Engine
