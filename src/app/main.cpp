#include "WindowArguments.h"
#include "commandline/CommandLineReport.h"
#include "components/dialogs/ErrorBox.h"
#include "fuzzy/NumberText.h"
#include "mainwindow/TaskDocument.h"
#include "mainwindow/Unit1.h"
#include "platform/ApplicationIcon.h"
#include "platform/Console.h"
#include "platform/ControlPicturesFont.h"
#include "platform/QtTranslations.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

#if defined(_WIN32)
#include "platform/WindowsSettingsFilter.h"

#include <windows.h>
#endif

namespace {

void PrintOut(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// The arguments as the parser reads them: on Windows "/?" asks for help.
QStringList ParsedArguments()
{
    QStringList arguments = QCoreApplication::arguments();
#if defined(_WIN32)
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QStringLiteral("--"); ++i)
        if (arguments[i] == QStringLiteral("/?"))
            arguments[i] = QStringLiteral("--help");
#endif
    return arguments;
}

} // namespace

int main(int argc, char* argv[])
{
    // Whatever does not start the window is answered without one: no
    // display is needed to print or to write a file.
    if (!StartsWindow(argc, argv)) {
        UseStartingConsole();
#if !defined(_WIN32)
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    }
    fuzzy::ReadDecimalSeparator();
    QApplication application(argc, argv);
    InstallQtTranslations();
    // Before the first text is laid out: registering a font drops every
    // font loaded until then.
    InstallControlPicturesFont();
    QApplication::setApplicationName(ApplicationTitle());
    // Ties the window to its menu entry where the task bar matches by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.quorvane"));

    // `quorvane FILE` opens a task file; with no argument the window starts
    // empty; `--report OUT FILE` writes the task's report and shows nothing.
    QCommandLineParser arguments;
    // No "--help-all" of Qt's: the parser prints it by itself, in the
    // system's code page rather than the console's.
    const QCommandLineOption help({QStringLiteral("?"), QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Справка по параметрам"));
    arguments.addOption(help);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Версия программы"));
    const QCommandLineOption report(
        QStringLiteral("report"),
        QStringLiteral("Записать отчет о задаче FILE в OUT (PDF; «-» — стандартный вывод) без окна"),
        QStringLiteral("OUT"));
    arguments.addOption(version);
    arguments.addOption(report);
    arguments.addPositionalArgument(QStringLiteral("FILE"),
                                    QStringLiteral("Задача (*.quorvane), открываемая при запуске"),
                                    QStringLiteral("[FILE]"));
    const QString wrong = [&] {
        if (!arguments.parse(ParsedArguments()))
            return arguments.errorText();
        const QStringList files = arguments.positionalArguments();
        if (files.size() > 1)
            return QStringLiteral("Лишние аргументы: ") + files.mid(1).join(u' ');
        if (!arguments.isSet(report))
            return QString();
        if (arguments.values(report).size() > 1)
            return QStringLiteral("--report указан больше одного раза: отчет пишется в один файл");
        if (arguments.value(report).isEmpty())
            return QStringLiteral("Для --report нужно имя файла отчета («-» — стандартный вывод)");
        if (files.isEmpty())
            return QStringLiteral("Для --report нужна задача: --report OUT FILE");
        return QString();
    }();
    if (!wrong.isEmpty()) {
        PrintError(wrong);
        PrintError(arguments.helpText());
        return 2;
    }
    if (arguments.isSet(help)) {
        PrintOut(arguments.helpText());
        return 0;
    }
    if (arguments.isSet(version)) {
        PrintOut(QStringLiteral("Quorvane " QUORVANE_VERSION "\n"));
        return 0;
    }
    if (arguments.isSet(report))
        return WriteReportFromCommandLine(arguments.positionalArguments().front(), arguments.value(report));

#if defined(_WIN32)
    // Held while the program runs, so that its installer knows to ask it to
    // close before replacing its file.
    CreateMutexW(nullptr, FALSE, L"Quorvane.Running");
    WindowsSettingsFilter settingsFilter;
    application.installNativeEventFilter(&settingsFilter);
#endif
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
