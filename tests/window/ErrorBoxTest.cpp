/*
 * Checks the text an error box shows and how exceptions that leave a handler reach such a box.
 * RunHandler calls the handler and turns what it throws into a message box. One test replaces the
 * function that runs the box and inspects it without showing it, while another lets the real box
 * open and presses its button from a timer.
 */
#include "ErrorBox.h"
#include "fuzzy/Errors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <new>

using Handler = std::function<void()>;
Q_DECLARE_METATYPE(Handler)

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void fullStopFollowsTheLastCharacter_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "'x' is not a valid integer value" << "'x' is not a valid integer value.";
        QTest::newRow("parenthesis") << "List index out of bounds (7)" << "List index out of bounds (7)";
        QTest::newRow("full stop") << "Done." << "Done.";
        // The stop is added only when the last character's code is above that of the full stop,
        // 46: "-" is 45 and gets none, "/" is 47 and gets one.
        QTest::newRow("code below the full stop") << "a-" << "a-";
        QTest::newRow("code above the full stop") << "a/" << "a/.";
        QTest::newRow("Cyrillic") << "Ошибка" << "Ошибка.";
        QTest::newRow("empty") << "" << "";
    }
    void fullStopFollowsTheLastCharacter()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    void hugeMessagesKeepTheirEnds()
    {
        // The words around the digits take 31 characters, so the message has 2 * BoxTextKept - 9
        // and stays whole.
        const QString quoted = QString(BoxTextKept * 2 - 40, QLatin1Char('7'));
        const QString fits = "'" + quoted + "' is not a valid integer value";
        QCOMPARE(ErrorBoxText(fits), fits + ".");

        const QString huge = "'" + QString(1000000, QLatin1Char('7')) + "' is not a valid integer value";
        const QString shown = ErrorBoxText(huge);
        // BoxTextKept characters from the start, one ellipsis, and as many from the end, the added
        // stop among them.
        QCOMPARE(shown.size(), 2 * BoxTextKept + 1);
        QVERIFY(shown.startsWith("'777"));
        QCOMPARE(shown.at(BoxTextKept), QChar(0x2026));
        QVERIFY(shown.endsWith("777' is not a valid integer value."));
    }

    void escapingErrorsAreShownInACriticalBox_data()
    {
        QTest::addColumn<Handler>("handler");
        QTest::addColumn<QString>("text");
        QTest::newRow("conversion") << Handler([] { throw fuzzy::EConvertError("'' is not a valid floating point value"); })
                                    << "'' is not a valid floating point value.";
        QTest::newRow("list index") << Handler([] { throw fuzzy::EListError(-2); })
                                    << "List index out of bounds (-2)";
        QTest::newRow("exhausted memory") << Handler([] { throw std::bad_alloc(); })
                                          << "std::bad_alloc.";
    }
    void escapingErrorsAreShownInACriticalBox()
    {
        QFETCH(Handler, handler);
        QFETCH(QString, text);
        QList<QMessageBox*> boxes;
        QString title;
        QString shownText;
        SetErrorBoxRunner([&](QMessageBox& box) {
            // The pointer is only counted later; title and text are copied now, while the box
            // surely exists.
            boxes.append(&box);
            title = box.windowTitle();
            shownText = box.text();
            QCOMPARE(box.icon(), QMessageBox::Critical);
            QCOMPARE(box.standardButtons(), QMessageBox::Ok);
        });
        RunHandler(handler);
        // Takes the runner away again, since it refers to this function's local variables.
        SetErrorBoxRunner({});
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(title, "Quorvane");
        QCOMPARE(shownText, text);
    }

    void theRealBoxIsModalAndClosedByOk()
    {
        QString seen;
        // Queued before RunHandler, which blocks while the box is open; the box's own event loop
        // then runs it.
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
