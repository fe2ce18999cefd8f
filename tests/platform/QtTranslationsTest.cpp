#include "platform/QtTranslations.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <map>
#include <memory>

// Run by CTest under several locales; EXPECTED_LANGUAGE says which of Qt's
// texts the locale should give, so that a locale that did not take effect
// fails rather than passing as English.
class QtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void qtTextsAreInTheUsersLanguage()
    {
        struct Texts {
            bool translated;
            QString cancel;
            QString undo;
        };
        const std::map<QString, Texts> byLanguage = {
            {"ru", {true, "Отмена", "&Отменить действие"}},
            {"en", {false, "Cancel", "&Undo"}},
        };
        const QString expected = qEnvironmentVariable("EXPECTED_LANGUAGE");
        QVERIFY2(byLanguage.count(expected), qPrintable("EXPECTED_LANGUAGE is '" + expected + "'"));
        const Texts& texts = byLanguage.at(expected);
        qInfo("system locale %s, UI languages %s", qPrintable(QLocale::system().name()),
              qPrintable(QLocale::system().uiLanguages().join(' ')));

        const QTranslator* translator = InstallQtTranslations();
        QCOMPARE(translator != nullptr, texts.translated);
        if (translator)
            QVERIFY2(translator->filePath().endsWith("/qtbase_" + expected + ".qm"),
                     qPrintable(translator->filePath()));

        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), texts.cancel);
        QLineEdit edit;
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        // The entry's text is followed by a tab and its shortcut.
        QCOMPARE(menu->actions().value(0)->text().section('\t', 0, 0), texts.undo);
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "QtTranslationsTest.moc"
