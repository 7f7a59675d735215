#pragma once
// Processes in pid namespaces of their own, as a container runtime starts them beside the host's
// while both share folders and /tmp: each namespace sees the other's process ids as ids of
// processes that have ended, or as those of its own.
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Whether this process may make pid namespaces (which takes CAP_SYS_ADMIN, as root has it).
bool pidNamespacesAllowed();

// Starts namespaces new pid namespaces at once; in each, runs times one after the other a fresh
// process that runs step and ends with its result (0 for success). Gives how many of those
// processes failed in all.
int failuresInPidNamespaces(int namespaces, int runs, const std::function<int()>& step);

// A step that is a program: replaces the process by it, its standard output discarded; 127 when
// it cannot be started.
int execWithoutOutput(const std::vector<std::string>& command);

}  // namespace testing_support
