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

// Where every open and save dialog starts: the folder of the document the
// window holds, else the last folder a dialog returned a file in during this
// run, else the user's documents folder. Nothing is kept between runs.
QString DialogStartFolder();
void StartInDialogFolder(QFileDialog& dialog);
// The folder of the document now held, "" for none; a file a dialog returns
// becomes the last folder used.
void SetDocumentFolder(const QString& folder);
