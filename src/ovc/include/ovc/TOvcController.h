#pragma once

// The entry-field controller: a non-visual component of the form that its
// entry fields are bound to. Its one keyboard command table, the default one,
// is built into the fields (see TOvcPictureField), so it holds nothing else.

#include "vcl/System.h"

#include <QObject>

class TOvcController : public QObject {
public:
    explicit TOvcController(QObject* owner);

    String Name() const;
    void SetName(const String& name);
};
