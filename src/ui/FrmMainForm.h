#pragma once

#include "vcl/TForm.h"

#include <map>
#include <string_view>

class TFrmMain;

// The components the form definition created, by name: the definition holds
// each one as it makes it, so binding to them needs no search through the
// window. A name it does not hold, or a component of another class, means
// the definition and the form's code disagree: the program stops.
class FrmMainComponents {
public:
    void Add(std::string_view name, TObject* component) { m_byName[name] = component; }

    template <class T>
    T* Find(std::string_view name) const
    {
        const auto entry = m_byName.find(name);
        auto* component = entry == m_byName.end() ? nullptr : dynamic_cast<T*>(entry->second);
        if (!component)
            TForm::MissingComponent(String(name));
        return component;
    }

private:
    std::map<std::string_view, TObject*> m_byName;
};

// Builds the quiz window's controls from its form definition and binds the
// event handlers by name; returns the components it built.
FrmMainComponents LoadFrmMainDefinition(TFrmMain& form);
