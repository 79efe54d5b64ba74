/*
 * Turns the source files into rows and assets of a catalog. AddRowFiles reads the tables;
 * AddAssetFiles then sorts every other source by its place or ending: files in delivery folders
 * are taken nearly as they are, while *.assets.json files describe assets to be made from
 * templates and values. Both work through Reading, so that a failure names the source it came
 * from.
 */
#include "content/generator/source_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "content/generator/catalog.h"
#include "content/generator/placeholders.h"

namespace Content {
namespace {

constexpr std::string_view SvgEnding = ".svg";
constexpr std::string_view DependenciesFile = "dependencies.json";

/// Runs `work`, and puts the source's name before any failure.
void Reading(const std::string& source, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    // A message that already starts with the source is passed on as it is, so the name does not
    // appear twice.
    const std::string_view message = error.what();
    throw ContentError(message.starts_with(source) ? std::string(message) : fmt::format("{}: {}", source, message));
  }
}

/// A list holds rows, and groups of the form {"defaults": {...}, "rows": [...]}.
void AddRowList(Catalog& catalog, const std::string& table, const Json& list, const Json& defaults) {
  // A single object counts as a list of one.
  for (const Json& entry : list.is_array() ? list : Json::array({list})) {
    // Each entry starts from its own copy of the defaults, so nothing leaks into the next one.
    // Later values win: an outer default {"A": 1}, a group default {"A": 2} and a row {"B": 3}
    // give {"A": 2, "B": 3}. The update is shallow, so a nested object is replaced as a whole.
    Json merged = defaults;
    if (entry.contains("rows")) {
      merged.update(entry.value("defaults", Json::object()));
      AddRowList(catalog, table, entry["rows"], merged);
    } else {
      merged.update(entry);
      catalog.AddRow(table, std::move(merged));
    }
  }
}

std::optional<std::string> PathBelow(const std::string& source, const std::string& folder) {
  const std::size_t found = source.find("/" + folder + "/");
  // The 2 stands for the slashes around the folder: "ui/download/a/b.png" gives "a/b.png". The
  // first such folder in the path counts.
  return found == std::string::npos ? std::nullopt : std::optional(source.substr(found + folder.size() + 2));
}

bool IsPicture(std::string_view name) { return name.ends_with(".png") || name.ends_with(".jpg"); }

/// "a.png.svg" becomes the picture "a.png"; any other file is delivered as it is.
std::pair<std::string, Recipe> AssetOfFile(const Catalog& catalog, const std::string& source, const std::string& name) {
  if (name.ends_with(SvgEnding)) {
    const std::string picture = name.substr(0, name.size() - SvgEnding.size());
    // A drawing without a picture's ending before ".svg", such as "a.svg", falls through and is
    // delivered as SVG.
    if (IsPicture(picture)) return {picture, catalog.Picture(picture, catalog.ReadSource(source))};
  }
  return {name, Recipe::Of(ToBytes(catalog.ReadSource(source)))};
}

// The first folder names the bundle and the rest names the asset in it: "ui/icons/a.png" puts
// "icons/a.png" into the bundle "ui".
void AddBundleFile(Catalog& catalog, const std::string& source, const std::string& path) {
  const std::size_t slash = path.find('/');
  if (slash == std::string::npos) throw ContentError("a bundle is a folder");
  const std::string bundle = path.substr(0, slash);
  const std::string name = path.substr(slash + 1);
  // This name is special only directly in the bundle's folder. The file lists what the bundle
  // depends on and does not become an asset itself.
  if (name == DependenciesFile) {
    for (const Json& dependency : catalog.ReadJson(source)) catalog.AddDependency(bundle, dependency);
    return;
  }
  auto [asset, recipe] = AssetOfFile(catalog, source, name);
  catalog.AddToBundle(bundle, asset, std::move(recipe));
}

// The first match wins, in the order download, builtin, bundles. A source in none of these folders
// adds nothing and is no error, which lets AddAssetFiles pass every file through here.
void AddFile(Catalog& catalog, const std::string& source) {
  for (const auto& [folder, delivery] : {std::pair("download", Delivery::Download), {"builtin", Delivery::BuiltIn}}) {
    if (const auto path = PathBelow(source, folder)) {
      auto [asset, recipe] = AssetOfFile(catalog, source, *path);
      catalog.Add(asset, std::move(recipe), delivery);
      return;
    }
  }
  if (const auto path = PathBelow(source, "bundles")) AddBundleFile(catalog, source, *path);
}

// One entry yields an asset for each set of values that the catalog gives for it. The path, the
// template's file name, its text and the bundle's name are all filled in from that same set.
void AddDescribedAssets(Catalog& catalog, const std::string& source, const Json& entry) {
  // Templates are found relative to the folder of the file that names them; the slash is kept.
  const std::string folder = source.substr(0, source.rfind('/') + 1);
  for (const Json& values : catalog.ValuesOf(entry)) {
    const std::string path = FillPlaceholders(entry.at("path").get<std::string>(), values);
    // An entry without a template makes nothing. It only states that the path has to exist, and
    // who needs it.
    if (!entry.contains("template")) {
      catalog.Require(path, fmt::format("{} ({})", entry.value("table", "an entry"), source));
      continue;
    }
    const std::string file = folder + FillPlaceholders(entry["template"].get<std::string>(), values);
    // A value such as "A & B" would break the markup of a template in SVG or XML, but must stay as
    // it is in other texts.
    const bool isMarkup = file.ends_with(SvgEnding) || file.ends_with(".xml");
    std::string text = FillPlaceholders(catalog.ReadSource(file), values, isMarkup ? Escape::Xml : Escape::None);
    Recipe recipe = IsPicture(path) ? catalog.Picture(path, std::move(text)) : Recipe::Of(ToBytes(text));
    // A bundled asset is not added for delivery by itself, so "builtIn" has no effect beside
    // "bundle".
    if (entry.contains("bundle")) {
      catalog.AddToBundle(FillPlaceholders(entry["bundle"].get<std::string>(), values), path, std::move(recipe));
    } else {
      catalog.Add(path, std::move(recipe), entry.value("builtIn", false) ? Delivery::BuiltIn : Delivery::Download);
    }
  }
}

}  // namespace

void AddRowFiles(Catalog& catalog) {
  for (const std::string& source : catalog.Sources("", ".rows.json")) {
    Reading(source, [&] {
      const Json tables = catalog.ReadJson(source);
      for (const auto& table : tables.items()) AddRowList(catalog, table.key(), table.value(), Json::object());
    });
  }
}

void AddAssetFiles(Catalog& catalog) {
  for (const std::string& source : catalog.Sources("", "")) {
    Reading(source, [&] {
      // The ending is tested before the folder, so a description inside a delivery folder is
      // carried out, not delivered.
      if (!source.ends_with(".assets.json")) return AddFile(catalog, source);
      for (const Json& entry : catalog.ReadJson(source)) AddDescribedAssets(catalog, source, entry);
    });
  }
}

}  // namespace Content
