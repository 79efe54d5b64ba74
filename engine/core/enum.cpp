#include "engine/core/enum.h"

#include "engine/core/strings.h"

namespace Engine {
namespace {

thread_local Array<EnumInfo::Member>* membersBeingDeclared = nullptr;

/// The name at the start of each comma-separated item, skipping commas inside brackets and string literals.
Array<std::string> Identifiers(std::string_view declaration) {
  Array<std::string> names = {""};
  int depth = 0;
  bool quoted = false;
  bool inValue = false;
  for (std::size_t i = 0; i < declaration.size(); ++i) {
    const char letter = declaration[i];
    if (quoted) {
      if (letter == '\\') ++i;
      quoted = letter != '"';
    } else if (letter == '"') {
      quoted = true;
    } else if (letter == '(' || letter == ')') {
      depth += letter == '(' ? 1 : -1;
    } else if (letter == ',' && depth == 0) {
      names.Add("");
      inValue = false;
    } else if (letter == '=') {
      inValue = true;
    } else if (!inValue && letter != ' ') {
      names.Last() += letter;
    }
  }
  return names;
}

}  // namespace

Detail::Enumerator::Enumerator()
    : Enumerator(membersBeingDeclared->IsEmpty() ? 0 : membersBeingDeclared->Last().Value + 1) {}

Detail::Enumerator::Enumerator(long long value) : Enumerator(Displayed(value, nullptr)) {}

Detail::Enumerator::Enumerator(Displayed displayed) : Value(displayed.Value) {
  membersBeingDeclared->Add({displayed.Value, "", displayed.Name});
}

EnumInfo::EnumInfo(const char* name, std::string_view declaration, void (*declare)()) : _name(name) {
  membersBeingDeclared = &_members;
  declare();
  membersBeingDeclared = nullptr;
  const Array<std::string> identifiers = Identifiers(declaration);
  for (int i = 0; i < _members.Count(); ++i) _members[i].Identifier = identifiers[i];
}

const EnumInfo::Member* EnumInfo::Find(long long value) const {
  return _members.Find([value](const Member& member) { return member.Value == value; });
}

std::string EnumInfo::ToString(long long value) const {
  const Member* member = Find(value);
  return member ? member->Identifier : std::to_string(value);
}

std::string EnumInfo::DisplayName(long long value) const {
  const Member* member = Find(value);
  return member && member->DisplayName ? member->DisplayName : ToString(value);
}

std::optional<long long> EnumInfo::Parse(std::string_view text, bool ignoreCase) const {
  for (const Member& member : _members) {
    if (ignoreCase ? EqualsIgnoreCase(member.Identifier, text) : member.Identifier == text) return member.Value;
  }
  return TryParseLong(text);
}

}  // namespace Engine
