#include "quiz/Scoring.h"

namespace Quiz {

int defaultPoints(const Question& question)
{
    return question.yesPoints;
}

int twoPartPoints(const Question& question, const TwoPartAnswer& answer)
{
    int points = 0;
    if (isYes(answer.mainIndex))
        points += question.yesPoints;
    // The bonus is judged on its own group; it is only ever unlocked while the
    // main part stands at Yes, so a greyed Yes left behind earns nothing.
    if (answer.bonusEnabled && isYes(answer.bonusIndex))
        points += question.bonusPoints;
    return points;
}

int editBoxPoints(const Question& question, const EditBoxAnswer& answer)
{
    if (!isYes(answer.yesNoIndex))
        return 0;
    return question.yesPoints + answer.extraDays;
}

int threePartPoints(const Question& question, const std::array<bool, 3>& ticked)
{
    int points = 0;
    for (std::size_t box = 0; box < ticked.size(); ++box) {
        if (ticked[box])
            points += question.boxPoints[box];
    }
    return points;
}

} // namespace Quiz
