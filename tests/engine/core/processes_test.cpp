#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/processes.h"

namespace Engine {
namespace {

/// The process between the test and the child.
pid_t goBetween = 0;

/// Runs in the child as its fork returns, before the child's own code: the parent is killed and gone by then.
void EndTheParent() {
  kill(goBetween, SIGKILL);
  while (getppid() == goBetween) usleep(1000);
}

/// A process forks a child that ties itself to it, and ends either in the child's first moments or once the child is
/// tied. Whether the child went on past its parent's end: it says so a few seconds on, when it still runs.
bool ChildOutlivesItsParent(bool parentEndsBeforeTheTie) {
  int said[2], tied[2];
  if (pipe(said) != 0 || pipe(tied) != 0) throw std::runtime_error("no pipes");
  const pid_t between = fork();
  if (between == 0) {
    goBetween = getpid();
    if (parentEndsBeforeTheTie) pthread_atfork(nullptr, nullptr, &EndTheParent);
    if (fork() == 0) {
      EndWithParent(goBetween, SIGKILL);
      std::ignore = write(tied[1], "t", 1);
      sleep(3);
      std::ignore = write(said[1], "x", 1);
      _exit(0);
    }
    char answer;
    std::ignore = read(tied[0], &answer, 1);
    _exit(0);
  }
  close(said[1]);
  close(tied[0]);
  close(tied[1]);
  waitpid(between, nullptr, 0);
  pollfd look{.fd = said[0], .events = POLLIN};
  char answer = 0;
  const bool wentOn = poll(&look, 1, 10'000) == 1 && read(said[0], &answer, 1) == 1;
  close(said[0]);
  return wentOn;
}

TEST(Processes, AChildTiedToItsParentEndsWithItEvenWhenTheParentEndedBeforeTheTie) {
  EXPECT_FALSE(ChildOutlivesItsParent(false)) << "the parent ended once the child was tied";
  EXPECT_FALSE(ChildOutlivesItsParent(true)) << "the parent ended as the child was forked";
}

}  // namespace
}  // namespace Engine
