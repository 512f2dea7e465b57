#pragma once

// The fixed content of the quiz: fifty questions in order, then one results
// step. Each entry says which notebook page asks it, the texts that fill that
// page and the points each answer earns. The script is read-only data; the
// form maps an entry onto its controls, the scoring rules apply its points.

#include <array>
#include <string_view>

namespace Quiz {

enum class PageKind { Default, TwoPart, EditBox, ThreePart, LastPage };

// The name of the notebook page that asks questions of this kind.
std::string_view pageName(PageKind kind);

struct Question {
    int number;
    PageKind page;
    std::string_view text;       // main text, or the heading on ThreePart
    std::string_view bonusText;  // TwoPart and EditBox only
    int yesPoints;               // Yes to the question or to its main part
    int bonusPoints;             // TwoPart: Yes to the unlocked bonus part
    std::array<std::string_view, 3> boxTexts; // ThreePart only
    std::array<int, 3> boxPoints;             // ThreePart only
};

inline constexpr int QuestionCount = 50;
inline constexpr int ResultsStep = QuestionCount + 1;

// The entry for numbers 1 to 51, nullptr for any other number.
const Question* questionAt(int number);

// The eight score bands shown on the results page, top to bottom.
const std::array<std::string_view, 8>& resultBands();

} // namespace Quiz
