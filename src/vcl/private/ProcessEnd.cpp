#include "ProcessEnd.h"

#include <cstdio>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) // GCC's mark of -fsanitize=address
#define VORLANCE_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) // Clang's
#define VORLANCE_LEAK_CHECK 1
#endif
#endif

#if VORLANCE_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

void endProcessNow(int exitCode)
{
    std::fflush(nullptr);
#if VORLANCE_LEAK_CHECK
    // _exit skips the exit handlers, among them the leak checker's, so a
    // sanitizer build would end without looking for leaks: run the check
    // here instead. It sees everything the program has freed by now (the
    // windows and their controls) and everything still reachable from the
    // toolkit's live objects, so a control that leaks is still reported
    // (and ends the process with the sanitizer's exit code); only what the
    // toolkit itself would have freed after this point goes unchecked.
    __lsan_do_leak_check();
#endif
    ::_exit(exitCode);
}
