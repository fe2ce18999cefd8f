/*
 * Runs file dialogs through a seam and decides the folder they start in. Two folders live for the
 * whole run: the document's, set from outside, and the last one used, which RunFileDialog records.
 * The document's folder wins while it is set.
 */
#include "FileDialog.h"

#include "DialogSeam.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace {

using FileDialogSeam = TDialogSeam<QString, QFileDialog>;

QString& DocumentFolder()
{
    static QString folder;
    return folder;
}

QString& LastFolderUsed()
{
    static QString folder;
    return folder;
}

} // namespace

QString DialogStartFolder()
{
    if (!DocumentFolder().isEmpty())
        return DocumentFolder();
    if (!LastFolderUsed().isEmpty())
        return LastFolderUsed();
    // Not the working folder, which is the install folder when started
    // from a menu: a file saved there by one Enter would be left behind.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A configured documents folder may not exist on disk; the home folder then takes its place.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void StartInDialogFolder(QFileDialog& dialog)
{
    dialog.setDirectory(DialogStartFolder());
}

void SetDocumentFolder(const QString& folder)
{
    DocumentFolder() = folder;
}

void SetFileDialogRunner(FileDialogRunner runner)
{
    FileDialogSeam::Set(std::move(runner));
}

QString RunFileDialog(QFileDialog& dialog)
{
    const QString path = FileDialogSeam::Run(dialog, [](QFileDialog& shown) -> QString {
        if (shown.exec() != QDialog::Accepted || shown.selectedFiles().isEmpty())
            return {};
        return shown.selectedFiles().front();
    });
    // A cancelled dialog gives "" and leaves the former folder in place. A runner's answer is
    // recorded too: "/a/b.txt" makes it "/a".
    if (!path.isEmpty())
        LastFolderUsed() = QFileInfo(path).absolutePath();
    return path;
}
