#include "fuzzy/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#endif

using namespace fuzzy;

#if defined(_WIN32)

namespace {

// Under Wine the user's locale follows the Unix locale variables that CTest
// sets: the test runs once under a Russian locale and once under an English one.
std::string UserLocaleName()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    std::string narrow;
    for (const wchar_t* c = name; *c != 0; ++c)
        narrow += static_cast<char>(*c);
    return narrow;
}

std::wstring UserSetting()
{
    wchar_t setting[16] = {};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, setting, 16);
    return setting;
}

} // namespace

TEST(DecimalSeparator, FollowsTheUserLocale)
{
    const std::string locale = UserLocaleName();
    if (const char* expected = std::getenv("EXPECTED_USER_LOCALE")) {
        ASSERT_EQ(locale, expected);
    }
    const struct {
        const char* locale;
        const char* separator;
    } cases[] = {{"ru-RU", ","}, {"en-US", "."}, {"en-GB", "."}};
    for (const auto& c : cases) {
        if (locale != c.locale)
            continue;
        SetDecimalSeparator("?");
        ReadDecimalSeparator();
        EXPECT_EQ(DecimalSeparator(), c.separator) << locale;
        return;
    }
    GTEST_SKIP() << "no expected separator for the user locale " << locale;
}

TEST(DecimalSeparator, UsesTheUserSettingOfExactlyOneCharacter)
{
    // The setting is the user's own, changed here as in the control panel
    // and put back afterwards.
    struct Restore {
        std::wstring original = UserSetting();
        ~Restore() { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, original.c_str()); }
    } restore;
    const struct {
        const wchar_t* setting;
        const char* separator;
    } cases[] = {{L";", ";"}, {L"\u066B", "\xD9\xAB"}, {L",,", "."}, {L"", "."}, {L",", ","}};
    for (const auto& c : cases) {
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, c.setting));
        ReadDecimalSeparator();
        EXPECT_EQ(DecimalSeparator(), c.separator);
    }
}

TEST(DecimalSeparator, ConversionsIgnoreTheProcessLocale)
{
    // Toolkits switch the C runtime to the user's locale at start-up; that
    // must not change how cells are read or written.
    ASSERT_NE(std::setlocale(LC_ALL, "Russian_Russia.1251"), nullptr);
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    SetDecimalSeparator(".");
    EXPECT_EQ(TextToReal("0.5"), 0.5L);
    EXPECT_EQ(TextToReal("0.1"), 0.1L);
    EXPECT_EQ(RealToText(1.5L), "1.5");
    SetDecimalSeparator(",");
    EXPECT_EQ(TextToReal("0,5"), 0.5L);
    EXPECT_EQ(RealToText(1.5L), "1,5");
    std::setlocale(LC_ALL, "C");
}

#else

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

#endif
