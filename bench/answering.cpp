// The cost of answering: plays whole quizzes through the real quiz window,
// every answer made of real mouse clicks and keys, each followed by the
// repaint it causes, and reports the CPU time per answer (the median of
// several playthroughs, each in a fresh window). Under callgrind, started
// with --collect-atstart=no, it plays once and switches collection on only
// for the fifty answers, so the instruction count is the answering alone:
// not start-up, not the results page's Close.

#include "common/QuizDriver.h"
#include "ui/Main.h"

#include <QApplication>
#include <QTest>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int Answers = 50;

double cpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// One playthrough in a fresh window; returns the CPU seconds of its answers.
double playOnce()
{
    QuizWindow window;
    TFrmMain& form = window.form;
    QCoreApplication::processEvents();

    CALLGRIND_TOGGLE_COLLECT;
    const double start = cpuSeconds();
    for (int i = 0; i < Answers; ++i)
        QuizDriver::answerForEveryPoint(form);
    const double spent = cpuSeconds() - start;
    CALLGRIND_TOGGLE_COLLECT;

    if (form.questionNo() != Answers + 1 || form.score() != 310)
        qFatal("playthrough ended on question %d with score %d", form.questionNo(), form.score());
    return spent;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int runs = RUNNING_ON_VALGRIND ? 1 : 21;
    std::vector<double> perAnswer;
    for (int i = 0; i < runs; ++i)
        perAnswer.push_back(playOnce() / Answers);
    std::sort(perAnswer.begin(), perAnswer.end());
    std::printf("cpu per answer: median %.1f us, min %.1f us, max %.1f us over %d playthroughs of %d answers\n",
        perAnswer[perAnswer.size() / 2] * 1e6, perAnswer.front() * 1e6, perAnswer.back() * 1e6, runs, Answers);
    return 0;
}
