/*
 * Holds the whole quiz as one compile-time table whose last entry, number 51, is the results step.
 * Two helpers fill the commonest kinds of row, and a static_assert checks the numbering, which
 * questionAt() relies on to turn a number into an index. What is handed out refers to constant
 * data that lives as long as the program, so callers may keep the pointers and views.
 */
#include "quiz/QuestionScript.h"

namespace Quiz {
namespace {

using enum PageKind;

// Leaves the bonus and box members empty or zero. The points are passed apart from the text, which
// states them as well, so a change of value has to be made in both.
constexpr Question yesNo(int number, std::string_view text, int points)
{
    return { number, Default, text, {}, points, 0, {}, {} };
}

// The two values are scored separately and added by twoPartPoints(): question 7 earns 4 for its
// main part and 4 + 1 = 5 with the bonus.
constexpr Question twoPart(int number, std::string_view text, int points,
                           std::string_view bonusText, int bonusPoints)
{
    return { number, TwoPart, text, bonusText, points, bonusPoints, {}, {} };
}

// ResultsStep fixes the size at 51. A row too many does not compile, and a missing one leaves a
// last entry numbered 0, which the numbering check below rejects. Questions 11 and 46 are written
// out in full: the first has a bonus text but no bonusPoints, as its extra comes from the number
// entered, and the second earns only through its boxes, at most 1 + 2 + 1 = 4.
constexpr std::array<Question, ResultsStep> script { {
    yesNo(1, "Ever laughed at someone else's misfortune? 1 point", 1),
    yesNo(2, "Ever laughed at a physically or mentally handicapped person? 2 points", 2),
    yesNo(3, "Ever tried alcohol? 1 point", 1),
    yesNo(4, "Ever been drunk? 2 points", 2),
    yesNo(5, "Ever play drinking games? 2 points", 2),
    yesNo(6, "Ever fall down because you drank too much? 3 points", 3),
    twoPart(7, "Ever drink enough to throw up? 4 points", 4,
            "Bonus: throwing up on yourself or another person---1 point", 1),
    yesNo(8, "Ever wake up and not remember what you did the night before? 5 points", 5),
    yesNo(9, "Ever been forceably removed from a bar? 8 points", 8),
    yesNo(10, "Ever participated in/finishd a pub crawl? 5 points", 5),
    { 11, EditBox, "Do you drink regularly, at least 3 times a week? 3 points",
      "Bonus: 1 point for each additionnal day (max 7 points)", 3, 0, {}, {} },
    yesNo(12, "Ever fall asleep/pass out in a bar? 4 points", 4),
    yesNo(13, "Ever try pot, hash, magic mushrooms? 4 points for each one tried", 4),
    twoPart(14, "Do yo do drugs regularly? 4 points", 4,
            "Bonus: at least 4 times a week---4 points", 4),
    yesNo(15, "Ever bought soft drugs? 4 points", 4),
    yesNo(16, "Ever sell drugs? 8 points", 8),
    yesNo(17, "Ever sell drugs to support a drug habit? 12 points", 12),
    yesNo(18, "Ever used barbituates? 8 points", 8),
    yesNo(19, "Ever used hallucinogens? 8 points", 8),
    yesNo(20, "Ever used narcotics? 10 points", 10),
    yesNo(21, "Ever been stoned or drunk for more than 48 hours? 8 points", 8),
    yesNo(22, "Ever been on a date? 2 points", 2),
    twoPart(23, "Ever been felt up, groped? 2 points", 2, "Bonus: to orgasm---2 points", 2),
    yesNo(24, "Ever had sexual intercourse? 6 points", 6),
    yesNo(25, "Ever had a bath or shower with the opposite sex? 5 points", 5),
    yesNo(26, "Ever paid for sex? 8 points", 8),
    yesNo(27, "Ever taken advantage of someone while they were stoned or drunk? 4 points", 4),
    yesNo(28, "Ever get someone stoned or drunk to obtain sexual favors and succeed? 8 points", 8),
    twoPart(29, "Ever engage in oral sex? 4 points", 4, "Bonus: to orgasm---2 points", 2),
    twoPart(30, "Ever engage in anal sex? 6 points", 6, "Bonus: to orgasm---2 points", 2),
    yesNo(31, "Ever engage in the 69 position? 4 points", 4),
    yesNo(32, "Ever contract an STD? 12 points", 12),
    yesNo(33, "Ever had sex without a contraceptive? 4 points", 4),
    yesNo(34, "Ever had or knowingly been responsible for an abortion? 12 points", 12),
    yesNo(35, "Ever had sex with two or more partners in a week? 4 points", 4),
    yesNo(36, "Ever had sex with more than one person at a time? 9 points", 9),
    yesNo(37, "Ever had sex in a public place? 6 points", 6),
    yesNo(38, "Ever had carpet burns in relation to a sexual act? 4 points", 4),
    yesNo(39, "Ever engage in sexual activity with a member of the same sex? 10 points", 10),
    yesNo(40, "Ever practiced bondage, masochism, or sadism for sexual gratification? 8 points", 8),
    yesNo(41, "Ever used sex toys? 6 points", 6),
    yesNo(42, "Ever pass out during sex? 5 points", 5),
    yesNo(43, "Ever been responsible for losing someone else's virginity? 4 points", 4),
    yesNo(44, "Ever masturbated while talking on the phone? 3 points", 3),
    yesNo(45, "Ever bought something in a sex shop? 3 points", 3),
    { 46, ThreePart, "Ever licked or have someone lick:", {}, 0, 0,
      { "an eyeball--1 point", "toes---2 points", "ears---1 point" }, { 1, 2, 1 } },
    yesNo(47, "Ever have sex with a relative? 5 points", 5),
    yesNo(48, "Ever make someone sleep in the wet spot? 6 points", 6),
    yesNo(49, "Does necrophelia, pedophilia, or beastiality turn you on? 20 points", 20),
    twoPart(50, "Ever been arrested? 8 points", 8, "Bonus: If convicted---7 points", 7),
    { ResultsStep, LastPage, {}, {}, 0, 0, {}, {} },
} };

// Display texts only: the ranges are part of the strings, and no band is picked from them by
// score. Their order here is the order in which they are shown and spoken.
constexpr std::array<std::string_view, 8> bands {
    "0-20 A life with the church is too corrupt for you.",
    "21-40 You barely make our scale.",
    "41-60 Approaching normal, you aren't much fun on a date.",
    "61-100 Normal, you use your right hand like everyone else.",
    "101-130 Above average, you've got a few tricks below the belt.",
    "131-160 You're enjoying life to the max.",
    "161-200 You're a danger to society. Who let you out on a day pass?",
    "200+ You're going straight to hell.",
};

// The table is indexed by number - 1; a slip in the numbering would shift
// every later question onto the wrong text or points.
constexpr bool numberedInOrder()
{
    // Index 0 must hold number 1 and index 50 number 51.
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i].number != static_cast<int>(i) + 1)
            return false;
    }
    return true;
}
// Stops the build at the first row out of order, so questionAt() needs no search and no check of
// the number it finds.
static_assert(numberedInOrder());

} // namespace

// The names equal those the form definition gives its notebook pages, so a page renamed there has
// to be renamed here too.
std::string_view pageName(PageKind kind)
{
    switch (kind) {
    case Default: return "Default";
    case TwoPart: return "TwoPart";
    case EditBox: return "EditBox";
    case ThreePart: return "ThreePart";
    case LastPage: return "LastPage";
    }
    // Reached only by a value that is none of the named kinds. Without a default label, a compiler
    // can warn when a new kind has no case.
    return {};
}

const Question* questionAt(int number)
{
    // Tested before the subtraction: 0 would become -1 and, cast to an unsigned type, a huge
    // index. ResultsStep itself is allowed and gives the results entry.
    if (number < 1 || number > ResultsStep)
        return nullptr;
    return &script[static_cast<std::size_t>(number - 1)];
}

const std::array<std::string_view, 8>& resultBands()
{
    return bands;
}

} // namespace Quiz
