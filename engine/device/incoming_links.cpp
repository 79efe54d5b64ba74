/*
 * Brings a link opened in a second process to the client that already runs, through a named pipe
 * in the root folder. The sender writes one line and closes the pipe; the listener reads it in
 * each frame's early update and puts the bytes together into lines. Each whole line goes through
 * `Activate`, as do links from the program itself. `RegisterScheme` is the other end: it makes the
 * desktop start this program with a link.
 */
#include "engine/device/incoming_links.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <spawn.h>
#include <sys/wait.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/async/frame_loop.h"
#include "engine/core/log.h"
#include "engine/device/folders.h"
#include "engine/reactive/subject.h"

namespace Engine {
namespace {

// A named pipe with one link a line. Opening it to write succeeds only while some process is reading it, and a line
// of up to PIPE_BUF bytes arrives in one piece.
std::string PipePath() { return Folders::Root() + "/links"; }

int listeningPipe = -1;
// The start of a line whose end has not been read yet, since one read may stop in the middle of a
// line.
std::string unfinishedLine;
std::string latestLink;

Subject<std::string>& Activations() {
  // Never destroyed, so that it is still there for whatever uses it while the process exits.
  static auto& activations = *new Subject<std::string>;
  return activations;
}

void ReceiveForwardedLinks() {
  if (listeningPipe < 0) return;
  std::array<char, PIPE_BUF> buffer;
  const ssize_t size = read(listeningPipe, buffer.data(), buffer.size());
  // The read does not block: it gives -1 when nothing is waiting and 0 when no writer has the pipe
  // open. Both become an empty span.
  for (const char letter : std::span(buffer.data(), std::max<ssize_t>(size, 0))) {
    if (letter == '\n') {
      IncomingLinks::Activate(std::exchange(unfinishedLine, {}));
    } else {
      unfinishedLine += letter;
    }
  }
}

const FrameLoop::System linkSystem(Phase::EarlyUpdate, &ReceiveForwardedLinks);

/// An argument of a desktop entry's Exec line, quoted by its rules.
std::string ExecArgument(const std::string& argument) {
  std::string quoted = "\"";
  for (const char letter : argument) {
    if (letter == '"' || letter == '`' || letter == '$' || letter == '\\') quoted += '\\';
    // A percent sign begins a field code such as %u in an Exec line, so a literal one is doubled:
    // a"b% becomes "a\"b%%".
    quoted += letter == '%' ? std::string("%%") : std::string(1, letter);
  }
  return quoted + '"';
}

/// Runs a program with its arguments as they are, without a shell, and does not wait for it.
void Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  // The pointers lead into `command`, which must stay unchanged until the program has been
  // spawned.
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  pid_t process = 0;
  if (posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return;
  std::thread([process] { waitpid(process, nullptr, 0); }).detach();
}

}  // namespace

bool IncomingLinks::ForwardToRunningClient(const std::string& url) {
  // The newline added below has to fit into PIPE_BUF as well: where that is 4096, the longest link
  // is 4095 bytes. A newline inside the link would arrive as two links.
  if (url.size() >= PIPE_BUF || url.find('\n') != url.npos) return false;
  // Without O_NONBLOCK this would wait for a reader; with it, a missing client is known at once.
  const int pipe = open(PipePath().c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (pipe < 0) return false;
  const std::string line = url + '\n';
  const bool isSent = write(pipe, line.data(), line.size()) == std::ssize(line);
  close(pipe);
  return isSent;
}

void IncomingLinks::Listen(const std::string& launchLink) {
  // The launch link can be read from `Latest` but is not announced through `OnActivated`.
  latestLink = launchLink;
  if (listeningPipe >= 0) close(listeningPipe);
  std::error_code reportedByOpen;
  std::filesystem::create_directories(Folders::Root(), reportedByOpen);
  // Fails when an earlier run left the pipe behind, and the open below then takes that one. Only
  // the user may read or write it.
  mkfifo(PipePath().c_str(), S_IRUSR | S_IWUSR);
  listeningPipe = open(PipePath().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (listeningPipe < 0) Log::Warning("Links cannot reach this client while it runs.");
}

const std::string& IncomingLinks::Latest() { return latestLink; }
Observable<std::string> IncomingLinks::OnActivated() { return Activations(); }

void IncomingLinks::RegisterScheme(const std::string& scheme, const std::vector<std::string>& arguments) {
  std::error_code failure;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", failure);
  const char* home = std::getenv("HOME");
  const char* data = std::getenv("XDG_DATA_HOME");
  if (failure || (!home && !data)) return;
  const std::filesystem::path folder =
      (data && *data ? std::filesystem::path(data) : std::filesystem::path(home) / ".local/share") / "applications";
  const std::string name = "velk-tessolar-" + scheme + ".desktop";
  std::string exec = ExecArgument(program.string());
  for (const std::string& argument : arguments) exec += " " + ExecArgument(argument);
  // The %u, where the desktop puts the link, is added outside `ExecArgument`, which would turn it
  // into plain text.
  const std::string entry = "[Desktop Entry]\nType=Application\nName=Velk Tessolar\nNoDisplay=true\nExec=" + exec +
                            " %u\nMimeType=x-scheme-handler/" + scheme + ";\n";
  std::filesystem::create_directories(folder, failure);
  std::ofstream(folder / name) << entry;
  // The entry is written first, as this names it as the handler. For the scheme "abc" that is
  // velk-tessolar-abc.desktop.
  Run({"xdg-mime", "default", name, "x-scheme-handler/" + scheme});
}

void IncomingLinks::Activate(const std::string& url) {
  // Set before the subscribers are told, so one that asks for `Latest` gets this link.
  latestLink = url;
  Activations().OnNext(url);
}

}  // namespace Engine
