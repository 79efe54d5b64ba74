/*
 * Turns the lines of a scene into command objects. CreateCommandList pulls lines through ReadNext,
 * and CreateCommand sorts each into comment, bracketed command or message text; a bracketed line
 * goes on to the resolver registered for its keyword. A block command recurses on the same reader,
 * so the inner call consumes the lines up to the end marker and the outer call continues after
 * them. Commands that comment rules yield inside a message wait in `_stockedCommands` and are
 * taken before another line is read.
 */
#include "pumice/adv/adv_command_parser.h"

#include "engine/core/format.h"
#include "pumice/adv/adv_function_provider.h"
#include "pumice/adv/adv_utility.h"
#include "pumice/adv/commands/adv_flow_commands.h"
#include "pumice/adv/commands/adv_message_commands.h"

namespace Pumice::ADV {
namespace {

// The first one in a line ends the keyword; later ones stay in the parameter text.
constexpr std::string_view ParamValueSeparator = "\uFF1A";

/// Kept when a list is cut: what a resumed scene needs to set up its windows and figures again.
bool IsKeptByCut(const ADVCommandBase& command) {
  // Compared with the text that ADV_COMMAND makes of the class name, so renaming one of these
  // classes without changing the string here would silently drop it from cut lists.
  const auto name = command.ClassName();
  return name == "ADVCommandCreateWindow" || name == "ADVCommandSetTargetWindow" ||
         name == "ADVCommandCreateLive2DCharacterZVN";
}

}  // namespace

ADVTrimmedLine::ADVTrimmedLine(std::string_view raw) {
  while (raw.starts_with('\t')) raw.remove_prefix(1);
  while (raw.ends_with('\t')) raw.remove_suffix(1);
  _text = raw;
}

bool ADVTrimmedLine::InvokeComment(Ref<ADVCommandBase>& command) const {
  for (const auto& [key, rule] : ADVCommandParseRules::Instance().CommentRules) {
    if (!_text.starts_with(key)) continue;
    // An empty rule must not be called. The line counts as a comment even when no command comes of
    // it, hence true with a null command.
    command = rule ? rule(_text) : nullptr;
    return true;
  }
  return false;
}

// Unlike InvokeComment this runs no rule, so asking about a "//" line does not log it.
bool ADVTrimmedLine::IsCommentLine() const {
  for (const auto& [key, rule] : ADVCommandParseRules::Instance().CommentRules) {
    if (_text.starts_with(key)) return true;
  }
  return false;
}

void ADVCommandParseRules::InitializeByDefaultRule() {
  // Cleared first, so a repeated call restores the defaults instead of doubling them.
  CommentRules.Clear();
  CommentRules.Add({";", nullptr});
  CommentRules.Add({"#", nullptr});
  CommentRules.Add({"//", [](const std::string& line) {
                      ADVDebugLog::Log("コメント : " + line);
                      return Ref<ADVCommandBase>();
                    }});
}

ADVCommandParser::ADVCommandParser(ADVFunctionProvider* provider, std::string label)
    : _functionProvider(provider), _resourceLabel(std::move(label)) {
  // Builds the registry now, so that two classes sharing a keyword fail here and not at the first
  // command line.
  ADVCommandRegistry::Instance();
}

bool ADVCommandParser::ReadNext(ADVLineReader& lines, std::string& line) {
  if (!lines.Next(line)) return false;
  ++_resourceReadCounter;
  _resourceReadLast = line;
  return true;
}

ADVCommandList ADVCommandParser::CreateCommandList(ADVLineReader& lines, bool isSubCommandFilter,
                                                   ADVCommandType goToAfterCommandType) {
  ADVCommandList commands;
  for (;;) {
    Ref<ADVCommandBase> command;
    // Taken before reading on, so a command found inside a message lands right after that message,
    // in the same block.
    if (!_stockedCommands.empty()) {
      command = _stockedCommands.front();
      _stockedCommands.pop_front();
      if (!command) continue;
    } else {
      std::string raw;
      if (!ReadNext(lines, raw)) break;
      const ADVTrimmedLine line(raw);
      if (line.IsEmpty()) continue;
      if (line.IsEndMarker()) break;
      command = CreateCommand(lines, raw);
      if (!command) continue;
    }
    command->SetFunctionProvider(_functionProvider.Get());
    // Runs after the provider is set, because the command may keep it, and before a block's own
    // lines are read.
    command->Initialize();
    if (auto* nest = dynamic_cast<IADVCommandNest*>(command.Get())) {
      // For a block line, B, the end marker and C, this call takes B and the marker, and the outer
      // loop goes on with C. The filter and the cut are not handed down.
      nest->SetNestedCommands(CreateCommandList(lines));
    }
    // Tested only after the nested lines are consumed; otherwise the lines of a dropped block
    // would spill into this list.
    if (isSubCommandFilter && !dynamic_cast<IADVSubCommand*>(command.Get())) continue;
    commands.Add(command);
  }
  if (goToAfterCommandType) CutAfter(commands, *goToAfterCommandType);
  return commands;
}

void ADVCommandParser::CutAfter(ADVCommandList& commands, std::type_index type) {
  // The index moves only past entries that stay, since RemoveAt shifts the rest down. With T as
  // the class, [window, message, T, X] becomes [window, X]. Without a T, only set-up commands and
  // parallel blocks remain.
  for (int index = 0; index < commands.Count();) {
    const auto& command = *commands[index];
    if (typeid(command) == typeid(ADVCommandParallel)) {
      auto nested = static_cast<const ADVCommandParallel&>(command).NestedCommandList();
      // Looked up before the nested cut, which removes the match itself.
      const bool found = nested.Any([&](const Ref<ADVCommandBase>& inner) {
        const ADVCommandBase& each = *inner;
        return typeid(each) == type;
      });
      CutAfter(nested, type);
      static_cast<ADVCommandParallel&>(*commands[index]).SetNestedCommands(std::move(nested));
      // The scene resumes inside the block: what follows it stays.
      if (found) return;
      ++index;
    } else if (typeid(command) == type) {
      commands.RemoveAt(index);
      return;
    } else if (IsKeptByCut(command)) {
      ++index;
    } else {
      commands.RemoveAt(index);
    }
  }
}

Ref<ADVCommandBase> ADVCommandParser::CreateCommand(ADVLineReader& lines, const std::string& raw) {
  ADVTrimmedLine line(raw);
  if (line.IsEmpty()) return nullptr;
  Ref<ADVCommandBase> ruled;
  if (line.InvokeComment(ruled)) return ruled;
  if (line.IsCommandLine()) {
    // A malformed command throws out of here, so it does not become message text.
    if (auto command = CreateCommandByResolver(line)) return command;
    PrintError("不正なコマンドが検出されました");
  }

  // Gathers a message up to an empty line or the end of the lines: "A", ";note", "B" and an empty
  // line give "A\nB".
  std::string message;
  for (;;) {
    Ref<ADVCommandBase> stocked;
    if (line.InvokeComment(stocked)) {
      if (stocked) _stockedCommands.push_back(stocked);
    } else {
      // Only reported: the line still becomes part of the message, so an empty line is needed
      // between a message and the next command.
      if (line.IsCommandLine()) PrintError("会話直後にコマンドが設置されています");
      if (!message.empty()) message += '\n';
      message += line.Text();
    }
    std::string next;
    if (!ReadNext(lines, next)) break;
    line = ADVTrimmedLine(next);
    if (line.IsEmpty()) break;
  }
  if (message.empty()) return nullptr;
  return New<ADVCommandMessage>(std::move(message));
}

Ref<ADVCommandBase> ADVCommandParser::CreateCommandByResolver(const ADVTrimmedLine& line) {
  if (!line.IsCommandLine() || line.IsEndMarker()) return nullptr;
  const std::string& text = line.Text();
  try {
    const auto colon = text.find(ParamValueSeparator);
    if (colon == std::string::npos) throw FormatError("「：」がありません");
    const auto start = ADVTrimmedLine::CommandStart.size();
    const std::string keyword = ADVUtility::Trim(std::string_view(text).substr(start, colon - start));
    // The last character closes the line, whatever it is.
    std::size_t last = text.size() - 1;
    while (last > start && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) --last;
    // Starts at the keyword, not after the colon, and stops before the closing character. That
    // character may take several bytes, so the loop above steps back over UTF-8 continuation bytes
    // to its first one.
    const std::string paramText = text.substr(start, last - start);
    const auto* resolver = ADVCommandRegistry::Instance().Find(keyword);
    if (!resolver) throw FormatError("登録されていないコマンドです: " + keyword);
    return resolver->CreateInstance(paramText);
  } catch (const Error& failure) {
    // Logged here, where the label and the line are known, then rethrown unchanged, so one bad
    // command ends the parsing of the whole list.
    ADVDebugLog::LogWarning(failure.what());
    ADVDebugLog::LogError("コマンド：" + text);
    PrintError(failure.what());
    throw;
  }
}

void ADVCommandParser::PrintError(std::string_view message) const {
  ADVDebugLog::LogError(Format("[{0}][{1}]{2}\n{3}", _resourceLabel, _resourceReadCounter, _resourceReadLast, message));
}

}  // namespace Pumice::ADV
