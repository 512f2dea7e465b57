// Linked into the program the fault box's test runs (tst_fault_box.sh), never
// into the one installed: with VORLANCE_TEST_FAULT set, a handler throws its
// text once a window of the program first has the focus, as a faulty handler
// of the form would. The box comes after the focus change has been handled,
// as a handler's would. Installed as the application object is constructed,
// before its forms exist.

#include "private/application/RunHandler.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

void faultOnFirstFocus()
{
    const char* fault = std::getenv("VORLANCE_TEST_FAULT");
    if (!fault || !*fault)
        return;
    const std::string message(fault);
    auto* application = static_cast<QGuiApplication*>(QCoreApplication::instance());
    QObject::connect(application, &QGuiApplication::focusWindowChanged, application, [message] {
        QTimer::singleShot(0, [message] { runHandler([&] { throw std::runtime_error(message); }); });
    }, Qt::SingleShotConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(faultOnFirstFocus)
