#pragma once

// The two texts of the status bar, made in one place.

#include <string>

namespace Quiz {

// "Question 7 of 50" while a question is on display; on the results page,
// where there is no question 51, it says so plainly instead.
std::string questionStatusText(int questionNo);

// "Score: 12"
std::string scoreStatusText(int score);

} // namespace Quiz
