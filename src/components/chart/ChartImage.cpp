#include "ChartImage.h"

#include "base/FileReasons.h"
#include "components/dialogs/FileDialog.h"
#include "fuzzy/Errors.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include "QCustomPlotHeaders.h"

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
// the name first makes the question name the file that is written.
class ImageFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        // Qt adds the default suffix to a name without one; it must be the
        // chosen filter's even where the filter was chosen without a signal.
        setDefaultSuffix(TypeOfFilter(selectedNameFilter()).extensions.front());
        const QString typed = selectedFiles().value(0);
        if (!typed.isEmpty() && !QFileInfo(typed).isDir()) {
            const QString completed = ImageFileName(typed, selectedNameFilter());
            if (completed != typed)
                selectFile(completed);
        }
        QFileDialog::accept();
    }
};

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
    const QString& png = ImageTypes().front().extensions.front();
    dialog.setDefaultSuffix(png);
    dialog.selectFile(name + u'.' + png);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& nameFilter) {
        const ImageType& chosen = TypeOfFilter(nameFilter);
        dialog.setDefaultSuffix(chosen.extensions.front());
        // A name that says another of the formats follows the chosen one.
        const QFileInfo typed(dialog.selectedFiles().value(0));
        const ImageType* named = TypeOfName(typed.fileName());
        if (named && named != &chosen)
            dialog.selectFile(typed.completeBaseName() + u'.' + chosen.extensions.front());
    });
    const QString path = RunFileDialog(dialog);
    if (!path.isEmpty())
        SaveChartImage(chart, ImageFileName(path, dialog.selectedNameFilter()));
}

QString ImageFileName(const QString& path, const QString& nameFilter)
{
    if (TypeOfName(path))
        return path;
    return path + (path.endsWith(u'.') ? QString() : QStringLiteral(".")) +
           TypeOfFilter(nameFilter).extensions.front();
}

void SaveChartImage(QCustomPlot& chart, const QString& path)
{
    const ImageType* type = TypeOfName(path);
    if (!type)
        throw fuzzy::Exception(QStringLiteral("Не удалось сохранить изображение в %1: расширение имени не "
                                              "указывает ни на PNG, ни на JPEG, ни на BMP, ни на PDF")
                                   .arg(QuotedPath(path))
                                   .toStdString());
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
