#pragma once

#include <QString>

#include <exception>
#include <functional>

class QMessageBox;

// The application's name: the caption of error boxes.
QString ApplicationTitle();

// The message as the error box shows it: with a full stop appended when its
// last character's code is above that of ".". A message quoting a huge text
// keeps only its first and last BoxTextKept characters, with an ellipsis
// between: laying out a million characters would stall the box for seconds,
// and a thousand wrapped characters still fit on a small screen.
// A stretch of more than a few characters without a blank or another place
// to break a line gets a zero width space between its characters, so that
// the box wraps it.
inline constexpr int BoxTextKept = 500;
QString ErrorBoxText(const QString& message);

// Shows an error that escaped a handler: a modal box with the critical icon,
// an OK button and the application title.
void ShowException(const std::exception& error);

// Runs an event handler so that nothing it throws reaches Qt's event loop;
// what escapes is shown by ShowException, and the window stays as the
// handler left it.
void RunHandler(const std::function<void()>& handler);

// How a built error box is shown; the default runs it modally. Tests put in
// a runner that reads the box instead. An empty runner restores the default.
using ErrorBoxRunner = std::function<void(QMessageBox& box)>;
void SetErrorBoxRunner(ErrorBoxRunner runner);
