/*
 * Builds the status bar's two texts, which SpokenText.cpp reuses so that spoken and shown wording
 * agree.
 */
#include "quiz/StatusText.h"

#include "quiz/QuestionScript.h"

namespace Quiz {

std::string questionStatusText(int questionNo)
{
    if (questionNo > QuestionCount)
        return "Test complete";
    return "Question " + std::to_string(questionNo) + " of " + std::to_string(QuestionCount);
}

std::string scoreStatusText(int score)
{
    return "Score: " + std::to_string(score);
}

} // namespace Quiz
