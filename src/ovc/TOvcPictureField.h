#pragma once

// A picture-mask entry field on a QLineEdit, bound to a TOvcController. It
// emulates the integer field the program uses: picture mask "i", a maximum
// length, and a permitted range. AsInteger gives the content's value when it
// is a number within the range and 0 otherwise, silently.

#include "TOvcController.h"
#include "vcl/TControl.h"

#include <QLineEdit>

#include <cstdint>

enum TPictureDataType { pftInteger };

class TOvcPictureField : public QLineEdit, public TControl {
public:
    explicit TOvcPictureField(QWidget* parent);

    void SetController(TOvcController* controller) { m_controller = controller; }
    TOvcController* Controller() const { return m_controller; }

    void SetDataType(TPictureDataType value) { m_dataType = value; }
    void SetPictureMask(const String& mask) { m_pictureMask = mask; }
    void SetMaxLength(int value) { setMaxLength(value); }
    void SetRange(int low, int high);
    int RangeLow() const { return m_rangeLow; }
    int RangeHigh() const { return m_rangeHigh; }

    void SetAsInteger(int value);
    std::int16_t AsInteger() const;

private:
    TOvcController* m_controller = nullptr;
    TPictureDataType m_dataType = pftInteger;
    String m_pictureMask = "i";
    int m_rangeLow = 0;
    int m_rangeHigh = 0;
};
