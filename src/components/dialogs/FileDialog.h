#pragma once

#include <QString>

#include <functional>

class QFileDialog;

// How a built file dialog is run: the default shows it modally and returns
// the chosen file, or "" when the user cancels. Tests put in a runner that
// reads the dialog and answers instead. An empty runner restores the default.
using FileDialogRunner = std::function<QString(QFileDialog& dialog)>;
void SetFileDialogRunner(FileDialogRunner runner);

QString RunFileDialog(QFileDialog& dialog);
