#include "FileDialog.h"

#include "DialogSeam.h"

#include <QFileDialog>

#include <utility>

namespace {

using FileDialogSeam = TDialogSeam<QString, QFileDialog>;

} // namespace

void SetFileDialogRunner(FileDialogRunner runner)
{
    FileDialogSeam::Set(std::move(runner));
}

QString RunFileDialog(QFileDialog& dialog)
{
    return FileDialogSeam::Run(dialog, [](QFileDialog& shown) -> QString {
        if (shown.exec() != QDialog::Accepted || shown.selectedFiles().isEmpty())
            return {};
        return shown.selectedFiles().front();
    });
}
