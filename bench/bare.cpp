// The toolkit's floor for the start-up benchmarks: a plain Qt Widgets window
// of the quiz window's size holding what it holds at a glance, a status bar
// with two panels, three push buttons and a word-wrapped label, with no
// layer, form table or quiz behind it.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("bare");
    window.setFixedSize(281, 238);

    auto* label = new QLabel("Ever laughed at someone else's misfortune? 1 point", &window);
    label->setWordWrap(true);
    label->setGeometry(16, 96, 249, 65);
    const char* captions[] { "Yes", "No", "Next" };
    const int lefts[] { 16, 192, 104 };
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(captions[i], &window);
        button->setGeometry(lefts[i], 184, 75, 25);
        button->setVisible(i < 2);
    }
    auto* status = new QStatusBar(&window);
    status->setGeometry(0, 219, 281, 19);
    status->addWidget(new QLabel("Question 1 of 50"), 1);
    status->addWidget(new QLabel("Score: 0"), 1);

    window.show();
    return app.exec();
}
