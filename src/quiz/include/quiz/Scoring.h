#pragma once

// The scoring rules of each page kind, as functions of plain values: the
// question's points from the script and the answer as the page's controls
// hold it. They never see a control, so they can be tested without a window.

#include "QuestionScript.h"

#include <array>
#include <cstdint>

namespace Quiz {

// A radio group answer counts as Yes only when its first item is selected.
constexpr bool isYes(int itemIndex) { return itemIndex == 0; }

struct TwoPartAnswer {
    int mainIndex;
    bool bonusEnabled; // the bonus group is unlocked only while the main part is Yes
    int bonusIndex;
};

struct EditBoxAnswer {
    int yesNoIndex;
    std::int16_t extraDays; // the number field's value, already vetted by the field
};

// What a Yes on a Default page earns: being asked to score means Yes.
int defaultPoints(const Question& question);
int twoPartPoints(const Question& question, const TwoPartAnswer& answer);
int editBoxPoints(const Question& question, const EditBoxAnswer& answer);
int threePartPoints(const Question& question, const std::array<bool, 3>& ticked);

} // namespace Quiz
