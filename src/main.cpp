/*
 * Starts the Qt application, gives it translations, a title and an icon, then shows the main
 * window and runs the event loop until it ends.
 */
#include "ApplicationIcon.h"
#include "ErrorBox.h"
#include "QtTranslations.h"
#include "Unit1.h"
#include "fuzzy/NumberText.h"

#include <QApplication>

#if defined(_WIN32)
#include "WindowsSettingsFilter.h"
#endif

int main(int argc, char* argv[])
{
    fuzzy::ReadDecimalSeparator();
    QApplication application(argc, argv);
    InstallQtTranslations();
    QApplication::setApplicationName(ApplicationTitle());
    QApplication::setWindowIcon(ApplicationIcon());
    // Ties the window to its menu entry where the task bar matches by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.quorvane"));
#if defined(_WIN32)
    WindowsSettingsFilter settingsFilter;
    application.installNativeEventFilter(&settingsFilter);
#endif
    // Widgets may only be built once the application object exists.
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
