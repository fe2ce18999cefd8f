/*
 * Matches cell texts against the names of a scale's grades and turns them into grade numbers, or a
 * number back into a labelled text. Both sides of a comparison go through GradeNameKey, and 0
 * means that no grade was found. NamedGrade builds the keys anew on each call, while
 * TNamedGradeCells builds them once and also remembers its answers, which suits reading many
 * cells.
 */
#include "GradeNames.h"

#include "base/NameRule.h"
#include "base/QtNumberText.h"
#include "fuzzy/Errors.h"

#include <algorithm>
#include <vector>

TGradeNameKeys::TGradeNameKeys(const TTask::Row& names)
{
    for (std::size_t k = 0; k < names.size(); ++k)
        if (!names[k].isEmpty()) {
            keys_[k] = GradeNameKey(names[k]);
            any_ = true;
        }
}

int TGradeNameKeys::Grade(const QString& text) const
{
    if (!any_ || text.isEmpty())
        return 0;
    const QString key = GradeNameKey(text);
    // The first match wins: a text whose key equals the fourth name's stops at k = 3 and gives
    // grade 4. Unnamed grades have an empty key and are skipped.
    for (std::size_t k = 0; k < keys_.size(); ++k)
        if (!keys_[k].isEmpty() && keys_[k] == key)
            return int(k) + 1;
    return 0;
}

int NamedGrade(const QString& text, const TTask::Row& names)
{
    return TGradeNameKeys(names).Grade(text);
}

QString ResolvedGrade(const QString& text, const TTask::Row& names)
{
    const int grade = NamedGrade(text, names);
    return grade ? QString::number(grade) : text;
}

QString GradeWithName(int grade, const TTask::Row& names)
{
    const QString number = QString::number(grade);
    if (grade < 1 || grade > int(names.size()) || names[std::size_t(grade - 1)].isEmpty())
        return number;
    return number + QStringLiteral(" — ") + names[std::size_t(grade - 1)];
}

QString NamedGradeHint(const QString& text, const TTask::Row& names)
{
    int grade = NamedGrade(text, names);
    // A text that names no grade is tried as a number, and a failed conversion means no hint. "9"
    // converts but is then stopped by the range check below.
    if (!grade) {
        try {
            grade = QtNumberText::ToInteger(text);
        } catch (const fuzzy::EConvertError&) {
            return {};
        }
    }
    if (grade < 1 || grade > int(names.size()) || names[std::size_t(grade - 1)].isEmpty())
        return {};
    return GradeWithName(grade, names);
}

TNamedGradeCells::TNamedGradeCells(const fuzzy::TCellSource& cells, const TTask::Row& names)
    : cells_(cells), keys_(names)
{
}

std::string TNamedGradeCells::Cell(int col, int row) const
{
    std::string text = cells_.Cell(col, row);
    // The heads are no grades, and digits alone are no name.
    if (!keys_.Any() || col < 1 || row < 1 || text.empty() ||
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return text;
    if (const auto found = read_.find(text); found != read_.end())
        return found->second;
    const int grade = keys_.Grade(QString::fromStdString(text));
    std::string read = grade ? std::to_string(grade) : text;
    // An entry depends only on the text and the keys, which stay fixed after construction, so it
    // holds even if the wrapped cells change.
    read_.emplace(std::move(text), read);
    return read;
}

TTask::Row ReadyGradeNames(int count)
{
    static const std::array<std::vector<const char16_t*>, 5> Sets = {{
        {u"низкая", u"высокая"},
        {u"низкая", u"средняя", u"высокая"},
        {u"низкая", u"ниже средней", u"выше средней", u"высокая"},
        {u"очень низкая", u"низкая", u"средняя", u"высокая", u"очень высокая"},
        {u"очень низкая", u"низкая", u"ниже средней", u"выше средней", u"высокая", u"очень высокая"},
    }};
    TTask::Row names;
    if (count < 2 || count > 6)
        return names;
    // Counts 2 to 6 map to indexes 0 to 4: a count of 3 takes Sets[1] and fills names[0] to
    // names[2].
    const auto& set = Sets[std::size_t(count - 2)];
    for (std::size_t k = 0; k < set.size(); ++k)
        names[k] = QString::fromUtf16(set[k]);
    return names;
}
