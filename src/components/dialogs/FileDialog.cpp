#include "FileDialog.h"

#include <QFileDialog>

namespace {

FileDialogRunner& FileDialogRunnerInUse()
{
    static FileDialogRunner runner;
    return runner;
}

} // namespace

void SetFileDialogRunner(FileDialogRunner runner)
{
    FileDialogRunnerInUse() = std::move(runner);
}

QString RunFileDialog(QFileDialog& dialog)
{
    if (FileDialogRunnerInUse())
        return FileDialogRunnerInUse()(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}
