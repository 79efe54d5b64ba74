/*
 * Turns a script command's parameter text into a filled command object. Command classes are listed
 * through Declare; the first successful call of Instance builds the registry from that list, so a
 * class declared later is not in it. Find gives the resolver for a keyword, and its CreateInstance
 * makes the command, splits the text into names and values and lets the matching declaration store
 * them. Missing required values end in FormatError, while an unknown parameter name is skipped.
 */
#include "pumice/adv/adv_command.h"

#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "pumice/adv/adv_function_provider.h"
#include "pumice/adv/adv_utility.h"

namespace Pumice::ADV {
namespace {

// In UTF-8 both separators take three bytes, which is why the parsing steps on by size() and not
// by 1. An ASCII comma or colon is ordinary text in a value.
constexpr std::string_view CommandParamsSeparator = "\u3001";
constexpr std::string_view ParamValueSeparator = "\uFF1A";

struct Declared {
  std::string Keyword;
  std::type_index Type;
  std::string TypeName;
  void (*DeclareParams)(ADVParamTable&);
  ADVCommandRegistry::Maker Make;
};

std::vector<Declared>& DeclaredClasses() {
  // Created at first use, so a Declare made during static initialisation finds the list ready
  // whatever the order of the files.
  static std::vector<Declared> classes;
  return classes;
}

/// Splits at every separator, empty pieces included.
Array<std::string> SplitAll(std::string_view text, std::string_view separator) {
  // "a、、b" gives "a", "" and "b"; an empty text gives one empty piece.
  Array<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    pieces.Add(std::string(text.substr(start, at - start)));
    start = at + separator.size();
  }
  pieces.Add(std::string(text.substr(start)));
  return pieces;
}

}  // namespace

void ADVParamTable::Enter(ADVParamDeclaration declaration) {
  // The first declaration of a name wins. Empty names are filled in later, by Instance, so a
  // second nameless parameter is dropped here too.
  for (const auto& entry : _entries) {
    if (entry.Name == declaration.Name) return;
  }
  _entries.Add(std::move(declaration));
}

int ADVParamValue::ParseWhole(const std::string& text) {
  if (const auto value = TryParseInt(text)) return *value;
  throw FormatError("整数として解釈できません: " + text);
}

float ADVParamValue::ParseFraction(const std::string& text) {
  if (const auto value = TryParseFloat(text)) return *value;
  throw FormatError("小数として解釈できません: " + text);
}

bool ADVParamValue::ParseFlag(const std::string& text) {
  if (EqualsIgnoreCase(text, "True")) return true;
  if (EqualsIgnoreCase(text, "False")) return false;
  throw FormatError("True か False ではありません: " + text);
}

void ADVCommandBase::SetFunctionProvider(ADVFunctionProvider* provider) { _functionProvider = provider; }

ADVFunctionProvider* ADVCommandBase::FunctionProvider() const {
  return static_cast<ADVFunctionProvider*>(_functionProvider.Get());
}

bool ADVCommandRegistry::Declare(std::string keyword, const std::type_info& type, std::string typeName,
                                 void (*declareParams)(ADVParamTable&), Maker make) {
  DeclaredClasses().push_back({std::move(keyword), type, std::move(typeName), declareParams, std::move(make)});
  return true;
}

const ADVCommandRegistry& ADVCommandRegistry::Instance() {
  static const ADVCommandRegistry registry = [] {
    ADVCommandRegistry made;
    for (const auto& declared : DeclaredClasses()) {
      if (made._resolvers.ContainsKey(declared.Keyword)) {
        throw InvalidOperationError("コマンド名が重複しています: " + declared.Keyword);
      }
      ADVParamTable table;
      declared.DeclareParams(table);
      ADVCommandResolver resolver{declared.Type, declared.TypeName, declared.Keyword};
      for (auto& entry : table.Entries()) {
        if (entry.Name.empty()) entry.Name = declared.Keyword;
        // Counted before the entries are moved out of the table below.
        if (entry.IsRequired) ++resolver.RequiredCount;
      }
      resolver.Params = std::move(table.Entries());
      resolver.Make = declared.Make;
      made._resolvers.Add(declared.Keyword, std::move(resolver));
    }
    return made;
  }();
  return registry;
}

const ADVCommandResolver* ADVCommandRegistry::Find(const std::string& keyword) const {
  return _resolvers.Find(keyword);
}

Ref<ADVCommandBase> ADVCommandResolver::CreateInstance(const std::string& paramText) const {
  const auto command = Make();
  // A single parameter takes the text whole, so its value may contain the separator.
  const auto pieces = Params.Count() == 1 ? Array<std::string>{paramText} : SplitAll(paramText, CommandParamsSeparator);
  int counter = 0;
  for (const auto& piece : pieces) {
    // The first colon divides: "a：b：c" is the name "a" with the value "b：c". With no colon, the
    // whole piece is the name.
    const auto colon = piece.find(ParamValueSeparator);
    const std::string name = ADVUtility::Trim(std::string_view(piece).substr(0, colon));
    const ADVParamDeclaration* declaration = nullptr;
    for (const auto& entry : Params) {
      if (entry.Name == name) declaration = &entry;
    }
    if (!declaration) {
      if (name != CommandName) ADVDebugLog::LogError("「" + CommandName + "」にて不明なパラメータがあります：" + name);
      continue;
    }
    if (colon == std::string::npos) throw FormatError("「" + name + "」に値がありません");
    const std::string value = ADVUtility::Trim(std::string_view(piece).substr(colon + ParamValueSeparator.size()));
    if (!value.empty()) {
      declaration->Store(*command, value);
      if (declaration->IsRequired) ++counter;
    } else if (declaration->IsRequired) {
      // An empty required value reaches Store but does not add to the count; an empty optional one
      // leaves the command's default in place.
      declaration->Store(*command, value);
    }
  }
  if (counter >= RequiredCount) return command;
  // Reached when too few required values came: with two required and one given, 1 >= 2 fails. The
  // text is read again so that the missing names are logged together before the throw.
  Set<std::string> given;
  for (const auto& piece : pieces) {
    const auto colon = piece.find(ParamValueSeparator);
    if (colon == std::string::npos) continue;
    if (!ADVUtility::Trim(std::string_view(piece).substr(colon + ParamValueSeparator.size())).empty()) {
      given.Add(ADVUtility::Trim(std::string_view(piece).substr(0, colon)));
    }
  }
  for (const auto& entry : Params) {
    if (entry.IsRequired && !given.Contains(entry.Name)) {
      ADVDebugLog::LogError("「" + CommandName + "」にて必須パラメータ「" + entry.Name + "」が存在しません");
    }
  }
  throw FormatError("必須パラメータ不足");
}

}  // namespace Pumice::ADV
