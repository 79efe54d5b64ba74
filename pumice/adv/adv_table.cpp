/*
 * Reads the story's lookup tables from text files into the static maps of ADVTable. LoadAllAsync
 * waits for all the files together; for each one LoadAsync splits the text into lines and fields
 * and makes the values with a converter, and LoadInto puts the finished map in place. Once
 * everything has loaded, `_isInitialized` makes later calls return at once.
 */
#include "pumice/adv/adv_table.h"

#include "engine/async/waits.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "pumice/adv/adv_asset_loader.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/adv/adv_utility.h"

namespace Pumice::ADV {
namespace {

constexpr std::string_view FullWidthColon = "\uFF1A";

// Cuts at both ASCII and full-width colons and keeps empty fields: "a::b" gives "a", "" and "b".
// An empty line still gives one empty field, so the result has at least one element.
Array<std::string> SplitFields(std::string_view line) {
  Array<std::string> fields;
  std::size_t start = 0;
  for (std::size_t at = 0; at < line.size();) {
    if (line[at] == ':') {
      fields.Add(std::string(line.substr(start, at - start)));
      start = ++at;
    } else if (line.substr(at).starts_with(FullWidthColon)) {
      fields.Add(std::string(line.substr(start, at - start)));
      start = at += FullWidthColon.size();
    } else {
      ++at;
    }
  }
  fields.Add(std::string(line.substr(start)));
  return fields;
}

int ParseWhole(const std::string& text) {
  if (const auto value = TryParseInt(text)) return *value;
  throw FormatError("整数ではありません: " + text);
}

float ParseFraction(const std::string& text) {
  if (const auto value = TryParseFloat(text)) return *value;
  throw FormatError("小数ではありません: " + text);
}

/// Stores a table as soon as its file is read, whatever becomes of the others.
template <class V>
Task<> LoadInto(Map<std::string, V>& table, Task<Map<std::string, V>> load) {
  // `table` is captured by reference and must outlive the load, as the static maps do. After a
  // failed load it keeps its former content.
  load.Then([&table, load] {
    if (load.IsSucceeded()) table = load.Result();
  });
  return load;
}

}  // namespace

template <class V>
Task<Map<std::string, V>> ADVTable::LoadAsync(std::string fileName, std::function<V(const Fields&)> convert,
                                              int fieldCount) {
  const NullableString text =
      co_await ADVAssetLoader::LoadTextAsync(Format("{0}/{1}.txt", ADVFolderPath::TableFolderPath, fileName));
  Map<std::string, V> table;
  // An absent text is no failure: the table is just empty, and lookups with a fallback use the
  // name itself.
  if (text.IsAbsent()) co_return table;
  for (const auto& line : ADVUtility::SplitNewline(text)) {
    const auto fields = SplitFields(line);
    // Skips blank lines, lines without a key and comment lines, which start with ';'.
    if (fields[0].empty() || fields[0].starts_with(';')) continue;
    // The count includes the key and lets converters index fields without a check. A vector needs
    // 3: "left:-1.5:0" gives (-1.5, 0) under "left".
    if (fields.Count() != fieldCount) {
      ADVDebugLog::LogError(fileName + " を　正常に　解析できませんでした \n " + line);
      continue;
    }
    // A number that does not parse throws here and fails the whole table, whereas a wrong field
    // count above costs only its line.
    table.Set(fields[0], convert(fields));
  }
  co_return table;
}

Task<Map<std::string, std::string>> ADVTable::LoadStringAsync(std::string fileName) {
  return LoadAsync<std::string>(std::move(fileName), [](const Fields& fields) { return fields[1]; }, 2);
}

Task<Map<std::string, int>> ADVTable::LoadIntAsync(std::string fileName) {
  return LoadAsync<int>(std::move(fileName), [](const Fields& fields) { return ParseWhole(fields[1]); }, 2);
}

Task<Map<std::string, Vector2>> ADVTable::LoadVector2Async(std::string fileName) {
  return LoadAsync<Vector2>(
      std::move(fileName),
      [](const Fields& fields) { return Vector2(ParseFraction(fields[1]), ParseFraction(fields[2])); }, 3);
}

Task<> ADVTable::LoadAllAsync() {
  if (_isInitialized) co_return;
  co_await WhenAll(std::vector<Task<>>{
      LoadInto(CharacterFacePosition, LoadVector2Async("character_face_position")),
      LoadInto(CharacterId, LoadIntAsync("character_id_table")),
      LoadInto(FaceId, LoadIntAsync("face_id_table")),
      LoadInto(BGM, LoadStringAsync("sound_bgm_table")),
      LoadInto(SE, LoadStringAsync("sound_se_table")),
      LoadInto(Position, LoadVector2Async("position_table")),
      LoadInto(Item, LoadStringAsync("item_table")),
      LoadInto(Background, LoadStringAsync("background_table")),
      LoadInto(BackgroundTransition, LoadIntAsync("background_transition_name_table")),
      LoadInto(CharacterTint, LoadStringAsync("character_tint_table")),
      LoadInto(BackgroundTint, LoadStringAsync("background_tint_table")),
      LoadInto(Effect, LoadStringAsync("effect_table")),
      LoadInto(TransparentLayer, LoadStringAsync("transparent_layer_table")),
      LoadInto(TransparentLayerType, LoadIntAsync("transparent_layer_type")),
      LoadInto(TransparentLayerTransition, LoadIntAsync("transparent_layer_transition_name_table")),
  });
  // A failed load throws before this line, so the next call reads the files again.
  _isInitialized = true;
}

}  // namespace Pumice::ADV
