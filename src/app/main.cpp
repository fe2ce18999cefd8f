#include "CommandLineReport.h"
#include "components/dialogs/ErrorBox.h"
#include "fuzzy/NumberText.h"
#include "mainwindow/TaskDocument.h"
#include "mainwindow/Unit1.h"
#include "platform/ApplicationIcon.h"
#include "platform/ControlPicturesFont.h"
#include "platform/QtTranslations.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstring>

#if defined(_WIN32)
#include "platform/WindowsSettingsFilter.h"

#include <windows.h>
#endif

namespace {

// Whether the command line asks for text or a file alone, no window.
bool WithoutWindow(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"--report", "--help", "-h", "-?", "--help-all", "--version", "-v"})
            if (std::strcmp(argv[i], option) == 0 || std::strncmp(argv[i], "--report=", 9) == 0)
                return true;
    return false;
}

void PrintOut(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    if (WithoutWindow(argc, argv)) {
#if defined(_WIN32)
        // A window program has no console of its own: what it prints goes
        // to the one it was started from, unless redirected.
        if (AttachConsole(ATTACH_PARENT_PROCESS)) {
            if (GetStdHandle(STD_OUTPUT_HANDLE) == nullptr || _fileno(stdout) < 0)
                std::freopen("CONOUT$", "w", stdout);
            if (GetStdHandle(STD_ERROR_HANDLE) == nullptr || _fileno(stderr) < 0)
                std::freopen("CONOUT$", "w", stderr);
            SetConsoleOutputCP(CP_UTF8);
        }
#else
        // No display is needed to print or to write a file.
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
    const QCommandLineOption help = arguments.addHelpOption();
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Версия программы"));
    const QCommandLineOption report(QStringLiteral("report"),
                                    QStringLiteral("Записать отчет о задаче FILE в OUT (PDF) без окна"),
                                    QStringLiteral("OUT"));
    arguments.addOption(version);
    arguments.addOption(report);
    arguments.addPositionalArgument(QStringLiteral("FILE"),
                                    QStringLiteral("Задача (*.quorvane), открываемая при запуске"),
                                    QStringLiteral("[FILE]"));
    const QStringList wrong = [&] {
        if (!arguments.parse(QCoreApplication::arguments()))
            return QStringList(arguments.errorText());
        const QStringList files = arguments.positionalArguments();
        if (files.size() > 1)
            return QStringList(QStringLiteral("Лишние аргументы: ") + files.mid(1).join(u' '));
        if (arguments.isSet(report) && files.isEmpty())
            return QStringList(QStringLiteral("Для --report нужна задача: --report OUT FILE"));
        return QStringList();
    }();
    if (!wrong.isEmpty()) {
        PrintError(wrong.front());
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
