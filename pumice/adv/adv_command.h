#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/async/task.h"
#include "engine/core/array.h"
#include "engine/core/map.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

class ADVFunctionProvider;
class ADVCommandBase;

using ADVCommandList = Array<Ref<ADVCommandBase>>;
/// A command class, as the parser is told to cut after one.
using ADVCommandType = std::optional<std::type_index>;

/// The kinds of value that a parameter of a command takes.
enum class ADVParamKind { Whole, Fraction, Flag, Text };

/// One parameter of a command class: its name (the keyword for the unnamed one), whether a line must give it, and how
/// its text becomes the member.
struct ADVParamDeclaration {
  std::string Name;
  bool IsRequired = false;
  ADVParamKind Kind = ADVParamKind::Text;
  std::function<void(ADVCommandBase& command, const std::string& value)> Store;
};

/// The parameters of a command class, its own first, then those of its bases. A name already entered is not entered
/// again, so the declaration nearest to the class wins.
class ADVParamTable {
 public:
  static constexpr bool Required = true;
  static constexpr bool Optional = false;

  /// The value written right after the keyword.
  template <class C, class M>
  void Unnamed(M C::* member, bool isRequired) {
    Named("", member, isRequired);
  }
  template <class C, class M>
  void Named(std::string name, M C::* member, bool isRequired);

  Array<ADVParamDeclaration>& Entries() { return _entries; }

 private:
  void Enter(ADVParamDeclaration declaration);

  Array<ADVParamDeclaration> _entries;
};

/// Parses a value of a kind, or throws `FormatError`.
struct ADVParamValue {
  static int ParseWhole(const std::string& text);
  static float ParseFraction(const std::string& text);
  static bool ParseFlag(const std::string& text);
};

template <class C, class M>
void ADVParamTable::Named(std::string name, M C::* member, bool isRequired) {
  ADVParamDeclaration declaration{std::move(name), isRequired};
  if constexpr (std::is_same_v<M, int>) {
    declaration.Kind = ADVParamKind::Whole;
    declaration.Store = [member](ADVCommandBase& command, const std::string& value) {
      static_cast<C&>(command).*member = ADVParamValue::ParseWhole(value);
    };
  } else if constexpr (std::is_same_v<M, float>) {
    declaration.Kind = ADVParamKind::Fraction;
    declaration.Store = [member](ADVCommandBase& command, const std::string& value) {
      static_cast<C&>(command).*member = ADVParamValue::ParseFraction(value);
    };
  } else if constexpr (std::is_same_v<M, bool>) {
    declaration.Kind = ADVParamKind::Flag;
    declaration.Store = [member](ADVCommandBase& command, const std::string& value) {
      static_cast<C&>(command).*member = ADVParamValue::ParseFlag(value);
    };
  } else {
    static_assert(std::is_assignable_v<M&, std::string>, "a parameter is a number, a flag or a text");
    declaration.Store = [member](ADVCommandBase& command, const std::string& value) {
      static_cast<C&>(command).*member = value;
    };
  }
  Enter(std::move(declaration));
}

/// Opens a command class. Its parameters are declared in `static void DeclareParams(ADVParamTable&)`, and
/// `ADV_REGISTER` in the .cpp gives it its keyword.
#define ADV_COMMAND(Class, ...)                                                   \
 public:                                                                          \
  using Self = Class;                                                             \
  using Base = __VA_ARGS__;                                                       \
  std::string_view ClassName() const override { return #Class; }                  \
  static void DeclareAllParams(::Pumice::ADV::ADVParamTable& table) {             \
    if (&Self::DeclareParams != &Base::DeclareParams) Self::DeclareParams(table); \
    Base::DeclareAllParams(table);                                                \
  }                                                                               \
                                                                                  \
 private:                                                                         \
  static_assert(true)

#define ADV_JOIN(left, right) ADV_JOIN_NOW(left, right)
#define ADV_JOIN_NOW(left, right) left##right

/// Enters a command class under its script keyword.
#define ADV_REGISTER(Class, keyword)                                                                            \
  [[maybe_unused]] static const bool ADV_JOIN(registeredCommand, __COUNTER__) =                                 \
      ::Pumice::ADV::ADVCommandRegistry::Declare(keyword, typeid(Class), #Class, &Class::DeclareAllParams, [] { \
        return ::Engine::Ref<::Pumice::ADV::ADVCommandBase>(New<Class>());                                      \
      })

/// Base of every story command: built by the parser from a line, given the instance's function provider, then run.
class ADVCommandBase : public RefCounted {
 public:
  /// Separates several target names in one parameter.
  static constexpr std::string_view MultipleTargetString = "\uFF06";

  virtual std::string_view ClassName() const = 0;
  static void DeclareParams(ADVParamTable&) {}
  static void DeclareAllParams(ADVParamTable&) {}

  virtual Task<> DoCommandAsync() = 0;
  /// Called once, right after the parser has filled the parameters; the provider may be kept but not used yet.
  virtual void Initialize() {}

  ADVFunctionProvider* FunctionProvider() const;
  void SetFunctionProvider(ADVFunctionProvider* provider);
  /// The manager of the instance of that type, or empty.
  template <class T>
  Ref<T> Get() const;

 private:
  // The provider owns the scenes, and so this command.
  Weak<RefCounted> _functionProvider;
};

/// A command that may stand inside a message line after "＠"; cancelling it makes its effect jump to its end.
class IADVSubCommand {
 public:
  virtual ~IADVSubCommand() = default;
  virtual void DoCancelCommand() = 0;
};

/// A sub-command whose effect has no end of its own to jump to: a cancel leaves it as it is.
class ADVSubCommandBase : public ADVCommandBase, public IADVSubCommand {
 public:
  void DoCancelCommand() override {}
};

/// A block command, owning the lines up to its end marker.
class IADVCommandNest {
 public:
  virtual ~IADVCommandNest() = default;
  virtual void SetNestedCommands(ADVCommandList commands) = 0;
  virtual const ADVCommandList& NestedCommandList() const = 0;
};

/// A command whose formula reads or writes scenario variables.
class IADVCommandRefParams {
 public:
  virtual ~IADVCommandRefParams() = default;
  virtual Array<std::string> ParamNames() const = 0;
};

/// A command that needs a file, listed before a story is downloaded.
class IADVResourceRequiredCommand {
 public:
  virtual ~IADVResourceRequiredCommand() = default;
  /// Empty when it needs none.
  virtual std::string GetResourcePath() const = 0;
};

/// Turns the commands of a story file into text for checking it elsewhere.
class IADVExportDataConverter {
 public:
  virtual ~IADVExportDataConverter() = default;
  virtual std::string FileExt() const = 0;
  virtual void Initialize() = 0;
  virtual void ReadCommand(const Ref<ADVCommandBase>& command) = 0;
  virtual std::string GetExportData() = 0;
};

/// A block command: the commands between its line and its end marker.
class ADVCommandNestBase : public ADVCommandBase, public IADVCommandNest {
 public:
  void SetNestedCommands(ADVCommandList commands) override { _nestedCommands = std::move(commands); }
  const ADVCommandList& NestedCommandList() const override { return _nestedCommands; }

 protected:
  ADVCommandList _nestedCommands;
};

/// A command class as the parser knows it: its keyword, its parameters and how to make one.
class ADVCommandResolver {
 public:
  std::type_index Type = typeid(void);
  std::string TypeName;
  std::string CommandName;
  Array<ADVParamDeclaration> Params;
  int RequiredCount = 0;
  std::function<Ref<ADVCommandBase>()> Make;

  /// A new command filled from the text between the brackets of its line; throws when it cannot be.
  Ref<ADVCommandBase> CreateInstance(const std::string& paramText) const;
};

/// Every command class by keyword, built once from the classes' declarations.
class ADVCommandRegistry {
 public:
  using Maker = std::function<Ref<ADVCommandBase>()>;

  static bool Declare(std::string keyword, const std::type_info& type, std::string typeName,
                      void (*declareParams)(ADVParamTable&), Maker make);
  /// Throws when two classes share a keyword.
  static const ADVCommandRegistry& Instance();

  const ADVCommandResolver* Find(const std::string& keyword) const;
  const Map<std::string, ADVCommandResolver>& Resolvers() const { return _resolvers; }

 private:
  Map<std::string, ADVCommandResolver> _resolvers;
};

}  // namespace Pumice::ADV
