#pragma once

#include <QString>

#include <vector>

// Names given to an expert beside one named "Эксперт 1", and the reason each
// is refused with (empty where it is taken): the window's and the file's
// tests go through the same names.
struct TNameCase {
    const char* row;
    QString name;
    QString fault;
};

inline const std::vector<TNameCase>& NameCases()
{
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
