/*
 * Collects what makers add: rows by table, recipes by path and by bundle, and requirements that
 * are checked at the end. Makers register themselves as their static objects are constructed, and
 * All hands them out sorted by stage and name. Both deliveries and the bundles take their recipes
 * through Insert, which refuses bad paths and duplicates. Pictures become recipes that expand
 * custom SVG elements and draw only when run.
 */
#include "content/generator/catalog.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "content/generator/files.h"
#include "content/generator/picture.h"

namespace Content {
namespace {

// A static inside a function is built on first use, so makers in other source files can register
// before this file's own statics would be ready.
std::vector<const Maker*>& RegisteredMakers() {
  static std::vector<const Maker*> makers;
  return makers;
}

// A path with ".." anywhere is refused, even inside a name such as "a..b.png". A second recipe for
// the same path throws instead of replacing the first.
void Insert(Catalog::Assets& assets, const std::string& path, Recipe recipe) {
  if (path.empty() || path.starts_with('/') || path.find("..") != std::string::npos) {
    throw ContentError(fmt::format("\"{}\" is not a relative path", path));
  }
  if (!assets.emplace(path, std::move(recipe)).second) throw ContentError(path + " is made twice");
}

}  // namespace

std::vector<std::string> Catalog::Sources(const std::string& folder, std::string_view ending) const {
  std::vector<std::string> paths;
  for (const auto& file : FilesUnder(_sourceRoot / folder)) {
    // The result keeps the folder, as in "jackets/a.svg" for the folder "jackets", so it can go
    // straight to ReadSource.
    if (file.native().ends_with(ending)) paths.push_back(file.lexically_relative(_sourceRoot));
  }
  return paths;
}

std::string Catalog::ReadSource(const std::string& path) const { return ReadText(_sourceRoot / path); }

Json Catalog::ReadJson(const std::string& path) const {
  try {
    // The parser's own exceptions are on, so that the handler below can put the path in front of
    // the message.
    return Json::parse(ReadSource(path), nullptr, true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    throw ContentError(fmt::format("{}: {}", path, error.what()));
  }
}

void Catalog::AddRow(const std::string& table, Json row) {
  if (!row.is_object()) throw ContentError(fmt::format("{}: {} is not a row", table, row.dump()));
  _tables[table].push_back(std::move(row));
}

// An unknown table gives a shared empty list and is not created by asking, so it does not turn up
// in Tables.
const std::vector<Json>& Catalog::Rows(const std::string& table) const {
  static const std::vector<Json> none;
  const auto found = _tables.find(table);
  return found == _tables.end() ? none : found->second;
}

// With neither "table" nor "each" there is one empty set, so the entry still yields a single
// result made of its "values". The conditions are tested before "values" is laid underneath, so a
// default from there cannot meet a condition.
std::vector<Json> Catalog::ValuesOf(const Json& entry) const {
  std::vector<Json> sets =
      entry.contains("table") ? Rows(entry["table"]) : entry.value("each", std::vector{Json::object()});
  const Json where = entry.value("where", Json::object());
  for (const auto& condition : where.items()) {
    // A lone value becomes a list of one, so "where": {"Kind": 1} and {"Kind": [1]} mean the same.
    const Json allowed = condition.value().is_array() ? condition.value() : Json::array({condition.value()});
    std::erase_if(sets, [&](const Json& values) {
      // A missing member counts as null, so such a set is dropped unless null is among the allowed
      // values.
      return std::find(allowed.begin(), allowed.end(), values.value(condition.key(), Json())) == allowed.end();
    });
  }
  for (Json& values : sets) {
    Json merged = entry.value("values", Json::object());
    // The set wins over the defaults: {"a": 1, "b": 2} updated with {"b": 3} gives {"a": 1, "b":
    // 3}.
    merged.update(values);
    values = std::move(merged);
  }
  return sets;
}

void Catalog::Add(const std::string& path, Recipe recipe, Delivery delivery) {
  Insert(delivery == Delivery::Download ? _downloads : _builtIns, path, std::move(recipe));
}

void Catalog::Add(const std::string& path, const Inputs& inputs, std::function<Bytes()> make, Delivery delivery) {
  Add(path, Recipe(inputs, std::move(make)), delivery);
}

void Catalog::AddPicture(const std::string& path, std::string svg, Delivery delivery) {
  Add(path, Picture(path, std::move(svg)), delivery);
}

void Catalog::AddToBundle(const std::string& bundle, const std::string& asset, Recipe recipe) {
  Insert(_bundles[bundle].Assets, asset, std::move(recipe));
}

// Creates the bundle if it is new. The dependency may be added later, as MissingAssets is what
// looks for it.
void Catalog::AddDependency(const std::string& bundle, const std::string& dependency) {
  _bundles[bundle].Dependencies.push_back(dependency);
}

Recipe Catalog::Picture(const std::string& name, std::string svg) const {
  const PictureFormat format = PictureFormatOf(name);
  Inputs inputs;
  inputs.Code("generator/picture.cpp").Number(static_cast<int>(format)).Text(svg);
  std::map<std::string, std::shared_ptr<const SvgElement>> used;
  // Only elements defined by now are seen. The search text, with its trailing space, is the one
  // that ExpandSvgElement uses, so the elements whose digests enter the key are those that get
  // expanded.
  for (const auto& [tag, element] : _svgElements) {
    if (svg.find("<" + tag + " ") == std::string::npos) continue;
    inputs.Text(element->Sources.Digest());
    used.emplace(tag, element);
  }
  // The shared pointers keep the elements alive in the recipe. They are expanded in order of tag,
  // each over the output of the one before.
  return {inputs, [svg = std::move(svg), used = std::move(used), format] {
            std::string expanded = svg;
            for (const auto& [tag, element] : used) expanded = ExpandSvgElement(expanded, tag, element->Expand);
            return Encode(Rasterize(expanded), format);
          }};
}

void Catalog::DefineSvgElement(const std::string& name, SvgElement element) {
  if (!_svgElements.emplace(name, std::make_shared<SvgElement>(std::move(element))).second) {
    throw ContentError(fmt::format("<{}> is defined twice", name));
  }
}

// The first to ask for a path is the one named; later requirements for it are dropped.
void Catalog::Require(const std::string& path, std::string wantedBy) {
  _requirements.emplace(path, std::move(wantedBy));
}

std::vector<std::string> Catalog::MissingAssets() const {
  std::vector<std::string> messages;
  std::set<std::string> bundled;
  for (const auto& [name, bundle] : _bundles) {
    for (const auto& [asset, recipe] : bundle.Assets) bundled.insert(asset);
    for (const std::string& dependency : bundle.Dependencies) {
      if (_bundles.contains(dependency)) continue;
      messages.push_back(fmt::format("bundle {} needs the bundle {}, which nothing makes", name, dependency));
    }
  }
  for (const auto& [path, wantedBy] : _requirements) {
    // A bundled asset meets a requirement by its bare name, whichever bundle holds it.
    if (_downloads.contains(path) || _builtIns.contains(path) || bundled.contains(path)) continue;
    messages.push_back(fmt::format("{} needs {}, which nothing makes", wantedBy, path));
  }
  return messages;
}

// The list keeps this pointer and the object keeps the name's, so both must last as long as All
// may be called. The static objects and string literals of CONTENT_MAKER do.
Maker::Maker(const char* name, Stage stage, void (*run)(Catalog&)) : Name(name), RunsIn(stage), Run(run) {
  RegisteredMakers().push_back(this);
}

std::vector<const Maker*> Maker::All() {
  std::vector<const Maker*> makers = RegisteredMakers();
  std::sort(makers.begin(), makers.end(), [](const Maker* left, const Maker* right) {
    // Stages compare in the order of their declaration. The names are wrapped in views so that
    // their text is compared and not their addresses.
    return std::pair(left->RunsIn, std::string_view(left->Name)) <
           std::pair(right->RunsIn, std::string_view(right->Name));
  });
  return makers;
}

}  // namespace Content
