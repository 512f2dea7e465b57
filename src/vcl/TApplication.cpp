#include "vcl/TApplication.h"

#include "vcl/ErrorBox.h"
#include "vcl/TForm.h"
#include "private/application/FormSession.h"
#include "private/application/ProcessEnd.h"
#include "private/controls/Convert.h"
#include "private/controls/FormFonts.h"
#include "private/windowsystem/PlatformChoice.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWindow>

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <exception>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

TApplication* Application = nullptr;

namespace {

// The application object as its forms and controls see it.
class ApplicationSession : public FormSession {
public:
    bool ending() const override { return Application->Ending(); }
    bool isMainForm(const TForm& form) const override { return Application->MainForm() == &form; }
    void endProgram() override { Application->Terminate(); }
    void reportFault(const char* what) override { Application->ShowException(what); }
};

ApplicationSession session;

// A QApplication that catches what an event handler throws, so that one
// faulty handler costs the user an error box, not the program. The controls
// catch their handlers' faults themselves (see RunHandler.h); this is the
// net for anything else.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& fault) {
            report(fault.what());
        } catch (...) {
            report("Unknown fault");
        }
        return false;
    }

protected:
    bool event(QEvent* event) override
    {
        // The session manager's final request arrives as a quit event once it
        // has had the program commit: end at once rather than close the
        // windows one by one.
        if (event->type() == QEvent::Quit && Application && Application->Ending()) {
            QCoreApplication::exit(0);
            return true;
        }
        return QApplication::event(event);
    }

private:
    static void report(const char* message)
    {
        if (Application)
            Application->ShowException(message);
    }
};

// Signal handlers may only write to a descriptor; the event loop reads it.
int signalPipe[2] = { -1, -1 };

extern "C" void onEndSignal(int signal)
{
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv)
{
    preferX11WhereAvailable();
    return std::make_unique<GuardedApplication>(argc, argv);
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : m_app(makeApplication(argc, argv))
    , m_title(TitleFromExecutable(argc > 0 ? argv[0] : ""))
{
    Application = this;
    setFormSession(&session);
    // The application's font stays the desktop's: the boxes and menus are
    // the desktop's dialogs, read in the face and size the user chose; each
    // form sets its own.
    setProgramIcon();
    watchEndSignals();
    watchSession();
}

TApplication::~TApplication()
{
    // On Wayland the program ends here, before anything is taken down, with
    // Qt 6.4 (Debian 12) and Qt 6.8 (Debian 13) alike. Destroying the
    // QApplication waits for Qt's Wayland event thread to stop, and Qt 6.4's
    // thread can sit in wl_display_read_events for ever when the compositor
    // goes away as the program ends, as at the end of a session (seen about
    // once in a hundred such ends); Qt 6.8 did not hang in 40, too few to
    // trust its teardown, which talks to the compositor as well, and ends
    // the process with a failure if the compositor has gone meanwhile.
    // Nothing is saved and the forms have nothing to do as they go, so the
    // process ends with the exit code every way of ending it has, and the
    // compositor drops the window with the connection. tst_wayland.sh's
    // end-* rows check that it ends so, on both.
    if (onWayland())
        endProcessNow(EXIT_SUCCESS);
    m_ownedMainForm.reset();
    for (const int signal : { SIGTERM, SIGINT, SIGHUP })
        std::signal(signal, SIG_DFL);
    setFormSession(nullptr);
    Application = nullptr;
}

bool TApplication::DisplayAvailable()
{
    for (const char* variable : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" }) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    return false;
}

String TApplication::TitleFromExecutable(const String& path)
{
    String name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    for (std::size_t i = 1; i < name.size(); ++i)
        name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    return name;
}

void TApplication::beginFormBuild()
{
    // A few controls lay out their text in the default font as they are
    // built, before their form's font reaches them (a line edit does): with
    // the desktop's font as the default, the start-up would open a face that
    // the window never shows.
    m_desktopFont = std::make_unique<QFont>(QApplication::font());
    QApplication::setFont(designFormFont());
}

void TApplication::endFormBuild()
{
    QApplication::setFont(*m_desktopFont);
}

void TApplication::registerForm(TForm& form)
{
    if (!m_mainForm) {
        m_mainForm = &form;
        m_ownedMainForm.reset(&form);
    }
}

int TApplication::Run()
{
    if (m_mainForm)
        m_mainForm->show();
    return m_app->exec();
}

void TApplication::Terminate()
{
    m_app->quit();
}

void TApplication::ShowException(const String& message)
{
    showErrorBox(QApplication::activeWindow(), toQt(m_title), QString::fromLocal8Bit(message.c_str()));
}

void TApplication::setProgramIcon()
{
    // Read by its named format alone: left to guess, or even told the format,
    // the reader would load every image plugin of the toolkit to ask each
    // whether it reads the file better.
    QImageReader reader(QStringLiteral(":/MAINICON"), "xpm");
    reader.setAutoDetectImageFormat(false);
    const QImage icon = reader.read();
    if (!icon.isNull())
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

void TApplication::watchEndSignals()
{
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    m_signalNotifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, m_app.get());
    QObject::connect(m_signalNotifier, &QSocketNotifier::activated, m_app.get(), [this] {
        unsigned char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[0], &byte, 1);
        endNow();
    });
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : { SIGTERM, SIGINT, SIGHUP })
        ::sigaction(signal, &action, nullptr);
}

void TApplication::watchSession()
{
    // Nothing is ever saved, so the program agrees to end the session without
    // asking the user anything, and ends when the session manager says so.
    QObject::connect(m_app.get(), &QGuiApplication::commitDataRequest, m_app.get(), [this](QSessionManager& manager) {
        manager.release();
        m_ending = true;
    });
    QObject::connect(m_app.get(), &QGuiApplication::saveStateRequest, m_app.get(), [](QSessionManager& manager) {
        manager.setRestartHint(QSessionManager::RestartNever);
    });
}

void TApplication::endNow()
{
    m_ending = true;
    QCoreApplication::exit(0);
}
