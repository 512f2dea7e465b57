#pragma once

// A notebook and its pages as assistive technology sees them. The notebook,
// which shows no tabs, is a mere container that a screen reader passes over.
// A page is a panel named by the label that asks its question (labelled by
// that label), described by what the form tells of it, and focused while it
// holds the accessible focus (see PagePresenter).

class QAccessibleInterface;
class QObject;
class QString;

QAccessibleInterface* notebookAccessible(const QString& className, QObject* object);
