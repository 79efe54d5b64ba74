#pragma once

#include <deque>
#include <functional>
#include <string>

#include "pumice/adv/adv_command.h"
#include "pumice/adv/adv_singleton_data.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

/// A script line without the tabs at its ends; nothing else is trimmed, so a line of spaces is not empty.
class ADVTrimmedLine {
 public:
  static constexpr std::string_view EndCommand = "\uFF3B@End\uFF1A\uFF3D";
  static constexpr std::string_view CommandStart = "\uFF3B";

  explicit ADVTrimmedLine(std::string_view raw);

  const std::string& Text() const { return _text; }
  bool IsEmpty() const { return _text.empty(); }
  bool IsEndMarker() const { return _text == EndCommand; }
  bool IsCommandLine() const { return _text.starts_with(CommandStart); }
  /// Whether a comment rule applies; `command` gets what the rule gives.
  bool InvokeComment(Ref<ADVCommandBase>& command) const;
  bool IsCommentLine() const;

 private:
  std::string _text;
};

/// The comment rules: a line that begins with a rule's key is a comment, and the rule may make a command of it.
class ADVCommandParseRules : public ADVSingletonDataBase<ADVCommandParseRules> {
 public:
  /// Takes the comment's text; an empty rule only passes the line over.
  using Rule = std::function<Ref<ADVCommandBase>(const std::string& line)>;

  ADVCommandParseRules() { InitializeByDefaultRule(); }

  /// In order: the first rule whose key begins a line applies.
  Array<std::pair<std::string, Rule>> CommentRules;
  /// ";" and "#" pass over; "//" writes the line to the story log.
  void InitializeByDefaultRule();
  void CopyFrom(const ADVCommandParseRules& other) override { CommentRules = other.CommentRules; }
};

/// The lines of a scene, consumed as the parser reads them.
class ADVLineReader {
 public:
  explicit ADVLineReader(Array<std::string> lines) : _lines(std::move(lines)) {}

  bool Next(std::string& line) {
    if (_index >= _lines.Count()) return false;
    line = std::move(_lines[_index++]);
    return true;
  }

 private:
  Array<std::string> _lines;
  int _index = 0;
};

/// Turns the lines of one scene into commands. Its error lines carry the label (file and scene) and the line.
class ADVCommandParser {
 public:
  ADVCommandParser(ADVFunctionProvider* provider, std::string label);

  /// The commands up to the end marker or the end of the lines. With the filter, only sub-commands are kept; with a
  /// cut class, only what follows the first command of that class (and the window and character set-up before it).
  ADVCommandList CreateCommandList(ADVLineReader& lines, bool isSubCommandFilter = false,
                                   ADVCommandType goToAfterCommandType = std::nullopt);

  /// Cuts a list after its first command of a class, keeping what must be set up again before it.
  static void CutAfter(ADVCommandList& commands, std::type_index type);

 private:
  bool ReadNext(ADVLineReader& lines, std::string& line);
  Ref<ADVCommandBase> CreateCommand(ADVLineReader& lines, const std::string& raw);
  Ref<ADVCommandBase> CreateCommandByResolver(const ADVTrimmedLine& line);
  void PrintError(std::string_view message) const;

  Weak<ADVFunctionProvider> _functionProvider;
  std::string _resourceLabel;
  int _resourceReadCounter = 1;
  std::string _resourceReadLast;
  std::deque<Ref<ADVCommandBase>> _stockedCommands;
};

}  // namespace Pumice::ADV
