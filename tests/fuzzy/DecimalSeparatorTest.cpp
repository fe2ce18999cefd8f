#include "fuzzy/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

using namespace fuzzy;

namespace {

// Runs with LOCPATH pointing at a Russian locale compiled for the test.
void UseLocale(const char* name)
{
    setenv("LC_ALL", name, 1);
    ReadDecimalSeparator();
}

} // namespace

TEST(DecimalSeparator, FollowsTheUserLocale)
{
    const struct {
        const char* locale;
        const char* separator;
    } cases[] = {
        {"ru_RU.UTF-8", ","},
        {"C", "."},
        {"C.UTF-8", "."},
        {"xx_NOWHERE.UTF-8", "."}, // a locale that cannot be read
        {"ru_RU.UTF-8", ","},
    };
    for (const auto& c : cases) {
        UseLocale(c.locale);
        EXPECT_EQ(DecimalSeparator(), c.separator) << c.locale;
    }
}

TEST(DecimalSeparator, ConversionsIgnoreTheProcessLocale)
{
    // Toolkits switch the C library to the user's locale at start-up; that
    // must not change how cells are read or written.
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr) << "the Russian test locale is missing";
    SetDecimalSeparator(".");
    EXPECT_EQ(TextToReal("0.5"), 0.5L);
    EXPECT_EQ(RealToText(1.5L), "1.5");
    SetDecimalSeparator(",");
    EXPECT_EQ(TextToReal("0,5"), 0.5L);
    EXPECT_EQ(RealToText(1.5L), "1,5");
    std::setlocale(LC_ALL, "C");
}
