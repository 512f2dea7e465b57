/*
 * Stores the component's name as the QObject's objectName, converting through UTF-8 both ways.
 */
#include "ovc/TOvcController.h"

TOvcController::TOvcController(QObject* owner)
    : QObject(owner)
{
}

String TOvcController::Name() const
{
    return objectName().toStdString();
}

void TOvcController::SetName(const String& name)
{
    setObjectName(QString::fromStdString(name));
}
