#pragma once

#include "base/BoxMessage.h"

#include <QString>

#include <exception>
#include <functional>

class QMessageBox;

// The application's name: the caption of error boxes.
QString ApplicationTitle();

// The text with a zero width space between the characters of every stretch
// of more than a few characters without a place to break a line, so that a
// label wraps it within its width instead of cutting it at its edge.
QString WithLineBreaks(const QString& text);

// The error box's text: BoxMessage with line breaks.
QString ErrorBoxText(const QString& message);

// An error's whole message, also past a NUL character in it.
QString ErrorMessage(const std::exception& error);

// Shows an error that escaped a handler: a modal box with the critical icon,
// an OK button and the application title.
void ShowException(const std::exception& error);

// Runs an event handler so that nothing it throws reaches Qt's event loop;
// what escapes is shown by ShowException, and the window stays as the
// handler left it.
void RunHandler(const std::function<void()>& handler);

// What a caller adds around the box of an error that escaped its handler.
struct TErrorSteps {
    // Before the box is shown: the error caught (null when it was not a
    // std::exception) and the box's message (BoxMessage).
    std::function<void(const std::exception* error, const QString& message)> BeforeBox;
    // Once the box is closed.
    std::function<void()> AfterBox;
};
void RunHandler(const std::function<void()>& handler, const TErrorSteps& steps);

// How a built error box is shown; the default runs it modally. Tests put in
// a runner that reads the box instead. An empty runner restores the default.
using ErrorBoxRunner = std::function<void(QMessageBox& box)>;
void SetErrorBoxRunner(ErrorBoxRunner runner);
