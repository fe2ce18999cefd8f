#include "components/dialogs/ErrorBox.h"
#include "fuzzy/NumberText.h"
#include "mainwindow/TaskDocument.h"
#include "mainwindow/Unit1.h"
#include "platform/ApplicationIcon.h"
#include "platform/ControlPicturesFont.h"
#include "platform/QtTranslations.h"

#include <QApplication>
#include <QCommandLineParser>

#if defined(_WIN32)
#include "platform/WindowsSettingsFilter.h"

#include <windows.h>
#endif

int main(int argc, char* argv[])
{
    fuzzy::ReadDecimalSeparator();
    QApplication application(argc, argv);
    InstallQtTranslations();
    // Before the first text is laid out: registering a font drops every
    // font loaded until then.
    InstallControlPicturesFont();
    QApplication::setApplicationName(ApplicationTitle());
    // Ties the window to its menu entry where the task bar matches by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.quorvane"));
#if defined(_WIN32)
    // Held while the program runs, so that its installer knows to ask it to
    // close before replacing its file.
    CreateMutexW(nullptr, FALSE, L"Quorvane.Running");
    WindowsSettingsFilter settingsFilter;
    application.installNativeEventFilter(&settingsFilter);
#endif
    // `quorvane FILE` opens a task file; with no argument the window starts empty.
    QCommandLineParser arguments;
    arguments.addHelpOption();
    arguments.addPositionalArgument(QStringLiteral("FILE"),
                                    QStringLiteral("Задача (*.quorvane), открываемая при запуске"),
                                    QStringLiteral("[FILE]"));
    arguments.process(application);
    if (arguments.positionalArguments().size() > 1)
        arguments.showHelp(2);
    TForm1 Form1;
    if (!arguments.positionalArguments().isEmpty())
        Form1.Task->OpenWhenActivated(arguments.positionalArguments().front());
    // The icon is given once the window exists and before it is shown: a
    // window created with the icon already set is sent it twice, by the
    // platform window and again by the widget, each time every size
    // converted anew.
    Form1.winId();
    QApplication::setWindowIcon(ApplicationIcon());
    Form1.show();
    return application.exec();
}
