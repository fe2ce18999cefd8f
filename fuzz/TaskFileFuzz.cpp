// The task reader on arbitrary bytes: it fails with a message, or gives a
// task that is written back as the same texts and then reads back the same.
// Converting the separator keeps the value of every text that read as a
// number, the experts' weights included, and every expert's name.
#include "base/TaskFile.h"
#include "fuzzy/Errors.h"
#include "fuzzy/NumberText.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void Fail(const char* property, const QByteArray& detail)
{
    fprintf(stderr, "property failed: %s: %s\n", property, detail.constData());
    abort();
}

// The texts of a task that may be numbers, in one order, for comparing
// them one by one.
QList<const QString*> TextsOf(const TTask& task)
{
    QList<const QString*> texts = {&task.Grades, &task.Alternatives, &task.Criteria, &task.ShownWeight};
    for (const auto& grade : task.Scale)
        for (const QString& text : grade)
            texts.append(&text);
    for (const QString& text : task.Importance)
        texts.append(&text);
    for (const auto& alternative : task.Ratings)
        for (const QString& text : alternative)
            texts.append(&text);
    for (const TExpert& expert : task.Others) {
        texts.append(&expert.Weight);
        for (const QString& text : expert.Importance)
            texts.append(&text);
        for (const auto& alternative : expert.Ratings)
            for (const QString& text : alternative)
                texts.append(&text);
    }
    return texts;
}

bool SameNames(const TTask& before, const TTask& after)
{
    if (before.ExpertCount() != after.ExpertCount() || before.Shown != after.Shown)
        return false;
    for (int e = 0; e < before.ExpertCount(); ++e)
        if (before.Expert(e).Name != after.Expert(e).Name)
            return false;
    return true;
}

bool SameValue(const QString& before, const std::string& from, const QString& after, const std::string& to)
{
    fuzzy::SetDecimalSeparator(from);
    fuzzy::Extended value;
    try {
        value = fuzzy::TextToReal(before.toStdString());
    } catch (const fuzzy::EConvertError&) {
        return true;
    }
    fuzzy::SetDecimalSeparator(to);
    try {
        const fuzzy::Extended converted = fuzzy::TextToReal(after.toStdString());
        return std::memcmp(&value, &converted, 10) == 0;
    } catch (const fuzzy::EConvertError&) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TTask task;
    try {
        task = TaskFromJson(bytes);
    } catch (const fuzzy::Exception& error) {
        if (error.Message().empty())
            Fail("a failure without a message", bytes);
        return 0;
    }

    const QByteArray written = TaskToJson(task);
    TTask back;
    try {
        back = TaskFromJson(written);
    } catch (const fuzzy::Exception& error) {
        Fail("what was written cannot be read", QByteArray::fromStdString(error.Message()) + "\n" + written);
    }
    if (!(back == task))
        Fail("the texts read back differ", written);
    if (TaskToJson(back) != written)
        Fail("writing again gives other bytes", written);

    // To the other of the two usual separators, and to one of two bytes.
    const std::string from = task.DecimalSeparator == QStringLiteral(",") ? "," : ".";
    for (const std::string& to : {std::string(from == "," ? "." : ","), std::string("\xD9\xAB")}) {
        TTask source = task;
        source.DecimalSeparator = QString::fromStdString(from);
        const TTask converted = WithSeparator(source, QString::fromStdString(to));
        if (!SameNames(source, converted))
            Fail("an expert's name changed with the separator", written);
        const auto before = TextsOf(source);
        const auto after = TextsOf(converted);
        if (before.size() != after.size())
            Fail("the separator changed the number of texts", written);
        for (qsizetype i = 0; i < before.size(); ++i)
            if (!SameValue(*before[i], from, *after[i], to))
                Fail("a number changed its value with the separator", before[i]->toUtf8());
    }
    return 0;
}
