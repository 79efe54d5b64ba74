#pragma once

#include <sys/types.h>

namespace Engine {

/// Called in a child process first thing after its fork, given the id that the parent had before the fork: the child
/// gets `signal` when its parent ends, and ends at once when the parent has ended already, since a parent that ends
/// before the child asks for the signal never sends it and would leave the child running. Safe between a vfork and
/// its exec.
void EndWithParent(pid_t parent, int signal);

}  // namespace Engine
