#pragma once

#include <QValidator>

// Picture mask "i", an integer: the characters it admits, written once for
// what is typed, what is pasted and what comes in any other way.
inline bool admittedByMask(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u' ' || c == u'-';
}

// Refuses any text with a character the mask does not admit; the field's
// maximum length bounds the count. A plain character check: no regular
// expression engine to load for it.
class PictureMaskValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        for (QChar c : input) {
            if (!admittedByMask(c))
                return Invalid;
        }
        return Acceptable;
    }
};
