#pragma once

// The entry-field controller: a non-visual object on the form that holds the
// keyboard command tables its fields use. Only the "Default" table is ever
// active; "WordStar" and "Grid" are present by name but never consulted.

#include "vcl/System.h"

#include <QObject>

#include <vector>

class TOvcController : public QObject {
public:
    explicit TOvcController(QObject* owner);

    String Name() const;
    void SetName(const String& name);

    const std::vector<String>& CommandTables() const { return m_tables; }
    String ActiveCommandTable() const { return m_tables.front(); }

private:
    std::vector<String> m_tables { "Default", "WordStar", "Grid" };
};
