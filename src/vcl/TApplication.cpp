#include "TApplication.h"

#include "TForm.h"

#include <QApplication>

#include <cctype>

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : m_app(std::make_unique<QApplication>(argc, argv))
    , m_title(TitleFromExecutable(argc > 0 ? argv[0] : ""))
{
    Application = this;
}

TApplication::~TApplication()
{
    m_ownedMainForm.reset();
    Application = nullptr;
}

String TApplication::TitleFromExecutable(const String& path)
{
    String name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    for (std::size_t i = 1; i < name.size(); ++i)
        name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    return name;
}

void TApplication::registerForm(TForm& form)
{
    if (!m_mainForm) {
        m_mainForm = &form;
        m_ownedMainForm.reset(&form);
    }
}

int TApplication::Run()
{
    if (m_mainForm)
        m_mainForm->show();
    return m_app->exec();
}

void TApplication::Terminate()
{
    m_app->quit();
}
