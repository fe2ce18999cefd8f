// The pictures of control characters, drawn from the program's own font of
// them where the system has none: CTest runs this on sets of fonts that lack
// them, on Linux through a fontconfig file of its own, under Wine offscreen
// in that platform's one folder and on Windows' own platform in a prefix
// made with the fonts of that fontconfig file.
#include "platform/ControlPicturesFont.h"
#include "support/WindowTest.h"

#include <QGlyphRun>
#include <QLabel>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QtMath>

namespace {

// One glyph of a face drawn black on white.
QImage Drawn(const QRawFont& face, quint32 glyph)
{
    const int size = qCeil(face.pixelSize());
    QImage image(4 * size, 2 * size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes({glyph});
    run.setPositions({QPointF(size, 1.5 * size)});
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawGlyphRun({}, run);
    return image;
}

// The text as a widget lays it out in the font: of each of the pictures of
// NUL and U+0001, the face it is drawn from has it and draws it with ink,
// and the two look different. A font without them draws both as the same
// empty box.
void VerifyPicturesToldApart(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QImage drawn[2];
    for (int i = 0; i < 2; ++i) {
        const QChar picture(0x2400 + i);
        const QString name = QString("U+%1").arg(picture.unicode(), 4, 16);
        const qsizetype at = text.indexOf(picture);
        QVERIFY2(at >= 0, qPrintable("no " + name + " in '" + text + "'"));
        const QList<QGlyphRun> runs = layout.glyphRuns(int(at), 1);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.front().glyphIndexes().size(), 1);
        const QRawFont face = runs.front().rawFont();
        QVERIFY2(face.supportsCharacter(picture),
                 qPrintable(name + " drawn from " + face.familyName() + ", which lacks it"));
        qInfo("%s drawn from %s", qPrintable(name), qPrintable(face.familyName()));
        drawn[i] = Drawn(face, runs.front().glyphIndexes().front());
        QImage blank(drawn[i].size(), drawn[i].format());
        blank.fill(Qt::white);
        QVERIFY2(drawn[i] != blank, qPrintable(name + " draws no ink"));
    }
    QVERIFY2(drawn[0] != drawn[1], "the pictures of NUL and U+0001 look alike");
}

} // namespace

class ControlPicturesTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qInfo("platform %s", qPrintable(QGuiApplication::platformName()));
        // As the program's start does.
        QCOMPARE(InstallControlPicturesFont(), "FreeSans");
    }

    void theBoxTellsControlCharactersApart()
    {
        TypeTwoGradeTask(*form);
        form->StringGrid1->SetCells(2, 3, "a" + QString(QChar(0)) + QChar(1) + "b");
        QString text;
        QFont font;
        SetErrorBoxRunner([&](QMessageBox& box) {
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
            QVERIFY(label);
            text = label->text();
            font = label->font();
        });
        form->Button2->click();
        SetErrorBoxRunner({});
        QCOMPARE(text, "'a\u2400\u2401b' is not a valid integer value.");
        VerifyPicturesToldApart(font, text);
    }

    // Pasted as they are.
    void cellsDrawThePictures()
    {
        form->StringGrid1->SetCells(2, 3, "a\u2400\u2401b");
        VerifyPicturesToldApart(form->StringGrid1->font(), form->StringGrid1->Cells(2, 3));
    }

    // The characters themselves, drawn as their pictures: a NUL is no longer
    // drawn as nothing at all.
    void cellsDrawTheirControlCharacters()
    {
        const QString text = QStringLiteral(u"a\0\u0001b");
        form->StringGrid1->SetCells(2, 3, text);
        QCOMPARE(form->StringGrid1->Cells(2, 3), text);
        const QModelIndex cell = form->StringGrid1->model()->index(2, 1);
        VerifyPicturesToldApart(form->StringGrid1->font(), cell.data(Qt::DisplayRole).toString());
    }
};

QTEST_MAIN(ControlPicturesTest)
#include "ControlPicturesTest.moc"
