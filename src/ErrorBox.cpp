/*
 * Shows errors in a modal box and keeps exceptions from leaving event handlers. RunHandler catches
 * what a handler throws and has its text reach ShowMessage, which builds the box from ErrorBoxText
 * and gives it to the installed runner, or runs it itself when there is none.
 */
#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextBoundaryFinder>

namespace {

// Longer stretches without a place to break a line get one after every
// character, so that the box wraps them within the screen instead of
// cutting them at its edge.
constexpr int LongestUnbroken = 20;

QString WithLineBreaks(const QString& text)
{
    QString broken;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype end = lines.toNextBoundary(); end >= 0; start = end, end = lines.toNextBoundary()) {
        const QString piece = text.mid(start, end - start);
        if (piece.size() <= LongestUnbroken) {
            broken += piece;
            continue;
        }
        // Graphemes rather than code units, so that no break lands inside a surrogate pair or
        // between a letter and its combining mark. A stretch of 21 plain letters gets 20 breaks,
        // none after the last.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, piece);
        qsizetype from = 0;
        for (qsizetype to = characters.toNextBoundary(); to >= 0; from = to, to = characters.toNextBoundary()) {
            broken += QStringView(piece).mid(from, to - from);
            if (to < piece.size())
                broken += QChar(0x200B); // zero width space
        }
    }
    return broken;
}

ErrorBoxRunner& Runner()
{
    // Empty until SetErrorBoxRunner fills it, which ShowMessage takes as the default.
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
    // 1001 characters pass whole; 1002 become 500, the ellipsis and 500. Cut before the breaks go
    // in, so that those do not count towards the limit.
    if (text.size() > 2 * BoxTextKept + 1)
        text = text.left(BoxTextKept) + QChar(0x2026) + text.right(BoxTextKept);
    return WithLineBreaks(text);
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
