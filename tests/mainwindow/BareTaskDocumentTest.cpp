#include "base/TaskFile.h"
#include "components/dialogs/SaveQuestion.h"
#include "fuzzy/NumberText.h"
#include "mainwindow/TaskDocument.h"
#include "task/TaskModel.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The document works on a task model alone: no window, no table, no edit;
// what opening does to a window is the calls it is given.
class BareTaskDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void opensAndSavesTheModelWithoutAWindow()
    {
        fuzzy::SetDecimalSeparator(",");
        QTemporaryDir folder;
        const QString path = folder.filePath("three.quorvane");
        QVERIFY(QFile::copy(THREE_EXPERTS, path));

        TaskModel model;
        model.SetText(TTextPlace::Grades(), "2");
        QStringList calls;
        TaskDocument document(model,
                              {.ScaleCommand = [&] { return calls << "scale", true; },
                               .ScaleCurves = [&] { return calls << "curves", true; },
                               .CalculationCommand = [&] { calls << "calculation"; },
                               .ForgetCalculation = [&] { calls << "forget"; },
                               .SizeToCounts = [&] { calls << "size"; },
                               .ShowStart = [&] { calls << "start"; },
                               .CommitEdits = [&] { calls << "commit"; }},
                              nullptr);
        QVERIFY(!document.Changed());

        document.Open(path);
        // The file keeps its middle column: its middles are drawn as they stand.
        QCOMPARE(calls, QStringList({"forget", "size", "curves", "calculation"}));
        QCOMPARE(document.Path(), path);
        QVERIFY(model.ToTask() == ReadTaskFile(path));
        QCOMPARE(model.ExpertCount(), 3);
        QCOMPARE(document.ShownExpert(), 1);
        QVERIFY(!document.Changed());

        model.SetText(TTextPlace::Rating(2, 1, 1), "1");
        QVERIFY(document.Changed());
        model.SetText(TTextPlace::Rating(2, 1, 1), ReadTaskFile(THREE_EXPERTS).Expert(2).Ratings[0][0]);
        QVERIFY(!document.Changed());
        calls.clear();
        QVERIFY(document.Save());
        QCOMPARE(Bytes(path), Bytes(THREE_EXPERTS));

        // The experts it is given replace the model's, the texts kept.
        std::vector<TExpert> experts = document.Experts();
        QCOMPARE(calls, QStringList({"commit"}));
        experts.pop_back();
        document.SetExperts(experts, 0);
        QCOMPARE(model.ExpertCount(), 2);
        QCOMPARE(model.Shown(), 0);
        QVERIFY(document.Changed());

        // "Новая задача", the changes not saved: the texts the model held
        // when the document was made, one expert among them.
        QStringList asked;
        SetSaveQuestionRunner([&](QMessageBox& box) -> QAbstractButton* {
            asked << box.text();
            for (QAbstractButton* button : box.buttons())
                if (box.buttonRole(button) == QMessageBox::DestructiveRole)
                    return button;
            return nullptr;
        });
        calls.clear();
        QVERIFY(document.New());
        SetSaveQuestionRunner({});
        QCOMPARE(asked, QStringList({"Сохранить изменения в задаче «three.quorvane»?"}));
        QCOMPARE(calls, QStringList({"forget", "size", "start"}));
        QCOMPARE(document.Path(), QString());
        QCOMPARE(model.ExpertCount(), 1);
        QCOMPARE(model.Text(TTextPlace::Grades()), "2");
        QCOMPARE(model.Text(TTextPlace::Alternatives()), "");
        QVERIFY(!model.MiddleColumn());
        QVERIFY(!document.Changed());
        QCOMPARE(Bytes(path), Bytes(THREE_EXPERTS));
    }
};

QTEST_MAIN(BareTaskDocumentTest)
#include "BareTaskDocumentTest.moc"
