/*
 * Keeps a table of reader functions by path and fills texts from it. Both kinds of Expose end in
 * Add, and ReplaceValues looks up each path through GetValue.
 */
#include "pumice/reflection.h"

namespace Pumice {

void Reflection::Expose(std::string path, std::function<FormatArgument()> read) {
  Add(std::move(path), [read = std::move(read)](const Objects&) { return read().ToString(); });
}

std::optional<std::string> Reflection::GetValue(std::string_view path, const Objects& objects) {
  const auto found = Readers().find(path);
  return found == Readers().end() ? std::nullopt : found->second(objects);
}

std::string Reflection::ReplaceValues(std::string_view text, const Objects& objects) {
  std::string replaced;
  for (size_t index = 0; index < text.size(); ++index) {
    // In "Hi {Name}!" the brace is at 3 and end is 8, so the path is the 4 characters from 4. A
    // brace not closed on its own line is copied as it stands.
    const size_t end = text[index] == '{' ? text.find_first_of("}\n", index) : text.npos;
    if (end == text.npos || text[end] == '\n') {
      replaced += text[index];
    } else {
      replaced += GetValue(text.substr(index + 1, end - index - 1), objects).value_or("");
      index = end;
    }
  }
  return replaced;
}

void Reflection::Add(std::string path, Reader reader) {
  // Exposing a path again replaces its reader.
  Readers().insert_or_assign(std::move(path), std::move(reader));
}

std::map<std::string, Reflection::Reader, std::less<>>& Reflection::Readers() {
  static std::map<std::string, Reader, std::less<>> readers;
  return readers;
}

}  // namespace Pumice
