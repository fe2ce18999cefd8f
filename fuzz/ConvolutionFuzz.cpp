// The convolution on arbitrary tables: it ends, fails only with the four
// kinds and their messages, and otherwise sums what a plain reading of the
// tables gives.
#include "fuzzy/Convolution.h"
#include "fuzzy/Errors.h"
#include "fuzzy/NumberText.h"
#include "support/MapCellSource.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

using namespace fuzzy;

namespace {

[[noreturn]] void Fail(const char* property, const std::string& detail)
{
    fprintf(stderr, "property failed: %s: %s\n", property, detail.c_str());
    abort();
}

using Table = MapCellSource;

// Equal to the last bit, the sign of zero included; any NaN matches any NaN.
bool SameBits(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// Importance times rating summed criterion by criterion, column by column.
TGrade Reference(const Table& reference, const Table& scale, int alternative, int criteria)
{
    TGrade sum;
    double* fields[] = {&sum.From, &sum.To, &sum.Middle};
    for (int k = 1; k <= criteria; ++k)
        for (int column = 1; column <= 3; ++column) {
            const Extended rating = TextToReal(scale.Cell(column, TextToInteger(reference.Cell(k, alternative + 1))));
            const Extended importance = TextToReal(scale.Cell(column, TextToInteger(reference.Cell(k, 1))));
            *fields[column - 1] = StoreAsDouble(rating * importance + *fields[column - 1]);
        }
    return sum;
}

bool IsKnownMessage(std::string_view message)
{
    const bool quoted = message.starts_with("'");
    return (quoted && message.ends_with("' is not a valid integer value")) ||
           (quoted && message.ends_with("' is not a valid floating point value")) ||
           (message.starts_with("List index out of bounds (-") && message.ends_with(")")) ||
           message == "Floating point overflow";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    SetDecimalSeparator(data[0] & 0x80 ? "," : ".");
    const int alternative = static_cast<std::int8_t>(data[0] << 1) / 2;
    const int criteria = static_cast<std::int8_t>(data[1]);

    // The rest fills cells, one line each: the reference table's importance
    // and rating rows, then the scale's From, To and Middle columns.
    Table reference, scale;
    scale.Set(1, 0, "\xD0\x9E\xD1\x82");
    scale.Set(2, 0, "\xD0\x94\xD0\xBE");
    std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    for (int index = 0; !rest.empty() && index < 48; ++index) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string text(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (index < 24)
            reference.Set(index % 6 + 1, index / 6 + 1, text);
        else
            scale.Set((index - 24) % 3 + 1, (index - 24) / 3 + 1, text);
    }

    std::string failure, expectedFailure;
    TGrade result, expected;
    try {
        result = ConvolveAlternative(reference, scale, alternative, criteria);
    } catch (const Exception& error) {
        failure = error.Message();
        if (!dynamic_cast<const EConvertError*>(&error) && !dynamic_cast<const EListError*>(&error) &&
            !dynamic_cast<const EOverflow*>(&error))
            Fail("failure kind", failure);
        if (!IsKnownMessage(failure))
            Fail("failure message", failure);
    }
    try {
        expected = Reference(reference, scale, alternative, criteria);
    } catch (const Exception& error) {
        expectedFailure = error.Message();
    }
    if (failure != expectedFailure)
        Fail("the reference's failure", failure + " / " + expectedFailure);
    if (failure.empty() && (!SameBits(result.From, expected.From) || !SameBits(result.Middle, expected.Middle) ||
                            !SameBits(result.To, expected.To)))
        Fail("the reference's sums", std::to_string(result.From));
    return 0;
}
