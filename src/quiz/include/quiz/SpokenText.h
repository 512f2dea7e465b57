#pragma once

// The texts a screen reader adds to what the window shows. They describe
// the page on display and the answer buttons, and never replace a text of
// the question script.

#include "QuestionScript.h"

#include <string>

namespace Quiz {

// What the page of a question tells besides its question, which names it:
// the number, and what follows the main question.
// "Question 7 of 50. A bonus question follows."
std::string pageDescription(const Question& question, int score);

// What the answer buttons tell: the question they answer, with its number
// and what follows it; on the results step, the final score and the bands.
// "Question 1 of 50: Ever laughed at someone else's misfortune? 1 point"
std::string answerDescription(const Question& question, int score);

// Told on the main answer Yes of a question with a bonus part.
std::string bonusUnlockedText();

} // namespace Quiz
