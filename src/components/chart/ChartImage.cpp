#include "ChartImage.h"

#include "base/FileReasons.h"
#include "components/dialogs/FileDialog.h"
#include "components/dialogs/SaveQuestion.h"
#include "fuzzy/Errors.h"

#include "QCustomPlotHeaders.h"
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <array>

namespace {

enum class ImageFormat { Png, Jpeg, Bmp, Pdf };

struct ImageType {
    ImageFormat format;
    QString nameFilter;
    // The first is the one added to names without an extension.
    QStringList extensions;
};

const std::array<ImageType, 4>& ImageTypes()
{
    static const std::array<ImageType, 4> types = {{
        {ImageFormat::Png, QStringLiteral("PNG (*.png)"), {QStringLiteral("png")}},
        {ImageFormat::Jpeg,
         QStringLiteral("JPEG (*.jpg *.jpeg)"),
         {QStringLiteral("jpg"), QStringLiteral("jpeg")}},
        {ImageFormat::Bmp, QStringLiteral("BMP (*.bmp)"), {QStringLiteral("bmp")}},
        {ImageFormat::Pdf, QStringLiteral("PDF (*.pdf)"), {QStringLiteral("pdf")}},
    }};
    return types;
}

const ImageType* TypeOfName(const QString& path)
{
    const QString extension = QFileInfo(path).suffix();
    for (const ImageType& type : ImageTypes())
        if (type.extensions.contains(extension, Qt::CaseInsensitive))
            return &type;
    return nullptr;
}

// A filter the dialog did not offer stands for the first, PNG.
const ImageType& TypeOfFilter(const QString& nameFilter)
{
    for (const ImageType& type : ImageTypes())
        if (type.nameFilter == nameFilter)
            return type;
    return ImageTypes().front();
}

// Qt's own dialog asks before it overwrites the name as typed; completing
// the name first makes the question name the file that is written. A
// native dialog has asked about the name it returns and is left alone.
class ImageFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        if (findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            // Qt adds the default suffix to a name without one: the chosen
            // filter's, even where it was chosen without a signal.
            setDefaultSuffix(TypeOfFilter(selectedNameFilter()).extensions.front());
            const QString typed = selectedFiles().value(0);
            if (!typed.isEmpty() && !QFileInfo(typed).isDir()) {
                const QString completed = ImageFileName(typed, selectedNameFilter());
                if (completed != typed)
                    selectFile(completed);
            }
        }
        QFileDialog::accept();
    }
};

// Asked where the completed name is not the one the dialog asked about.
bool MayReplace(QWidget* parent, const QString& path)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Сохранить изображение"),
                    QStringLiteral("Файл «%1» уже существует.\nЗаменить его?")
                        .arg(QDir::toNativeSeparators(QFileInfo(path).fileName())),
                    QMessageBox::NoButton, parent);
    QPushButton* replace = box.addButton(QStringLiteral("Заменить"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    return AskSaveQuestion(box) == replace;
}

} // namespace

void CopyChartImage(QCustomPlot& chart)
{
    const QPixmap image = chart.toPixmap(chart.width(), chart.height(), chart.devicePixelRatioF());
    QGuiApplication::clipboard()->setImage(image.toImage());
}

void SaveChartImageAs(QCustomPlot& chart, const QString& name)
{
    ImageFileDialog dialog(&chart, QStringLiteral("Сохранить изображение"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    StartInDialogFolder(dialog);
    QStringList nameFilters;
    for (const ImageType& type : ImageTypes())
        nameFilters.append(type.nameFilter);
    dialog.setNameFilters(nameFilters);
    // The type chosen later renames the name the dialog holds; the name is
    // completed once, after the dialog returns, since a native dialog's
    // name box is its own while it is open.
    const QString& png = ImageTypes().front().extensions.front();
    dialog.setDefaultSuffix(png);
    dialog.selectFile(name + u'.' + png);
    const QString returned = RunFileDialog(dialog);
    if (returned.isEmpty())
        return;
    const QString path = ImageFileName(returned, dialog.selectedNameFilter());
    if (path != returned && QFileInfo::exists(path) && !MayReplace(&chart, path))
        return;
    SaveChartImage(chart, path);
}

QString ImageFileName(const QString& path, const QString& nameFilter)
{
    const ImageType& chosen = TypeOfFilter(nameFilter);
    const ImageType* named = TypeOfName(path);
    if (named == &chosen) {
        // "chart.jpg.png" under PNG: a native dialog adds the chosen type's
        // extension after a typed one it does not know; the typed one wins.
        const QString typed = path.left(path.size() - QFileInfo(path).suffix().size() - 1);
        const ImageType* typedType = TypeOfName(typed);
        if (typedType && typedType != &chosen && !QFileInfo(typed).completeBaseName().isEmpty())
            return typed;
        return path;
    }
    if (named)
        return path;
    return path + (path.endsWith(u'.') ? QString() : QStringLiteral(".")) + chosen.extensions.front();
}

void SaveChartImage(QCustomPlot& chart, const QString& path)
{
    const ImageType* type = TypeOfName(path);
    if (!type)
        throw fuzzy::Exception(QStringLiteral("Не удалось сохранить изображение в %1: расширение имени не "
                                              "указывает ни на PNG, ни на JPEG, ни на BMP, ни на PDF")
                                   .arg(QuotedPath(path))
                                   .toStdString());
    // QCustomPlot writes in place: a named pipe would hold it until read.
    if (const QString why = RefusedTarget(path); !why.isEmpty())
        throw fuzzy::Exception(
            QStringLiteral("Не удалось сохранить изображение в %1: %2").arg(QuotedPath(path), why).toStdString());
    const int width = chart.width();
    const int height = chart.height();
    const double ratio = chart.devicePixelRatioF();
    bool saved = false;
    switch (type->format) {
    case ImageFormat::Png:
        saved = chart.savePng(path, width, height, ratio);
        break;
    case ImageFormat::Jpeg:
        saved = chart.saveJpg(path, width, height, ratio);
        break;
    case ImageFormat::Bmp:
        saved = chart.saveBmp(path, width, height, ratio);
        break;
    case ImageFormat::Pdf:
        saved = chart.savePdf(path, width, height);
        break;
    }
    if (!saved)
        // QCustomPlot says nothing of why; the path may.
        throw fuzzy::Exception(QStringLiteral("Не удалось сохранить изображение в %1: %2")
                                   .arg(QuotedPath(path), WriteFailure(path, QFileDevice::UnspecifiedError, true))
                                   .toStdString());
}
