#include "engine/core/processes.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>

namespace Engine {

void EndWithParent(pid_t parent, int signal) {
  prctl(PR_SET_PDEATHSIG, signal);
  // Once the parent has gone the child belongs to another, whose end it would wait for instead.
  if (getppid() != parent) _exit(EXIT_FAILURE);
}

}  // namespace Engine
