// The start-up floor for the quiz window: the same window written in plain Qt
// Widgets, with no windowing layer, form table or quiz logic behind it. It
// builds the quiz window's widget tree, widget for widget (the status bar with
// its two panels, the three buttons, the five-page stack with its panels,
// group boxes, radio pairs, check boxes, entry field and labels), at the same
// bounds, font, texts and window flags, and shows the first question.
// Whatever the quiz window costs above this program is the layer's cost.

#include "quiz/QuestionScript.h"
#include "quiz/StatusText.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QWidget>

namespace {

QString text(std::string_view value)
{
    return QString::fromLatin1(value.data(), qsizetype(value.size()));
}

QPushButton* button(QWidget* parent, const char* caption, int left)
{
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    button->setGeometry(left, 184, 75, 25);
    return button;
}

QFrame* panel(QWidget* parent, const QRect& bounds)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::NoFrame);
    panel->setGeometry(bounds);
    return panel;
}

QLabel* label(QWidget* parent, const QString& caption, const QRect& bounds, bool wordWrap)
{
    auto* label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wordWrap);
    label->setGeometry(bounds);
    return label;
}

// A framed pair of Yes and No items, No selected.
QGroupBox* radioPair(QWidget* parent, const QRect& bounds)
{
    auto* box = new QGroupBox(parent);
    box->setGeometry(bounds);
    auto* group = new QButtonGroup(box);
    const char* captions[] { "Yes", "No" };
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(captions[i], box);
        item->setFocusPolicy(Qt::TabFocus);
        item->setGeometry(8, 14 + i * 19, bounds.width() - 10, 19);
        group->addButton(item, i);
    }
    group->button(1)->setChecked(true);
    return box;
}

QGroupBox* groupBox(QWidget* page, int top)
{
    auto* box = new QGroupBox(page);
    box->setGeometry(8, top, 249, 73);
    return box;
}

// A question's panel in its group box; the label fills the panel.
void addQuestion(QGroupBox* box, const char* caption, bool enabled)
{
    label(panel(box, { 8, 16, 161, 49 }), caption, { 0, 0, 161, 49 }, true)->setEnabled(enabled);
}

QCheckBox* checkBox(QWidget* parent, const char* caption, int top)
{
    auto* box = new QCheckBox(caption, parent);
    box->setFocusPolicy(Qt::TabFocus);
    box->setGeometry(16, top, 97, 17);
    return box;
}

void addStatusBar(QWidget& window)
{
    auto* bar = new QStatusBar(&window);
    bar->setSizeGripEnabled(false);
    bar->setGeometry(0, 219, 281, 19);
    const QString texts[] { text(Quiz::questionStatusText(1)), text(Quiz::scoreStatusText(0)) };
    const Qt::Alignment alignments[] { Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter };
    const QRect bounds[] { { 0, 2, 100, 17 }, { 100, 2, 181, 17 } };
    for (int i = 0; i < 2; ++i) {
        auto* panel = new QLabel(bar);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setAlignment(alignments[i]);
        panel->setTextFormat(Qt::PlainText);
        panel->setIndent(2);
        panel->setGeometry(bounds[i]);
        panel->setText(texts[i]);
    }
}

QWidget* addPage(QStackedWidget& stack)
{
    auto* page = new QWidget(&stack);
    page->setGeometry(0, 0, 265, 161);
    stack.addWidget(page);
    return page;
}

void addPages(QStackedWidget& stack)
{
    QWidget* page = addPage(stack);
    label(panel(page, { 8, 88, 249, 65 }), text(Quiz::questionAt(1)->text), { 0, 0, 249, 65 }, true);

    page = addPage(stack);
    QGroupBox* box = groupBox(page, 0);
    radioPair(box, { 176, 8, 57, 57 });
    addQuestion(box, "Label2", true);
    box = groupBox(page, 80);
    radioPair(box, { 176, 8, 57, 57 })->setEnabled(false);
    addQuestion(box, "Label3", false);

    page = addPage(stack);
    label(panel(page, { 0, 0, 265, 65 }), "Label6", { 0, 0, 265, 65 }, false);
    checkBox(page, "cb1", 88);
    checkBox(page, "cb2", 112);
    checkBox(page, "cb3", 136);

    page = addPage(stack);
    box = groupBox(page, 0);
    radioPair(box, { 176, 8, 57, 57 });
    addQuestion(box, "Label2", true);
    box = groupBox(page, 80);
    addQuestion(box, "Label3", false);
    auto* field = new QLineEdit(QStringLiteral("0"), box);
    field->setMaxLength(1);
    field->setGeometry(184, 32, 26, 21);
    field->setEnabled(false);

    page = addPage(stack);
    QFrame* bands = panel(page, { 0, 0, 265, 161 });
    for (int i = 0; i < 8; ++i)
        label(bands, QStringLiteral("Label%1").arg(7 + i), { 0, 13 * i, 265, 13 }, true);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);

    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("The Vorlance Test"));
    window.setAutoFillBackground(true);
    window.setFixedSize(281, 238);

    addStatusBar(window);
    button(&window, "Yes", 16);
    button(&window, "No", 192);
    auto* stack = new QStackedWidget(&window);
    stack->setGeometry(8, 8, 265, 161);
    addPages(*stack);
    button(&window, "Next", 104)->hide();

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.move(screen.center() - window.rect().center());
    window.show();
    return app.exec();
}
