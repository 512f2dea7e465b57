#include "quiz/SpokenText.h"

#include "quiz/StatusText.h"

namespace Quiz {

namespace {
// What follows the main question on its page, or "" when nothing does.
std::string whatFollows(PageKind kind)
{
    switch (kind) {
    case PageKind::TwoPart:
    case PageKind::EditBox: return "A bonus question follows.";
    case PageKind::ThreePart: return "Three check boxes follow.";
    case PageKind::Default:
    case PageKind::LastPage: break;
    }
    return {};
}

std::string results(int score)
{
    std::string text = questionStatusText(ResultsStep) + ". " + scoreStatusText(score) + ".";
    for (std::string_view band : resultBands())
        text += " " + std::string(band);
    return text;
}
}

std::string pageDescription(const Question& question, int score)
{
    if (question.page == PageKind::LastPage)
        return results(score);
    const std::string follows = whatFollows(question.page);
    return questionStatusText(question.number) + (follows.empty() ? "" : ". " + follows);
}

std::string answerDescription(const Question& question, int score)
{
    if (question.page == PageKind::LastPage)
        return results(score);
    const std::string follows = whatFollows(question.page);
    // A heading that ends in a colon leads on to the boxes without a stop.
    const std::string text(question.text);
    const std::string gap = text.ends_with(':') ? " " : ". ";
    return questionStatusText(question.number) + ": " + text + (follows.empty() ? "" : gap + follows);
}

std::string bonusUnlockedText()
{
    return "The bonus question can now be answered.";
}

} // namespace Quiz
