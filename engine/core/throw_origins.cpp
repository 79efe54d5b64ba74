// Every throw passes through here on its way to the runtime, which notes where it was made: a task that it fails no
// longer shows that by the time that it is reported.
#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/failures.h"

namespace Engine::Failures {
namespace {

constexpr int DeepestFrame = 20;
/// Throws remembered at once. Only one whose error has not been reported yet by the time that many more have been made
/// goes without its origin.
constexpr int RememberedThrows = 64;

struct Origin {
  const void* Thrown = nullptr;
  std::array<void*, DeepestFrame> Frames{};
  int Depth = 0;
};

struct Origins {
  std::mutex Lock;
  std::array<Origin, RememberedThrows> Recent;
  int Next = 0;
};

Origins& TheOrigins() {
  static auto& origins = *new Origins;
  return origins;
}

using Thrower = void (*)(void*, std::type_info*, void (*)(void*));

Thrower RuntimeThrow() {
  static const auto thrower = reinterpret_cast<Thrower>(dlsym(RTLD_NEXT, "__cxa_throw"));
  return thrower;
}

[[gnu::noinline]] void Remember(const void* thrown) noexcept {
  // This function and the throw's own.
  constexpr int OwnFrames = 2;
  void* frames[DeepestFrame + OwnFrames];
  const int depth = backtrace(frames, DeepestFrame + OwnFrames);
  Origins& origins = TheOrigins();
  const std::lock_guard lock(origins.Lock);
  Origin& origin = origins.Recent[origins.Next];
  origins.Next = (origins.Next + 1) % RememberedThrows;
  origin.Thrown = thrown;
  origin.Depth = 0;
  for (int index = OwnFrames; index < depth; ++index) origin.Frames[origin.Depth++] = frames[index];
}

std::string Demangled(const char* name) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                          &std::free);
  return status == 0 && plain ? plain.get() : name;
}

/// The program's own functions by where they lie, from its symbol table, which also holds those that it does not
/// export: functions of a file of their own, coroutines' bodies. Read at the first report, and kept.
class ProgramSymbols {
 public:
  static const ProgramSymbols& Get() {
    static const auto& symbols = *new ProgramSymbols;
    return symbols;
  }

  /// Nothing for an address outside the program, or a program without a symbol table.
  const char* NameAt(const void* address) const {
    const auto at = reinterpret_cast<std::uintptr_t>(address) - _base;
    const auto after =
        std::upper_bound(_functions.begin(), _functions.end(), at,
                         [](std::uintptr_t place, const Function& function) { return place < function.Start; });
    if (after == _functions.begin()) return nullptr;
    const Function& function = *std::prev(after);
    return at < function.Start + function.Size ? function.Name : nullptr;
  }

 private:
  struct Function {
    std::uintptr_t Start = 0;
    std::uintptr_t Size = 0;
    const char* Name = nullptr;
  };

  ProgramSymbols() {
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&ProgramSymbols::Get), &self) == 0) return;
    const int file = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (file < 0) return;
    struct stat status{};
    void* const mapped = fstat(file, &status) == 0 && status.st_size > static_cast<off_t>(sizeof(Elf64_Ehdr))
                             ? mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, file, 0)
                             : MAP_FAILED;
    close(file);
    if (mapped == MAP_FAILED) return;
    const auto* const bytes = static_cast<const unsigned char*>(mapped);
    const auto size = static_cast<size_t>(status.st_size);
    const auto* const header = reinterpret_cast<const Elf64_Ehdr*>(bytes);
    if (std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_ident[EI_CLASS] != ELFCLASS64 ||
        header->e_shoff + static_cast<size_t>(header->e_shnum) * sizeof(Elf64_Shdr) > size) {
      return;
    }
    // A program made to be placed anywhere counts its addresses from where it was placed.
    _base = header->e_type == ET_DYN ? reinterpret_cast<std::uintptr_t>(self.dli_fbase) : 0;
    const auto* const sections = reinterpret_cast<const Elf64_Shdr*>(bytes + header->e_shoff);
    for (int index = 0; index < header->e_shnum; ++index) {
      const Elf64_Shdr& table = sections[index];
      if (table.sh_type != SHT_SYMTAB || table.sh_link >= header->e_shnum) continue;
      const Elf64_Shdr& names = sections[table.sh_link];
      if (table.sh_offset + table.sh_size > size || names.sh_offset + names.sh_size > size) return;
      const auto* const symbols = reinterpret_cast<const Elf64_Sym*>(bytes + table.sh_offset);
      const auto* const text = reinterpret_cast<const char*>(bytes + names.sh_offset);
      for (size_t symbol = 0; symbol < table.sh_size / sizeof(Elf64_Sym); ++symbol) {
        const Elf64_Sym& entry = symbols[symbol];
        if (ELF64_ST_TYPE(entry.st_info) != STT_FUNC || entry.st_size == 0 || entry.st_name >= names.sh_size) continue;
        _functions.push_back({entry.st_value, entry.st_size, text + entry.st_name});
      }
    }
    std::sort(_functions.begin(), _functions.end(),
              [](const Function& left, const Function& right) { return left.Start < right.Start; });
  }

  std::uintptr_t _base = 0;
  std::vector<Function> _functions;
};

/// The function's name, else its file, without folders, and an offset that addr2line resolves.
std::string FrameName(void* address) {
  // A return address lies just past its call, which may be a function's last instruction.
  void* const call = static_cast<char*>(address) - 1;
  if (const char* name = ProgramSymbols::Get().NameAt(call)) return Demangled(name);
  Dl_info info{};
  if (dladdr(call, &info) == 0) return "?";
  if (info.dli_sname) return Demangled(info.dli_sname);
  const std::string path = info.dli_fname ? info.dli_fname : "";
  char offset[32];
  std::snprintf(offset, sizeof offset, "+0x%zx",
                static_cast<size_t>(static_cast<char*>(call) - static_cast<char*>(info.dli_fbase)));
  return path.substr(path.find_last_of('/') + 1) + offset;
}

const void* ObjectOf(std::exception_ptr failure) noexcept {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return dynamic_cast<const void*>(&error);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

std::string DescribeWithOrigin(std::exception_ptr failure) {
  std::string text = Describe(failure);
  const void* const thrown = ObjectOf(failure);
  if (!thrown) return text;
  Origin origin;
  {
    Origins& origins = TheOrigins();
    const std::lock_guard lock(origins.Lock);
    // The newest throw of that object: one made at the same place before it has long been destroyed.
    for (int back = 1; back <= RememberedThrows && !origin.Thrown; ++back) {
      const Origin& candidate = origins.Recent[(origins.Next - back + RememberedThrows) % RememberedThrows];
      if (candidate.Thrown == thrown) origin = candidate;
    }
  }
  for (int index = 0; index < origin.Depth; ++index) {
    const std::string name = FrameName(origin.Frames[index]);
    // The standard library's calls of functions and handlers say nothing of where the call came from.
    if (!name.starts_with("std::") && !name.starts_with("void std::")) text += "\n  at " + name;
  }
  return text;
}

}  // namespace Engine::Failures

extern "C" void __asan_handle_no_return() __attribute__((weak));

namespace __cxxabiv1 {

extern "C" void __cxa_throw(void* thrown, std::type_info* type, void (*destroy)(void*)) {
  Engine::Failures::Remember(thrown);
  // The address sanitizer's own stand-in for this function is passed over, so it is told here.
  if (__asan_handle_no_return) __asan_handle_no_return();
  Engine::Failures::RuntimeThrow()(thrown, type, destroy);
  std::abort();
}

}  // namespace __cxxabiv1
