/*
 * Checks how an error that escapes a handler reaches the user: which text is derived from its
 * message, and which message box carries it. ErrorBoxText and BoxMessage are tested directly on
 * strings. The other tests throw from a handler given to RunHandler and look at the resulting box,
 * either in a runner installed with SetErrorBoxRunner, which then takes the place of the modal
 * loop, or from a timer that closes the real box. The installed runner outlives a single call, so
 * each test that sets one resets it with an empty function straight after RunHandler, and the last
 * test depends on that.
 */
#include "components/dialogs/ErrorBox.h"
#include "fuzzy/Errors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <new>

using Handler = std::function<void()>;
// The handlers travel through a test data column, and QTest stores column values by their Qt
// metatype.
Q_DECLARE_METATYPE(Handler)

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    // The last character decides: a full stop is added only when its code is above that of '.',
    // 0x2E. So ')' (0x29) and '-' (0x2D) stay bare, '/' (0x2F) gets one, and an empty message
    // stays empty.
    void fullStopFollowsTheLastCharacter_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "'x' is not a valid integer value" << "'x' is not a valid integer value.";
        QTest::newRow("parenthesis") << "List index out of bounds (7)" << "List index out of bounds (7)";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("code below the full stop") << "a-" << "a-";
        QTest::newRow("code above the full stop") << "a/" << "a/.";
        QTest::newRow("Cyrillic") << "Ошибка" << "Ошибка.";
        QTest::newRow("empty") << "" << "";
        // The NUL is joined as a QString because a plain literal would end at it.
        QTest::newRow("NUL") << "'2" + QString(QChar(0)) + "zz' is not a valid integer value"
                             << "'2\u2400zz' is not a valid integer value.";
        // C0 codes map to U+2400 plus the code, so tab (0x09) gives U+2409; DEL lies outside that
        // run and has its own picture, U+2421.
        QTest::newRow("other controls") << "'\t\x1F\x7F' is not a valid integer value"
                                        << "'\u2409\u241F\u2421' is not a valid integer value.";
        QTest::newRow("C1, line and direction controls")
            << QStringLiteral(u"'\u202E12:\u0085\u2028\u009B' is not a valid integer value")
            << QStringLiteral(u"'\u242612:\u2424\u2424\u2426' is not a valid integer value.");
    }
    void fullStopFollowsTheLastCharacter()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    void hugeMessagesKeepTheirEnds()
    {
        // The quotes and the wording add 31 characters, so the message is 2 * BoxTextKept - 9 long
        // and still fits with its full stop. Zero-width spaces are removed before comparing, since
        // they only offer places to wrap.
        const QString quoted = QString(BoxTextKept * 2 - 40, QLatin1Char('7'));
        const QString fits = "'" + quoted + "' is not a valid integer value";
        QCOMPARE(ErrorBoxText(fits).remove(QChar(0x200B)), fits + ".");

        const QString huge = "'" + QString(1000000, QLatin1Char('7')) + "' is not a valid integer value";
        const QString shown = ErrorBoxText(huge).remove(QChar(0x200B));
        // BoxTextKept characters from the start, one ellipsis at that index, and BoxTextKept from
        // the end, the added full stop included.
        QCOMPARE(shown.size(), 2 * BoxTextKept + 1);
        QVERIFY(shown.startsWith("'777"));
        QCOMPARE(shown.at(BoxTextKept), QChar(0x2026));
        QVERIFY(shown.endsWith("777' is not a valid integer value."));
    }

    // A cut through a surrogate pair would leave a half that shows as a
    // replacement character.
    void cutsKeepWholeCodePoints_data()
    {
        // Each emoji takes two UTF-16 units. Starting the pairs at index 1 or 2 makes one of the
        // rows put the front cut inside a pair, whether BoxTextKept is odd or even.
        QTest::addColumn<int>("lead");
        QTest::newRow("pairs from the first character") << 1;
        QTest::newRow("pairs from the second character") << 2;
    }
    void cutsKeepWholeCodePoints()
    {
        QFETCH(int, lead);
        QString emoji;
        for (int i = 0; i < 2000; ++i)
            emoji += QString::fromUcs4(U"\U0001F600");
        const QString message = QString(lead, QLatin1Char('\'')) + emoji + "' is not a valid integer value";
        const QString shown = BoxMessage(message);
        // An upper bound, not an exact size: moving a cut off a pair can drop a unit.
        QVERIFY(shown.size() <= 2 * BoxTextKept + 1);
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(shown.endsWith("' is not a valid integer value."));
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const QChar c = shown.at(i);
            QVERIFY2(!c.isHighSurrogate() || (i + 1 < shown.size() && shown.at(i + 1).isLowSurrogate()),
                     qPrintable(QString::number(i)));
            QVERIFY2(!c.isLowSurrogate() || (i > 0 && shown.at(i - 1).isHighSurrogate()),
                     qPrintable(QString::number(i)));
        }
    }

    void longTextsWrapWithinTheScreen_data()
    {
        QTest::addColumn<QString>("message");
        const QString digits(BoxTextKept * 3, QLatin1Char('7'));
        QTest::newRow("digits without blanks") << "'" + digits + "' is not a valid floating point value";
        QTest::newRow("Cyrillic without blanks") << "'" + QString(900, QChar(0x0416)) + "' is not a valid integer value";
        QTest::newRow("blanks and one long word")
            << "'1 2 3 " + QString(300, QLatin1Char('9')) + " 4' is not a valid integer value";
    }
    void longTextsWrapWithinTheScreen()
    {
        QFETCH(QString, message);
        QImage label;
        QRect box;
        QString shown;
        // The box is shown without a modal loop so that control comes back here. Everything
        // checked later is copied out, and the box is not touched after the runner returns.
        SetErrorBoxRunner([&](QMessageBox& shownBox) {
            shownBox.show();
            QVERIFY(QTest::qWaitForWindowExposed(&shownBox));
            box = shownBox.frameGeometry();
            auto* text = shownBox.findChild<QLabel*>("qt_msgbox_label");
            QVERIFY(text);
            // Every piece that cannot be broken fits a line, and every line fits the label.
            QVERIFY2(text->minimumSizeHint().width() <= text->width(), "lines cut at the right");
            QVERIFY2(text->height() >= text->heightForWidth(text->width()), "lines cut at the bottom");
            label = text->grab().toImage();
            shown = shownBox.text();
        });
        RunHandler([&] { throw fuzzy::EConvertError(message.toStdString()); });
        SetErrorBoxRunner({});
        // A failed QVERIFY inside the runner leaves only the runner, so a null image stops the
        // test here, as it does when no box was offered at all.
        QVERIFY(!label.isNull());
        QCOMPARE(shown.remove(QChar(0x200B)).left(40), ErrorBoxText(message).remove(QChar(0x200B)).left(40));
        const QRect screen = QApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(box), qPrintable(QString("box %1x%2 at %3,%4 on a screen of %5x%6").arg(box.width())
                 .arg(box.height()).arg(box.x()).arg(box.y()).arg(screen.width()).arg(screen.height())));
        // The text is drawn: the label holds lines of ink.
        int inked = 0;
        for (int y = 0; y < label.height(); ++y)
            for (int x = 0; x < label.width(); ++x)
                inked += qGray(label.pixel(x, y)) < 128;
        QVERIFY(inked > 1000);
    }

    void escapingErrorsAreShownInACriticalBox_data()
    {
        QTest::addColumn<Handler>("handler");
        QTest::addColumn<QString>("text");
        QTest::newRow("conversion") << Handler([] { throw fuzzy::EConvertError("'' is not a valid floating point value"); })
                                    << "'' is not a valid floating point value.";
        QTest::newRow("list index") << Handler([] { throw fuzzy::EListError(-2); })
                                    << "List index out of bounds (-2)";
        // The wording of what() is up to the standard library; this row expects the one that names
        // the type.
        QTest::newRow("exhausted memory") << Handler([] { throw std::bad_alloc(); })
                                          << "std::bad_alloc.";
        QTest::newRow("NUL in the quoted text") << Handler([] {
            // Built in pieces so that the string holds the NUL; the row passes only if the text
            // after it also reaches the box.
            throw fuzzy::EConvertError(std::string("'2") + '\0' + "zz' is not a valid integer value");
        }) << "'2\u2400zz' is not a valid integer value.";
    }
    void escapingErrorsAreShownInACriticalBox()
    {
        QFETCH(Handler, handler);
        QFETCH(QString, text);
        QList<QMessageBox*> boxes;
        QString title;
        QString shownText;
        SetErrorBoxRunner([&](QMessageBox& box) {
            // Kept only to count the boxes; the pointers are not followed later.
            boxes.append(&box);
            title = box.windowTitle();
            shownText = box.text();
            QCOMPARE(box.icon(), QMessageBox::Critical);
            QCOMPARE(box.standardButtons(), QMessageBox::Ok);
        });
        RunHandler(handler);
        SetErrorBoxRunner({});
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(title, "Quorvane");
        QCOMPARE(shownText, text);
    }

    void theRealBoxIsModalAndClosedByOk()
    {
        QString seen;
        // Queued before the error is thrown, because RunHandler blocks in the box's own event loop
        // and the timer can fire only there. The click on OK ends that loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            seen = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        RunHandler([] { throw fuzzy::EZeroDivide(); });
        QCOMPARE(seen, "Floating point division by zero.");
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QTEST_MAIN(ErrorBoxTest)
#include "ErrorBoxTest.moc"
