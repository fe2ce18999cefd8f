/*
 * Puts a TaskModel through single edits and checks four things for each: whether it was taken,
 * which signals came, which expert is shown and whether the task counts as changed. Recorder turns
 * the signals into lines of text and into steps that lead back, so running those steps in reverse
 * shows that the signals alone carry enough for an undo. The other tests load task files and write
 * them again, and check the bounds on experts and their names. The decimal separator is shared by
 * the whole program, so tests that depend on it hold a SeparatorSetting, which restores it even
 * when a check returns early.
 */
#include "task/TaskModel.h"
#include "fuzzy/NumberText.h"
#include "support/NameCases.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// Three experts, the second shown, a hidden middle and texts in hidden rows
// and columns: the counts say 3 grades, 2 alternatives and 2 criteria.
TTask GroupTask()
{
    TTask task;
    task.Grades = QStringLiteral("3");
    task.Alternatives = QStringLiteral("2");
    task.Criteria = QStringLiteral("2");
    // These arrays count from 0 while TTextPlace counts rows and columns from 1: Scale[1][0],
    // "0.25", is Scale(2, 1) in the edits below, and the "x" of Scale[5] is Scale(6, 3).
    task.Scale[0] = {QStringLiteral("0"), QStringLiteral("0.25"), QStringLiteral("0.125")};
    task.Scale[1] = {QStringLiteral("0.25"), QStringLiteral("0.75"), QString()};
    task.Scale[5] = {QStringLiteral("hidden"), QString(), QStringLiteral("x")};
    std::vector<TExpert> experts = {{QStringLiteral("Иванова"), QStringLiteral("2.5"), {}, {}},
                                    {QStringLiteral("Петров"), QStringLiteral("1"), {}, {}},
                                    {QStringLiteral("Сидорова"), QStringLiteral("0,5"), {}, {}}};
    // One counter runs through both fields, so the experts differ: importance of C1 comes out as
    // 2, 1, 3 and the rating of A1 for C2 as 3, 2, 1. The expected lines rely on this, such as
    // "importance 1 C1: «1» → «3»".
    int next = 0;
    for (TExpert& expert : experts) {
        expert.Importance[0] = QString::number(++next % 3 + 1);
        expert.Importance[5] = QStringLiteral("скрыта");
        expert.Ratings[0][1] = QString::number(++next % 3 + 1);
        // A text with a zero character inside: it is lost or cut short wherever the text passes
        // through a zero-terminated string.
        expert.Ratings[5][5] = QString(QChar(0)) + QStringLiteral("nul");
    }
    // The second argument is an index from 0, so 1 shows the second expert.
    task.SetExperts(experts, 1);
    return task;
}

// The marks make an empty text visible in a line, as in "alternatives: «2» → «»".
QString Quoted(const QString& text)
{
    return QStringLiteral("«") + text + QStringLiteral("»");
}

// Experts are printed by index from 0, rows and columns from 1: Rating(2, 6, 6) gives "rating 2 A6
// C6", the third expert's last cell.
QString Named(const TTextPlace& place)
{
    switch (place.Kind) {
    case TTextKind::Grades:
        return QStringLiteral("grades");
    case TTextKind::Alternatives:
        return QStringLiteral("alternatives");
    case TTextKind::Criteria:
        return QStringLiteral("criteria");
    case TTextKind::Scale:
        return QStringLiteral("scale %1.%2").arg(place.Row).arg(place.Column);
    case TTextKind::GradeName:
        return QStringLiteral("grade name %1").arg(place.Row);
    case TTextKind::Name:
        return QStringLiteral("name %1").arg(place.Expert);
    case TTextKind::Weight:
        return QStringLiteral("weight %1").arg(place.Expert);
    case TTextKind::Importance:
        return QStringLiteral("importance %1 C%2").arg(place.Expert).arg(place.Column);
    case TTextKind::Rating:
        return QStringLiteral("rating %1 A%2 C%3").arg(place.Expert).arg(place.Row).arg(place.Column);
    }
    // Reached only by a kind with no case above; no expected line holds "?", so such a change
    // fails its row.
    return QStringLiteral("?");
}

// What the model says, a line a signal, and the way back from each change
// that the signal alone gives: the recorder an undo stack would be.
class Recorder : public QObject {
public:
    // Connects at once, so a Recorder made after Load does not note that load's reset. The model
    // must outlive it, since the steps call the model through the reference kept here.
    explicit Recorder(TaskModel& model) : model_(model)
    {
        connect(&model, &TaskModel::TextChanged, this,
                [this](const TTextPlace& place, const QString& before, const QString& after) {
                    // The place and the earlier text are captured by value, because the signal's
                    // references need not last until Undo.
                    Note(Named(place) + QStringLiteral(": ") + Quoted(before) + QStringLiteral(" → ") +
                             Quoted(after),
                         [this, place, before] { return model_.SetText(place, before); });
                });
        connect(&model, &TaskModel::MiddleColumnChanged, this, [this](bool shown) {
            Note(shown ? QStringLiteral("middle column shown") : QStringLiteral("middle column hidden"),
                 [this, shown] {
                     model_.SetMiddleColumn(!shown);
                     return true;
                 });
        });
        // When the shown expert is removed, this signal comes before the removal. Undo therefore
        // inserts the expert first and only then shows its index, which would not exist in the
        // other order if it was the last.
        connect(&model, &TaskModel::ShownChanged, this, [this](int before, int after) {
            Note(QStringLiteral("shown %1 → %2").arg(before).arg(after),
                 [this, before] { return model_.ShowExpert(before); });
        });
        connect(&model, &TaskModel::ExpertInserted, this, [this](int e, const TExpert& expert) {
            Note(QStringLiteral("inserted %1 ").arg(e) + Quoted(expert.Name),
                 [this, e] { return model_.RemoveExpert(e); });
        });
        // The step keeps its own copy of the expert, with all the texts, because the model no
        // longer holds them.
        connect(&model, &TaskModel::ExpertRemoved, this, [this](int e, const TExpert& expert) {
            Note(QStringLiteral("removed %1 ").arg(e) + Quoted(expert.Name),
                 [this, e, expert] { return model_.InsertExpert(e, expert); });
        });
        // A reset does not say what was there before, so its step is an empty function and Undo
        // returns false for it.
        connect(&model, &TaskModel::Reset, this, [this] { Note(QStringLiteral("reset"), {}); });
    }

    QStringList Lines;

    // Takes every change back, the last first; false where a step is
    // refused or none can be taken back.
    bool Undo()
    {
        // The steps make the model signal again. Noting those signals would append to undo_ during
        // the loop and invalidate its iterators.
        undoing_ = true;
        bool done = true;
        // done stands last in the condition, so a refused step does not stop the earlier changes
        // from being taken back; it only makes the result false. The steps stay in undo_, so a
        // second call would run them again.
        for (auto step = undo_.rbegin(); step != undo_.rend(); ++step)
            done = *step && (*step)() && done;
        undoing_ = false;
        return done;
    }

private:
    void Note(const QString& line, std::function<bool()> undo)
    {
        if (undoing_)
            return;
        Lines << line;
        undo_.push_back(std::move(undo));
    }

    TaskModel& model_;
    std::vector<std::function<bool()>> undo_;
    bool undoing_ = false;
};

QByteArray Contents(const QString& path)
{
    QFile file(path);
    // The placeholder keeps a file that can't be opened apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// Sets the separator for one test and puts the one before back after it.
class SeparatorSetting {
public:
    // before_ is initialised ahead of the constructor's body, so it holds the old separator when
    // Set replaces it.
    explicit SeparatorSetting(const QString& separator) : before_(fuzzy::DecimalSeparator()) { Set(separator); }
    ~SeparatorSetting() { fuzzy::SetDecimalSeparator(before_); }
    // A copy would put the separator back a second time, at the end of its own life.
    SeparatorSetting(const SeparatorSetting&) = delete;
    SeparatorSetting& operator=(const SeparatorSetting&) = delete;

    // Static, so a test can switch the separator midway while the object it holds still restores
    // the first one.
    static void Set(const QString& separator) { fuzzy::SetDecimalSeparator(separator.toStdString()); }

private:
    std::string before_;
};

using Edit = std::function<bool(TaskModel&)>;

} // namespace

// Lets QtTest store an Edit in a data column and fetch it again.
Q_DECLARE_METATYPE(Edit)

class TaskModelTest : public QObject {
    Q_OBJECT

private slots:
    // Each edit of GroupTask: whether the model takes it, what it says,
    // which expert is shown then, and whether the task has changed.
    void eachChangeIsSaidWithWhatItWasAndCanBeTakenBack_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("changed");
        // Place and text are captured by value, because the edit runs in the test function, after
        // this one has returned.
        const auto set = [](TTextPlace place, const QString& text) {
            return Edit([=](TaskModel& m) { return m.SetText(place, text); });
        };
        const auto row = [](const char* name, Edit edit, bool taken, QStringList lines, int shown, bool changed) {
            QTest::newRow(name) << edit << taken << lines << shown << changed;
        };

        row("a count", set(TTextPlace::Grades(), "4"), true, {"grades: «3» → «4»"}, 1, true);
        // Writing the same text is accepted but gives no signal, so an undo stack gets no empty
        // step.
        row("a count as it was", set(TTextPlace::Criteria(), "2"), true, {}, 1, false);
        row("a count emptied", set(TTextPlace::Alternatives(), ""), true, {"alternatives: «2» → «»"}, 1, true);
        row("a count written twice", Edit([](TaskModel& m) {
                return m.SetText(TTextPlace::Grades(), "4") && m.SetText(TTextPlace::Grades(), "5");
            }),
            true, {"grades: «3» → «4»", "grades: «4» → «5»"}, 1, true);
        // Changed compares with the kept texts and does not count edits: 3 → 4 → 3 gives two
        // signals and an unchanged task.
        row("a count written back", Edit([](TaskModel& m) {
                return m.SetText(TTextPlace::Grades(), "4") && m.SetText(TTextPlace::Grades(), "3");
            }),
            true, {"grades: «3» → «4»", "grades: «4» → «3»"}, 1, false);
        row("a scale cell", set(TTextPlace::Scale(2, 1), "0.5"), true, {"scale 2.1: «0.25» → «0.5»"}, 1, true);
        row("a grade named", set(TTextPlace::GradeName(4), "высокая"), true, {"grade name 4: «» → «высокая»"}, 1,
            true);
        row("a grade named as a number", set(TTextPlace::GradeName(4), "4"), false, {}, 1, false);
        // Grade names are compared without regard to case or outer spaces, so the second is
        // refused. The first stays written, hence one line and a changed task.
        row("two grades named alike", Edit([](TaskModel& m) {
                return m.SetText(TTextPlace::GradeName(1), "низкая") &&
                       m.SetText(TTextPlace::GradeName(2), "Низкая ");
            }),
            false, {"grade name 1: «» → «низкая»"}, 1, true);
        row("no grade 7", set(TTextPlace::GradeName(7), "высокая"), false, {}, 1, false);
        row("a ready set", Edit([](TaskModel& m) {
                return m.SetGradeNames({"низкая", "", "высокая", "", "", ""});
            }),
            true, {"grade name 1: «» → «низкая»", "grade name 3: «» → «высокая»"}, 1, true);
        // The whole set is checked before anything is written: the first name would be fine alone,
        // yet no signal comes.
        row("a set naming two grades alike", Edit([](TaskModel& m) {
                return m.SetGradeNames({"низкая", "", "НИЗКАЯ", "", "", ""});
            }),
            false, {}, 1, false);
        row("a hidden middle", set(TTextPlace::Scale(6, 3), ""), true, {"scale 6.3: «x» → «»"}, 1, true);
        // Showing the column is signalled and can be undone, but it does not count as a change of
        // the task.
        row("the middle column shown", Edit([](TaskModel& m) {
                m.SetMiddleColumn(true);
                return true;
            }),
            true, {"middle column shown"}, 1, false);
        row("the middle column as it was", Edit([](TaskModel& m) {
                m.SetMiddleColumn(false);
                return true;
            }),
            true, {}, 1, false);
        row("middles written and shown", Edit([](TaskModel& m) {
                m.SetText(TTextPlace::Scale(2, 3), "0.5");
                m.SetMiddleColumn(true);
                return m.SetText(TTextPlace::Scale(1, 3), "0.125");
            }),
            true, {"scale 2.3: «» → «0.5»", "middle column shown"}, 1, true);
        row("the shown expert's importance", set(TTextPlace::Importance(1, 1), "3"), true,
            {"importance 1 C1: «1» → «3»"}, 1, true);
        // The text before starts with the zero character, put in through arg so that the whole of
        // it is compared.
        row("another's hidden rating", set(TTextPlace::Rating(2, 6, 6), "6"), true,
            {QStringLiteral("rating 2 A6 C6: «%1nul» → «6»").arg(QChar(0))}, 1, true);
        row("a name", set(TTextPlace::Name(0), "Иванова-Петрова"), true, {"name 0: «Иванова» → «Иванова-Петрова»"},
            1, true);
        row("a name as it was", set(TTextPlace::Name(1), "Петров"), true, {}, 1, false);
        row("another's name", set(TTextPlace::Name(0), "Петров"), false, {}, 1, false);
        row("another's name in other spaces", set(TTextPlace::Name(2), " Петров "), false, {}, 1, false);
        row("an empty name", set(TTextPlace::Name(1), ""), false, {}, 1, false);
        row("a weight", set(TTextPlace::Weight(2), "0"), true, {"weight 2: «0,5» → «0»"}, 1, true);
        row("another expert shown", Edit([](TaskModel& m) { return m.ShowExpert(2); }), true, {"shown 1 → 2"}, 2,
            false);
        row("the shown expert shown", Edit([](TaskModel& m) { return m.ShowExpert(1); }), true, {}, 1, false);
        // An index equal to the number of experts is allowed and appends.
        row("an expert added", Edit([](TaskModel& m) {
                return m.InsertExpert(3, {"Эксперт 4", "1", {}, {}});
            }),
            true, {"inserted 3 «Эксперт 4»"}, 1, true);
        // The copy needs a new name before it goes in, since a name already in use is refused.
        row("an expert added and shown", Edit([](TaskModel& m) {
                TExpert copy = m.Expert(m.Shown());
                copy.Name = "Эксперт 4";
                return m.InsertExpert(3, copy) && m.ShowExpert(3);
            }),
            true, {"inserted 3 «Эксперт 4»", "shown 1 → 3"}, 3, true);
        // The same expert stays shown and only moves from index 1 to 2, so there is no "shown"
        // line. Whoever keeps the index has to adjust it on ExpertInserted.
        row("an expert put before the shown", Edit([](TaskModel& m) {
                return m.InsertExpert(1, {"Эксперт 4", "1", {}, {}});
            }),
            true, {"inserted 1 «Эксперт 4»"}, 2, true);
        row("an expert of another's name", Edit([](TaskModel& m) {
                return m.InsertExpert(0, {"Сидорова", "1", {}, {}});
            }),
            false, {}, 1, false);
        row("an expert after the shown removed", Edit([](TaskModel& m) { return m.RemoveExpert(2); }), true,
            {"removed 2 «Сидорова»"}, 1, true);
        // The shown expert moves from index 1 to 0 without a ShownChanged, the reverse of an
        // insertion before it.
        row("an expert before the shown removed", Edit([](TaskModel& m) { return m.RemoveExpert(0); }), true,
            {"removed 0 «Иванова»"}, 0, true);
        // The model first shows the neighbour before, then removes, so the index in each signal is
        // valid when it is sent.
        row("the shown expert removed", Edit([](TaskModel& m) { return m.RemoveExpert(1); }), true,
            {"shown 1 → 0", "removed 1 «Петров»"}, 0, true);
        // With no neighbour before, the next one is shown: 0 → 1. The removal then moves that
        // expert back to index 0, which is the expected result.
        row("the first, shown, removed", Edit([](TaskModel& m) { return m.ShowExpert(0) && m.RemoveExpert(0); }),
            true, {"shown 1 → 0", "shown 0 → 1", "removed 0 «Иванова»"}, 0, true);
        row("an expert removed and put back", Edit([](TaskModel& m) {
                const TExpert removed = m.Expert(0);
                return m.RemoveExpert(0) && m.InsertExpert(0, removed);
            }),
            true, {"removed 0 «Иванова»", "inserted 0 «Иванова»"}, 1, false);
        // After the removal the shown expert is at index 0, and inserting at 1 leaves it there.
        // The texts are the same but their order is not, which counts as a change.
        row("two experts swapped", Edit([](TaskModel& m) {
                const TExpert moved = m.Expert(0);
                return m.RemoveExpert(0) && m.InsertExpert(1, moved);
            }),
            true, {"removed 0 «Иванова»", "inserted 1 «Иванова»"}, 0, true);
        // Nothing outside the task is read or written.
        for (const auto& [name, place] : std::initializer_list<std::pair<const char*, TTextPlace>>{
                 {"grade 0", TTextPlace::Scale(0, 1)},
                 {"grade 7", TTextPlace::Scale(7, 1)},
                 {"scale column 4", TTextPlace::Scale(1, 4)},
                 {"scale column 0", TTextPlace::Scale(1, 0)},
                 {"alternative 7", TTextPlace::Rating(1, 7, 1)},
                 {"alternative 0", TTextPlace::Rating(1, 0, 1)},
                 {"criterion 7", TTextPlace::Importance(1, 7)},
                 {"expert 3 of three", TTextPlace::Weight(3)},
                 {"expert -1", TTextPlace::Name(-1)},
                 {"a count with an expert", {TTextKind::Grades, 1}},
                 {"an importance with a row", {TTextKind::Importance, 1, 1, 1}},
             })
            row(name, set(place, "x"), false, {}, 1, false);
        // Load does not mark the task as kept: the new task is compared with the GroupTask kept
        // earlier and so counts as changed.
        row("a task loaded", Edit([](TaskModel& m) {
                m.Load(TTask());
                return true;
            }),
            true, {"reset"}, 0, true);
        // The shown expert and the middle column differ from the kept task, yet neither makes it
        // changed.
        row("the kept task loaded again", Edit([](TaskModel& m) {
                TTask task = GroupTask();
                task.ShowExpert(2);
                task.MiddleColumn = true;
                m.Load(task);
                return true;
            }),
            true, {"reset"}, 2, false);
    }
    void eachChangeIsSaidWithWhatItWasAndCanBeTakenBack()
    {
        QFETCH(Edit, edit);
        QFETCH(bool, taken);
        QFETCH(QStringList, lines);
        QFETCH(int, shown);
        QFETCH(bool, changed);
        // ToTask reports the separator in force, so it is fixed here before the model is loaded
        // and read.
        const SeparatorSetting separator(QStringLiteral("."));
        TaskModel model;
        // The order matters: Load sets the texts, MarkKept makes them what Changed compares with,
        // and only then does the Recorder connect, so Lines holds the edit's signals alone.
        model.Load(GroupTask());
        model.MarkKept();
        const TTask start = model.ToTask();
        QVERIFY(start == GroupTask());
        Recorder recorder(model);

        QCOMPARE(edit(model), taken);
        QCOMPARE(recorder.Lines, lines);
        QCOMPARE(model.Shown(), shown);
        QCOMPARE(model.Changed(), changed);
        // As the window has always told a change.
        QCOMPARE(model.Changed(), !model.ToTask().SameTexts(start));
        // A reset has no step back, so Undo would fail here.
        if (lines.contains("reset"))
            return;
        // The signals alone lead back to every text, byte for byte.
        QVERIFY(recorder.Undo());
        QCOMPARE(TaskToJson(model.ToTask()), TaskToJson(start));
        // No second MarkKept is needed: having the kept texts again is enough.
        QVERIFY(!model.Changed());
    }

    // What the windows' files hold comes back as it was, every byte.
    void aTaskComesBackAsItWasLoaded()
    {
        QStringList files = {QStringLiteral(THREE_EXPERTS)};
        for (const QString& name : QDir(QStringLiteral(EXAMPLES_DIR)).entryList({"*.quorvane"}, QDir::Files))
            files << QStringLiteral(EXAMPLES_DIR "/") + name;
        // One fixed file and two examples; without this count, an empty directory would leave the
        // examples untested.
        QCOMPARE(files.size(), 3);
        for (const QString& path : files) {
            const QByteArray bytes = Contents(path);
            const TTask task = TaskFromJson(bytes);
            // Set before Load, which rewrites numbers from the task's separator to the one in
            // force; with the two equal, the bytes can come back the same.
            const SeparatorSetting separator(task.DecimalSeparator);
            TaskModel model;
            model.Load(task);
            QVERIFY2(model.ToTask() == task, qPrintable(path));
            QVERIFY2(TaskToJson(model.ToTask()) == bytes, qPrintable(path));
            // Under the other separator, as an opening shows it, and saved so.
            const QString other = task.DecimalSeparator == "," ? "." : ",";
            SeparatorSetting::Set(other);
            // Loading again is needed, because the rewriting is done by Load and not by a change
            // of separator.
            model.Load(task);
            QVERIFY2(model.ToTask() == WithSeparator(task, other), qPrintable(path));
        }
        // Hidden cells, control characters and the last expert shown.
        const SeparatorSetting separator(QStringLiteral("."));
        TTask task = GroupTask();
        task.ShowExpert(2);
        TaskModel model;
        model.Load(task);
        QVERIFY(model.ToTask() == task);
        // Row 6 here is Scale[5] in the task, filled although the task counts 3 grades.
        QCOMPARE(model.Text(TTextPlace::Scale(6, 1)), "hidden");
        QCOMPARE(model.Text(TTextPlace::Importance(0, 6)), "скрыта");
        QVERIFY(!model.MiddleColumn());
        QVERIFY(TaskFromJson(TaskToJson(model.ToTask())) == task);
        // The separator changed while the program runs: the texts stay as
        // typed, the file says the separator of the moment, as the window's.
        SeparatorSetting::Set(QStringLiteral(","));
        QCOMPARE(model.ToTask().DecimalSeparator, ",");
        QCOMPARE(model.ToTask().Expert(0).Weight, "2.5");
    }

    void aNewModelHoldsANewTask()
    {
        TaskModel model;
        QVERIFY(model.ToTask().SameTexts(TTask()));
        QCOMPARE(model.ExpertCount(), 1);
        QCOMPARE(model.Expert(0).Name, "Эксперт 1");
        // A new model counts as kept without a call to MarkKept.
        QVERIFY(!model.Changed());
    }

    void oneExpertIsAlwaysLeftAndShown()
    {
        TaskModel model;
        model.Load(GroupTask());
        Recorder recorder(model);
        QVERIFY(model.RemoveExpert(2));
        // Expert 1 is the shown one, so the model shows 0 first, as the expected lines below say.
        QVERIFY(model.RemoveExpert(1));
        QCOMPARE(model.Shown(), 0);
        // Index 0 is refused because it is the last expert, index 1 because nobody is there.
        QVERIFY(!model.RemoveExpert(0));
        QVERIFY(!model.RemoveExpert(1));
        QCOMPARE(model.ExpertCount(), 1);
        QCOMPARE(model.Expert(0).Name, "Иванова");
        for (int e : {-1, 1})
            QVERIFY(!model.ShowExpert(e));
        // With one expert left, 0 and 1 are valid places to insert; -1 and 2 lie just outside.
        for (int e : {-1, 2})
            QVERIFY(!model.InsertExpert(e, {"Эксперт 2", "1", {}, {}}));
        QCOMPARE(model.Shown(), 0);
        QCOMPARE(recorder.Lines, QStringList({"removed 2 «Сидорова»", "shown 1 → 0", "removed 1 «Петров»"}));
        // For a missing expert, Text gives an empty string while Expert throws.
        QCOMPARE(model.Text(TTextPlace::Name(1)), "");
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.Expert(1));

        // A task whose Shown is none of its experts shows the nearest.
        for (const auto& [given, taken] : {std::pair{7, 2}, std::pair{-3, 0}}) {
            TTask task = GroupTask();
            task.Shown = given;
            model.Load(task);
            QCOMPARE(model.Shown(), taken);
            QCOMPARE(model.ExpertCount(), 3);
            QCOMPARE(model.Expert(taken).Name, "Петров");
        }
    }

    // Names as the experts window and the file take them, a new expert's
    // and one renamed, beside "Эксперт 1".
    void namesAsTheFileTakesThem()
    {
        for (const TNameCase& c : NameCases()) {
            // New models for each case, so a name accepted earlier can't make a later one a
            // duplicate.
            TaskModel model;
            QCOMPARE(model.ExpertNameFault(c.name), c.fault);
            // An empty fault means the name is accepted; the message and the model's answer must
            // agree.
            QCOMPARE(model.InsertExpert(1, {c.name, "1", {}, {}}), c.fault.isEmpty());
            QCOMPARE(model.ExpertCount(), c.fault.isEmpty() ? 2 : 1);
            TaskModel renaming;
            QVERIFY(renaming.InsertExpert(1, {"Другой", "1", {}, {}}));
            // The index says which expert is being renamed.
            QCOMPARE(renaming.ExpertNameFault(c.name, 1), c.fault);
            QCOMPARE(renaming.SetText(TTextPlace::Name(1), c.name), c.fault.isEmpty());
            QCOMPARE(renaming.Text(TTextPlace::Name(1)), c.fault.isEmpty() ? c.name : "Другой");
        }
    }
};

// No application object is made: the tests use no widgets and no event loop.
QTEST_APPLESS_MAIN(TaskModelTest)
#include "TaskModelTest.moc"
