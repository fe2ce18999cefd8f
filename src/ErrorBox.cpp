#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {

ErrorBoxRunner& Runner()
{
    static ErrorBoxRunner runner;
    return runner;
}

void ShowMessage(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(message),
                    QMessageBox::Ok, QApplication::activeWindow());
    if (Runner())
        Runner()(box);
    else
        box.exec();
}

} // namespace

QString ApplicationTitle()
{
    return QStringLiteral("Quorvane");
}

QString ErrorBoxText(const QString& message)
{
    QString text = message;
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    if (text.size() > 2 * BoxTextKept + 1)
        text = text.left(BoxTextKept) + QChar(0x2026) + text.right(BoxTextKept);
    return text;
}

void ShowException(const std::exception& error)
{
    ShowMessage(QString::fromUtf8(error.what()));
}

void RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowMessage(QStringLiteral("Unknown error"));
    }
}

void SetErrorBoxRunner(ErrorBoxRunner runner)
{
    Runner() = std::move(runner);
}
