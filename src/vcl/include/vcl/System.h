#pragma once

// The basic types every class of the windowing layer speaks: plain strings,
// the object base and the event signatures. Events are single handlers held
// as std::function members, as the form binds exactly one handler per event.

#include <QObject>

#include <functional>
#include <string>

using String = std::string;
using TObject = QObject;

using TNotifyEvent = std::function<void(TObject* Sender)>;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};
