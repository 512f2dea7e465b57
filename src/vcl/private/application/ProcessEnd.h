#pragma once

// Ends the process at once with an exit code, without the destructors and
// exit handlers that would run after it: for a process that has taken down
// what it must (its windows), saves nothing, and would otherwise wait on a
// thread it does not own.

[[noreturn]] void endProcessNow(int exitCode);
