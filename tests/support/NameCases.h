/*
 * Lists names to try together with the exact refusal each must get, so that tests of different
 * parts of the program hold to one set of rules. Both functions return a table built on the first
 * call and shared afterwards; a test walks through it, gives each name to the code under test and
 * compares the answer with the fault. The two tables differ on purpose-relevant points: an empty
 * name or one differing only in case is judged differently for an expert and for a grade.
 */
#pragma once

#include <QString>

#include <vector>

// Names given to an expert beside one named "Эксперт 1", and the reason each
// is refused with (empty where it is taken): the window's and the file's
// tests go through the same names.
struct TNameCase {
    // A string literal that labels the case; the pointer is stored without a copy, so a text built
    // at run time would have to outlive the table.
    const char* row;
    QString name;
    QString fault;
};

inline const std::vector<TNameCase>& NameCases()
{
    // The cases also fix which fault wins. A name that is only U+2029 is refused for the line
    // break, not as empty, and a line break or tab is refused wherever it stands, not trimmed
    // away. QStringLiteral takes its length from the whole literal, so the name with NUL keeps all
    // five characters instead of ending after two.
    static const std::vector<TNameCase> cases = {
        {"line feed", QStringLiteral(u"Анна\nПетрова"), QStringLiteral(u"в имени разрыв строки U+000A")},
        {"carriage return", QStringLiteral(u"Анна\r"), QStringLiteral(u"в имени разрыв строки U+000D")},
        {"next line", QStringLiteral(u"Анна\u0085"), QStringLiteral(u"в имени разрыв строки U+0085")},
        {"line separator", QStringLiteral(u"Анна\u2028Петрова"), QStringLiteral(u"в имени разрыв строки U+2028")},
        {"paragraph separator", QStringLiteral(u"\u2029"), QStringLiteral(u"в имени разрыв строки U+2029")},
        {"right-to-left override", QStringLiteral(u"вес \u202E12:"),
         QStringLiteral(u"в имени знак направления письма U+202E")},
        {"right-to-left mark", QStringLiteral(u"\u200FАнна"),
         QStringLiteral(u"в имени знак направления письма U+200F")},
        {"first strong isolate", QStringLiteral(u"Анна\u2068"),
         QStringLiteral(u"в имени знак направления письма U+2068")},
        {"Arabic letter mark", QStringLiteral(u"\u061C"),
         QStringLiteral(u"в имени знак направления письма U+061C")},
        {"NUL", QStringLiteral(u"Ан\0на"), QStringLiteral(u"в имени управляющий символ U+0000")},
        {"tab", QStringLiteral(u"Анна\tПетрова"), QStringLiteral(u"в имени управляющий символ U+0009")},
        {"escape", QStringLiteral(u"\x1B[31mАнна"), QStringLiteral(u"в имени управляющий символ U+001B")},
        {"DEL", QStringLiteral(u"Анна\x7F"), QStringLiteral(u"в имени управляющий символ U+007F")},
        {"C1 control", QStringLiteral(u"Анна\u009B"), QStringLiteral(u"в имени управляющий символ U+009B")},
        {"empty", QString(), QStringLiteral(u"имя пусто")},
        {"blank", QStringLiteral(u"  \u00A0 "), QStringLiteral(u"имя пусто")},
        {"another's", QStringLiteral(u"Эксперт 1"), QStringLiteral(u"такое имя уже есть")},
        {"another's in other spaces", QStringLiteral(u" Эксперт\u00A0 1 "), QStringLiteral(u"такое имя уже есть")},
        // Taken.
        {"letters and signs", QStringLiteral(u"Анна-Мария «Лес» O'Neil"), QString()},
        {"right-to-left letters", QStringLiteral(u"محمد"), QString()},
        {"an emoji", QStringLiteral(u"\U0001F600 Петров"), QString()},
        {"another's in small letters", QStringLiteral(u"эксперт 1"), QString()},
    };
    return cases;
}

// Names given to grade 2 beside grade 1 named "низкая", and the reason each
// is refused with (empty where it is taken): the names window's, the model's
// and the file's tests go through the same names.
inline const std::vector<TNameCase>& GradeNameCases()
{
    // The length limit is tested from both sides: 40 letters are taken, 41 refused. A name that
    // reads as a number is refused in each form listed, with a comma or a point, with an exponent,
    // or hexadecimal as "$A" and "xa"; "3 балла" is taken because the whole text is not a number.
    static const std::vector<TNameCase> cases = {
        {"line feed", QStringLiteral(u"выше\nсредней"), QStringLiteral(u"в имени разрыв строки U+000A")},
        {"line separator", QStringLiteral(u"выше\u2028средней"), QStringLiteral(u"в имени разрыв строки U+2028")},
        {"right-to-left override", QStringLiteral(u"\u202Eвысокая"),
         QStringLiteral(u"в имени знак направления письма U+202E")},
        {"pop directional isolate", QStringLiteral(u"высокая\u2069"),
         QStringLiteral(u"в имени знак направления письма U+2069")},
        {"NUL", QStringLiteral(u"выс\0окая"), QStringLiteral(u"в имени управляющий символ U+0000")},
        {"tab", QStringLiteral(u"\tвысокая"), QStringLiteral(u"в имени управляющий символ U+0009")},
        {"DEL", QStringLiteral(u"высокая\x7F"), QStringLiteral(u"в имени управляющий символ U+007F")},
        {"C1 control", QStringLiteral(u"высокая\u0090"), QStringLiteral(u"в имени управляющий символ U+0090")},
        {"spaces only", QStringLiteral(u"   "), QStringLiteral(u"имя из одних пробелов")},
        {"41 letters", QString(41, QChar(u'я')), QStringLiteral(u"имя длиннее 40 знаков")},
        {"an integer", QStringLiteral(u"3"), QStringLiteral(u"имя читается как число")},
        {"a real with a comma", QStringLiteral(u"2,5"), QStringLiteral(u"имя читается как число")},
        {"a real with a point", QStringLiteral(u"2.5"), QStringLiteral(u"имя читается как число")},
        {"an exponent", QStringLiteral(u"1e3"), QStringLiteral(u"имя читается как число")},
        {"hexadecimal", QStringLiteral(u"$A"), QStringLiteral(u"имя читается как число")},
        {"hexadecimal with x", QStringLiteral(u"xa"), QStringLiteral(u"имя читается как число")},
        {"grade 1's", QStringLiteral(u"низкая"), QStringLiteral(u"такое имя уже есть")},
        {"grade 1's in capitals and spaces", QStringLiteral(u"  НИЗКАЯ "), QStringLiteral(u"такое имя уже есть")},
        // Taken.
        {"empty: unnamed", QString(), QString()},
        {"40 letters", QString(40, QChar(u'я')), QString()},
        {"words", QStringLiteral(u"выше средней"), QString()},
        {"grade 1's with a space inside", QStringLiteral(u"низ кая"), QString()},
        {"digits among letters", QStringLiteral(u"3 балла"), QString()},
    };
    // Unlike an expert, a grade may have an empty name, while one of spaces only is refused. Case
    // and outer spaces do not make a grade's name new, so "  НИЗКАЯ " clashes with "низкая"; a
    // space inside does, so "низ кая" is taken.
    return cases;
}
