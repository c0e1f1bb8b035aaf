// The ten questions of the arithmetic test, in the order they are asked. Nothing evaluates a
// prompt: each expected answer is a fixed text. A backslash in a prompt is integer division.
#pragma once

#include <QString>

#include <array>
#include <string_view>

namespace arithmetic {

struct Question {
    std::string_view prompt;       ///< the input box's prompt
    std::string_view title;        ///< the input box's title
    std::string_view answer;       ///< the one right answer, as the child must type it
    std::string_view messageTitle; ///< the title of the box that says right or wrong
};

inline constexpr std::array<Question, 10> questions{{
    {"(8+6)-2", "вопрос 1", "12", "первый вопрос"},
    {"4*6-20", "вопрос 2", "4", "второй вопрос"},
    {"86+23-68", "вопрос 3", "41", "третий вопрос"},
    {"25\\5", "вопрос 4", "5", "четвертый вопрос"},
    {"5\\1+5*5", "вопрос 5", "30", "пятый вопрос"},
    {"2*2*2*3", "вопрос 6", "24", "шестой вопрос"},
    {"19-3+12", "вопрос 7", "28", "седьмой вопрос"},
    {"17+13-20", "вопрос 8", "10", "восьмой вопрос"},
    {"5+5*5-2", "вопрос 9", "28", "девятый вопрос"},
    {"4*4*4+2", "вопрос 10", "66", "десятый вопрос"},
}};

/// A text of the table as Qt holds it.
inline QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

/// Whether `answer` is the expected text: the same length and the same character code at every
/// position. Nothing is trimmed, folded or read as a number, so " 12", "012" and "１２" are all
/// wrong for "12", and the empty text of a cancelled box is wrong for every question.
inline bool isRightAnswer(const QString& answer, const QString& expected) {
    if (answer.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < answer.size(); ++i)
        if (answer[i].unicode() != expected[i].unicode())
            return false;
    return true;
}

} // namespace arithmetic
