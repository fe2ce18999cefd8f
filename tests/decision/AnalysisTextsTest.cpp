/*
 * Checks the exact Russian strings built from a task's analysis: grade ranges, leaders, stability
 * rows and criterion contributions. Some inputs are small structs written by hand; others come
 * from a task of four or two grades that is snapshotted, parsed and analysed first. The decimal
 * separator is shared state that both the reading of cells and the writing of numbers depend on,
 * so a test sets it before it builds its task. The expected strings are compared whole, so a
 * changed dash, space or digit count fails.
 */
#include "decision/AnalysisTexts.h"
#include "decision/DecisionSections.h"
#include "fuzzy/NumberText.h"
#include "support/TaskTables.h"

#include <QTest>

using namespace AnalysisTexts;

// The tabs' texts of one task, written under either separator.
class AnalysisTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row, so a test that chose "." can't
    // leak it into the next, even when it stops early on a failed check.
    void cleanup() { fuzzy::SetDecimalSeparator(","); }

    // Consecutive grades collapse into a range, two being enough (0, 1 gives "0–1"), and no grades
    // at all give a dash rather than an empty text.
    void gradeRanges_data()
    {
        QTest::addColumn<std::vector<int>>("grades");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << std::vector<int>{} << QStringLiteral("—");
        QTest::newRow("one") << std::vector<int>{4} << QStringLiteral("4");
        QTest::newRow("range and single") << std::vector<int>{1, 2, 3, 5} << QStringLiteral("1–3, 5");
        QTest::newRow("single and range") << std::vector<int>{2, 4, 5, 6} << QStringLiteral("2, 4–6");
        QTest::newRow("two in a row") << std::vector<int>{0, 1, 7} << QStringLiteral("0–1, 7");
    }
    void gradeRanges()
    {
        QFETCH(std::vector<int>, grades);
        QFETCH(QString, text);
        QCOMPARE(GradeRanges(grades), text);
    }

    // Under named grades each range is followed by its ends' names, where
    // both are named; a grade stands with its name.
    void namedGrades_data()
    {
        QTest::addColumn<std::vector<int>>("grades");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << std::vector<int>{} << QStringLiteral("—");
        QTest::newRow("one") << std::vector<int>{4} << QStringLiteral("4 (высокая)");
        QTest::newRow("a range") << std::vector<int>{2, 3, 4, 5} << QStringLiteral("2–5 (низкая — очень высокая)");
        QTest::newRow("an unnamed end") << std::vector<int>{1, 2, 5, 6} << QStringLiteral("1–2, 5–6");
    }
    void namedGrades()
    {
        QFETCH(std::vector<int>, grades);
        QFETCH(QString, text);
        // Names are found at grade minus one: "4" takes names[3], "высокая". Grades 1 and 6 are
        // the unnamed ones here, which is why "1–2" and "5–6" stay bare.
        const TTask::Row names = {QString(), "низкая", "средняя", "высокая", "очень высокая", QString()};
        QCOMPARE(GradeRanges(grades, names), text);
        QCOMPARE(TypedGrade("4", names), "4 — высокая");
        // A grade may be typed by its name; surrounding space and letter case don't matter, and
        // the number is put in front.
        QCOMPARE(TypedGrade(" Высокая", names), "4 — высокая");
        QCOMPARE(TypedGrade("1", names), "1");
        QCOMPARE(TypedGrade("x", names), "x");
        QCOMPARE(GroupSection::SpreadText({1, 2, 2, 4}, names), "A1 · C2: 2–4 (низкая — высокая)");
        // Alternative 0 marks the spread as one of the criterion's importance, not of a rating.
        // Its low end, 1, has no name, so neither end is named.
        QCOMPARE(GroupSection::SpreadText({0, 3, 1, 4}, names), "Важность C3: 1–4");
        QCOMPARE(GroupSection::SpreadText({1, 2, 2, 4}), "A1 · C2: 2–4");
        const fuzzy::TCriterionImportance kept{"2", {{2, {true, 0b1, {}}, true}, {3, {true, 0b1, {}}, true}}};
        QCOMPARE(ImportanceRow(1, kept, names).Importance, "2 — низкая");
        QCOMPARE(ImportanceRow(1, kept, names).Stays, "2–3 (низкая — средняя)");
        // The rating was typed as a name, yet the row still leads with its number, 3.
        const TRatingRow step = RatingRow({1, 2, "средняя", 3, 4, 0b10}, names);
        QCOMPARE(step.Now, "3 — средняя");
        QCOMPARE(step.Becomes, "4 — высокая");
    }

    // Grade 4's To does not read; importances 3, 2; A1 = (3, 2) leads A2 = (2, 3).
    void stabilityTexts()
    {
        fuzzy::SetDecimalSeparator(".");
        // Under "." the text "8,0" is no number, so whatever uses grade 4 fails while grades 1 to
        // 3 still compute.
        const TaskTables tables({{"0", "2", "1"}, {"2", "4", "3"}, {"4", "6", "5"}, {"6", "8,0", "7"}}, {"3", "2"},
                                {{"3", "2"}, {"2", "3"}}, "4");
        const std::optional<fuzzy::TStability> stability = AnalyseStability(fuzzy::TParsedTask(tables.Snapshot()));
        // QVERIFY returns from the test on failure, so the optional is not dereferenced below when
        // empty.
        QVERIFY(stability);
        QCOMPARE(LeaderLine(stability->Leader), QStringLiteral("Лидер: A1."));
        // Leaders are a bit mask with A1 in the lowest bit: 0b101 sets bits 0 and 2, hence A1 and
        // A3.
        QCOMPARE(LeaderLine(0b101), QStringLiteral("Лидер: A1, A3."));

        const TImportanceRow first = ImportanceRow(1, stability->Importance[0]);
        QCOMPARE(first.Criterion, QStringLiteral("C1"));
        QCOMPARE(first.Importance, QStringLiteral("3"));
        QCOMPARE(first.Stays, QStringLiteral("3"));
        // With C2 kept at 2, lowering C1 to 2 weighs both criteria alike, and the mirrored ratings
        // (3, 2) and (2, 3) tie. A tie counts as a change of leader, and a grade that fails shows
        // a dash, its reason going to the tooltip.
        QCOMPARE(first.Otherwise, QStringLiteral("1: A2; 2: A1, A2; 4: —"));
        QCOMPARE(first.OtherwiseToolTip, QStringLiteral("4: '8,0' is not a valid floating point value"));
        const TImportanceRow second = ImportanceRow(2, stability->Importance[1]);
        QCOMPARE(second.Stays, QStringLiteral("1–2"));
        QCOMPARE(second.Otherwise, QStringLiteral("3: A1, A2; 4: —"));
        fuzzy::TCriterionImportance kept{"2", {{1, {true, 0b1, {}}, true}, {2, {true, 0b1, {}}, true}}};
        QCOMPARE(ImportanceRow(3, kept).Stays, QStringLiteral("1–2"));
        QCOMPARE(ImportanceRow(3, kept).Otherwise, QStringLiteral("—"));
        QCOMPARE(ImportanceRow(3, kept).OtherwiseToolTip, QString());
        // One line a failure, whatever the text it quotes holds.
        fuzzy::TCriterionImportance failing{"2",
                                            {{3, {false, 0, "'8\n0' is not a valid floating point value"}, false},
                                             {4, {false, 0, "Floating point overflow"}, false}}};
        QCOMPARE(ImportanceRow(3, failing).OtherwiseToolTip,
                 QStringLiteral(u"3: '8\u240A0' is not a valid floating point value\n4: Floating point overflow"));

        QCOMPARE(stability->Changes.size(), 3u);
        // A1 falls from (3, 2) to (2, 2), below A2's (2, 3), so one step down on C1 hands over the
        // lead.
        const TRatingRow step = RatingRow(stability->Changes[0]);
        QCOMPARE(step.Rating, QStringLiteral("A1 · C1"));
        QCOMPARE(step.Now, QStringLiteral("3"));
        QCOMPARE(step.Becomes, QStringLiteral("2"));
        QCOMPARE(step.Leader, QStringLiteral("A2"));

        // Four grades for two criteria make 16 pairs. A1 leads alone only where C1 outweighs C2
        // without grade 4: (2, 1), (3, 1) and (3, 2). That is 3 of 16, 18.75 %, rounded to 19;
        // ties and failed pairs stay in the total.
        QCOMPARE(AssignmentsLine(stability->Assignments),
                 QStringLiteral("Лидер сохраняет первое место в 3 из 16 сочетаний важностей (19 %)."));
        QCOMPARE(GradeCountLine(QStringLiteral("7")),
                 QStringLiteral("Число градаций «7» не задает шкалу: устойчивость не оценивается."));
    }

    // Grade 1 = [0, 1] with middle 0.5, grade 2 = [1, 2] with middle 1.5;
    // importances 2, 1; A1 rated 1, 2, A2 rated 2, 1.
    void contributionTexts()
    {
        for (const char* separator : {",", "."}) {
            fuzzy::SetDecimalSeparator(separator);
            const QString s = QString::fromLatin1(separator);
            const TaskTables tables(
                {{"0", "1", "0" + std::string(separator) + "5"}, {"1", "2", "1" + std::string(separator) + "5"}},
                {"2", "1"}, {{"1", "2"}, {"2", "1"}}, "2");
            const fuzzy::TParsedTask task(tables.Snapshot());
            QVERIFY(task.Complete());
            const std::vector<fuzzy::TContribution> parts = fuzzy::CriterionParts(task);
            // A1 on C1 multiplies grade 1 by importance 2: ends 0·1 and 1·2, middle 0.5·1.5, so
            // the centre is (0 + 0.75 + 2) / 3 = 0.91666… The § in the expected texts stands for
            // the separator under test.
            QCOMPARE(PartText(1, 1, parts[0]),
                     QStringLiteral("A1 · C1: 0§916666666666667 (50 %)").replace(u'§', s));
            QCOMPARE(PartText(2, 2, parts[1]),
                     QStringLiteral("A2 · C2: 0§416666666666667 (15 %)").replace(u'§', s));
            // Tab-separated rows with a heading and a closing line break; numbers carry 15
            // significant digits, so those above 1 have one decimal fewer.
            QCOMPARE(ContributionsData(parts),
                     QStringLiteral("Альтернатива\tC1\tC2\tЦентр тяжести\n"
                                    "A1\t0§916666666666667\t0§916666666666667\t1§83333333333333\n"
                                    "A2\t2§41666666666667\t0§416666666666667\t2§83333333333333\n")
                         .replace(u'§', s));
            // Shares are of the alternative's own centre: 2.41666… of 2.83333… is 85 %. Unlike the
            // table, this text ends without a line break.
            QCOMPARE(ContributionsDescription(parts),
                     QStringLiteral("A1: C1 — 0§916666666666667 (50 %), C2 — 0§916666666666667 (50 %), центр "
                                    "тяжести 1§83333333333333.\n"
                                    "A2: C1 — 2§41666666666667 (85 %), C2 — 0§416666666666667 (15 %), центр "
                                    "тяжести 2§83333333333333.")
                         .replace(u'§', s));
        }
        // With a centre of 0 there is no total to take a share of, so the percentage is left out.
        fuzzy::TContribution zero{{0, 0}, 0};
        QCOMPARE(PartText(1, 2, zero), QStringLiteral("A1 · C2: 0"));
    }
};

QTEST_GUILESS_MAIN(AnalysisTextsTest)
#include "AnalysisTextsTest.moc"
