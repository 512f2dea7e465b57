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
    // sanitizer build would end without looking for leaks, and every leak
    // in the Wayland tests would go unseen: the check runs here instead. It
    // sees what the program has freed by now and what is still reachable
    // from the live objects (the application, the windows), so memory lost
    // while the program ran is still reported, and ends the process with
    // the sanitizer's exit code; what the windows' and the toolkit's own
    // teardown would free goes unchecked here (the X11 tests run that
    // teardown under the same checker).
    __lsan_do_leak_check();
#endif
    ::_exit(exitCode);
}
