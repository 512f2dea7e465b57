// Prints where each named control of the quiz window is in its client area,
// one a line: "NAME X Y WIDTH HEIGHT", and each panel of the status bar as
// "StatusBar1.N ...". It builds the real form from its definition and lays
// it out offscreen, so the shell tests that click or picture a control find
// it where the window has it, without asking the accessibility bus.

#include "ui/Main.h"

#include <QApplication>
#include <QLabel>
#include <QTextStream>

namespace {

void printPlace(QTextStream& out, const QString& name, const QWidget& widget, const QWidget& form)
{
    const QPoint topLeft = widget.mapTo(&form, QPoint(0, 0));
    out << name << ' ' << topLeft.x() << ' ' << topLeft.y() << ' ' << widget.width() << ' ' << widget.height()
        << '\n';
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TFrmMain form(nullptr);
    form.show();
    QCoreApplication::processEvents();
    QTextStream out(stdout);
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty())
            printPlace(out, widget->objectName(), *widget, form);
    }
    for (int panel = 0; panel < form.StatusBar1->PanelCount(); ++panel)
        printPlace(out, QString("StatusBar1.%1").arg(panel), *form.StatusBar1->Panel(panel).Handle(), form);
    return 0;
}
