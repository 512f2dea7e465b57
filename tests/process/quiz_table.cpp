// Prints the quiz as the walks of the process tests steer by it, as JSON:
// each step's page, status text and texts; the score bands. What a screen
// reader is told of them is each walk's own expectation. Its output is
// tests/process/quiz_table.json, which the row process_quiz_table keeps
// equal to it: the walks also run beside an installed program, where there
// is no build to ask.

#include "quiz/QuestionScript.h"
#include "quiz/StatusText.h"

#include <iostream>
#include <string>
#include <string_view>

namespace {

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

template <class Texts>
std::string list(const Texts& texts, std::string_view indent)
{
    std::string out = "[";
    for (std::string_view text : texts) {
        if (text.empty())
            continue;
        out += (out.size() > 1 ? ",\n" : "\n") + std::string(indent) + "  " + quoted(text);
    }
    return out.size() > 1 ? out + "\n" + std::string(indent) + "]" : out + "]";
}

void printStep(const Quiz::Question& question, bool last)
{
    std::cout << "    {\n"
              << "      \"number\": " << question.number << ",\n"
              << "      \"page\": " << quoted(Quiz::pageName(question.page)) << ",\n"
              << "      \"status\": " << quoted(Quiz::questionStatusText(question.number)) << ",\n"
              << "      \"text\": " << quoted(question.text) << ",\n"
              << "      \"bonus\": " << quoted(question.bonusText) << ",\n"
              << "      \"boxes\": " << list(question.boxTexts, "      ") << "\n"
              << "    }" << (last ? "\n" : ",\n");
}

} // namespace

int main()
{
    std::cout << "{\n  \"steps\": [\n";
    for (int number = 1; number <= Quiz::ResultsStep; ++number)
        printStep(*Quiz::questionAt(number), number == Quiz::ResultsStep);
    std::cout << "  ],\n"
              << "  \"bands\": " << list(Quiz::resultBands(), "  ") << "\n"
              << "}\n";
}
