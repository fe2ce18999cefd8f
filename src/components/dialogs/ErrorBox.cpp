/*
 * Turns errors into text for a modal box and shows it through a seam, where a runner can answer in
 * place of a person. RunHandler catches what a handler throws, ErrorMessage extracts the text,
 * BoxMessage shapes it, and ShowMessage adds the line breaks last. The steps around the box
 * therefore see the message without zero width spaces. The runner is shared by all error boxes of
 * the process.
 */
#include "ErrorBox.h"

#include "DialogSeam.h"
#include "fuzzy/Errors.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextBoundaryFinder>

namespace {

// Longer stretches without a place to break a line get one after every
// character, so that the box wraps them within the screen instead of
// cutting them at its edge.
constexpr int LongestUnbroken = 20;

using ErrorBoxSeam = TDialogSeam<void, QMessageBox>;

void ShowMessage(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), WithLineBreaks(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    ErrorBoxSeam::Run(box, [](QMessageBox& shown) { shown.exec(); });
}

} // namespace

QString ApplicationTitle()
{
    return QStringLiteral("Quorvane");
}

QString WithLineBreaks(const QString& text)
{
    QString broken;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    // The finder starts at 0 and returns -1 past the end, so an empty text gives an empty result.
    // Each piece runs from one allowed break to the next: 20 characters pass unchanged, while an
    // unbroken word of 25 letters gets 24 zero width spaces.
    for (qsizetype end = lines.toNextBoundary(); end >= 0; start = end, end = lines.toNextBoundary()) {
        const QString piece = text.mid(start, end - start);
        if (piece.size() <= LongestUnbroken) {
            broken += piece;
            continue;
        }
        // Grapheme boundaries keep surrogate pairs and combining marks together; a break inside
        // one would corrupt the character shown.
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

QString ErrorBoxText(const QString& message)
{
    return WithLineBreaks(BoxMessage(message));
}

QString ErrorMessage(const std::exception& error)
{
    // what() ends at the first NUL; a text quoted from a cell may hold one.
    if (const auto* own = dynamic_cast<const fuzzy::Exception*>(&error))
        return QString::fromStdString(own->Message());
    return QString::fromUtf8(error.what());
}

void ShowException(const std::exception& error)
{
    ShowMessage(BoxMessage(ErrorMessage(error)));
}

void RunHandler(const std::function<void()>& handler)
{
    RunHandler(handler, {});
}

void RunHandler(const std::function<void()>& handler, const TErrorSteps& steps)
{
    // Shared by both catch branches. The error pointer is valid only while its catch block runs,
    // so BeforeBox must not keep it.
    const auto show = [&steps](const std::exception* error, const QString& message) {
        const QString shown = BoxMessage(message);
        if (steps.BeforeBox)
            steps.BeforeBox(error, shown);
        ShowMessage(shown);
        if (steps.AfterBox)
            steps.AfterBox();
    };
    try {
        handler();
    } catch (const std::exception& error) {
        show(&error, ErrorMessage(error));
    } catch (...) {
        show(nullptr, QStringLiteral("Unknown error"));
    }
}

void SetErrorBoxRunner(ErrorBoxRunner runner)
{
    ErrorBoxSeam::Set(std::move(runner));
}
