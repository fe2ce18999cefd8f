/*
 * Checks the context menu of the charts by triggering its items the way a click would. The window
 * starts each test with a drawn scale, a menu is made afresh for each use, and the effect is read
 * from the clipboard, the saved file, the error boxes or the axis. File dialogs are answered by a
 * runner that the FileDialogs helper installs, so none waits for a user.
 */
#include "support/WindowTest.h"

#include "components/dialogs/FileDialog.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>

namespace {

// Matches the whole text, including the ellipsis character. A missing item aborts the test program
// through qFatal, which does not return, so callers need no null check.
QAction* Item(QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    qFatal("no menu item %s", qPrintable(text));
}

// Answers the file dialog with `path`, noting what the dialog offered.
struct FileDialogs {
    explicit FileDialogs(const QString& answer)
    {
        // The runner captures this and writes into the fields, so the object must stay in place
        // while dialogs may open. There is one runner at a time: a second FileDialogs replaces the
        // first.
        SetFileDialogRunner([this, answer](QFileDialog& dialog) {
            // value(0) yields an empty string when the dialog has no file selected, where indexing
            // would be invalid.
            offeredName = dialog.selectedFiles().value(0);
            filters = dialog.nameFilters();
            saving = dialog.acceptMode() == QFileDialog::AcceptSave;
            return answer;
        });
    }
    // Takes the runner out again, or a later dialog would write into a destroyed object.
    ~FileDialogs() { SetFileDialogRunner({}); }

    QString offeredName;
    QStringList filters;
    bool saving = false;
};

} // namespace

class ChartMenuTest : public WindowTest {
    Q_OBJECT

private slots:
    void init()
    {
        // This init hides the one of the base class, which has to run first because the lines
        // below use the form.
        WindowTest::init();
        form->StringGrid2->SetCells(1, 1, "0");
        form->StringGrid2->SetCells(2, 1, "1");
        form->StringGrid2->SetCells(1, 2, "1");
        form->StringGrid2->SetCells(2, 2, "2");
        form->Button1->click();
        // Draws at once, so that the axis ranges and the picture are up to date before a test
        // reads them.
        form->Chart1->replot();
    }

    void itemsOfBothCharts()
    {
        const QStringList own = {"Копировать изображение", "Сохранить изображение…", "Копировать данные",
                                 "Исходный масштаб"};
        for (TChart* chart : {form->Chart1, form->Chart2}) {
            const auto menu = chart->MakeContextMenu();
            QStringList texts;
            for (QAction* action : menu->actions())
                texts.append(action->text());
            const QStringList resultItems{"Таблица результатов", "Эксперты", "Сохранить отчет…", "Печать отчета…"};
            // The result chart's menu opens with the task's last step, "График->" here, and a separator.
            const QStringList steps{"Отменить: График->", "Повторить", ""};
            // A separator is an action with empty text, which is the "" in the steps. Chart1 has
            // its own items alone.
            QCOMPARE(texts, chart == form->Chart2 ? steps + own + resultItems : own);
        }
    }

    void copiedImageIsTheChartAsDrawn()
    {
        // An image left on the clipboard earlier could otherwise pass for the copied one.
        QGuiApplication::clipboard()->clear();
        TChart* chart = form->Chart1;
        // The item is triggered in the expression that makes the menu, while the returned pointer
        // is still alive.
        Item(*chart->MakeContextMenu(), "Копировать изображение")->trigger();
        const QImage image = QGuiApplication::clipboard()->image();
        // The widget size is in logical pixels. On a screen with ratio 2, a chart of 400 by 300
        // gives an image of 800 by 600.
        QCOMPARE(image.size(), chart->size() * chart->devicePixelRatioF());
        // Both images get the same format without alpha, so that a pixel differs by its colour and
        // not by how it is stored.
        const QImage drawn = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage copied = image.convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                differing += drawn.pixel(x, y) != copied.pixel(x, y);
        // Only the smoothing of a few glyph edges may differ from the screen.
        QVERIFY2(differing * 100 < drawn.width() * drawn.height(), qPrintable(QString::number(differing)));
    }

    void imageIsSavedAsPngOrPdf_data()
    {
        QTest::addColumn<QString>("name");
        // The first four bytes show the real format of the file, whatever its name says.
        QTest::addColumn<QByteArray>("signature");
        QTest::newRow("PNG") << "chart.png" << QByteArray("\x89PNG");
        QTest::newRow("PDF") << "chart.pdf" << QByteArray("%PDF");
    }
    void imageIsSavedAsPngOrPdf()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, signature);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        FileDialogs dialogs(path);
        Item(*form->Chart2->MakeContextMenu(), "Сохранить изображение…")->trigger();
        QVERIFY(dialogs.saving);
        // The offered name is the chart's title with .png in both cases. The answer is a path
        // alone, so its extension decides the format.
        QVERIFY2(dialogs.offeredName.endsWith("/Полученные данные.png"), qPrintable(dialogs.offeredName));
        QCOMPARE(dialogs.filters,
                 QStringList({"PNG (*.png)", "JPEG (*.jpg *.jpeg)", "BMP (*.bmp)", "PDF (*.pdf)"}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4), signature);
        // QImage is asked for the size of the PNG only; the PDF is judged by its signature.
        if (name.endsWith(".png"))
            QCOMPARE(QImage(path).size(), form->Chart2->size() * form->Chart2->devicePixelRatioF());
    }

    void unwritableFileIsAnErrorBox()
    {
        ErrorBoxes boxes;
        FileDialogs dialogs("/nonexistent folder/chart.png");
        Item(*form->Chart1->MakeContextMenu(), "Сохранить изображение…")->trigger();
        QCOMPARE(boxes.Texts(), QStringList({"Не удалось сохранить изображение в «" +
                                             QDir::toNativeSeparators("/nonexistent folder/chart.png") +
                                             "»: папка не существует."}));

        // An empty answer means the dialog was cancelled: nothing is saved and no box is added to
        // the one from before.
        FileDialogs cancelled("");
        Item(*form->Chart1->MakeContextMenu(), "Сохранить изображение…")->trigger();
        QCOMPARE(boxes.Texts().size(), 1);
    }

    void originalScaleUndoesAZoom()
    {
        TChart* chart = form->Chart1;
        // A copy, since the axis changes its own range on the next line.
        const QCPRange automatic = chart->xAxis->range();
        chart->xAxis->setRange(0.25, 0.5);
        chart->replot();
        Item(*chart->MakeContextMenu(), "Исходный масштаб")->trigger();
        QCOMPARE(chart->xAxis->range(), automatic);
        // Equal numbers are not enough: the chart must also be back in automatic mode, not hold a
        // fixed range that happens to match.
        QVERIFY(chart->AutomaticRange());
    }
};

QTEST_MAIN(ChartMenuTest)
#include "ChartMenuTest.moc"
