#include "ReportFont.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QStringList>
#include <QtEndian>

#include <array>
#include <utility>

namespace {

// Windows' font engine knows a face by its unique name (name ID 3), and the
// PDF writer embeds one face per such name. Liberation Sans 2's regular and
// bold share theirs ("Ascender - Liberation Sans"), so every text would be
// set in the face met first; and where the system has the family too,
// Windows may take the system's faces rather than those registered (Wine
// does). Each face is therefore registered under names of the program's
// own, for its family and for itself: a changed copy may not keep the name
// Liberation, which the font's licence reserves. The copy is made in memory
// only.
const QString Family = QStringLiteral("Quorvane Report");

quint16 Read16(const QByteArray& data, qsizetype at)
{
    return qFromBigEndian<quint16>(data.constData() + at);
}

quint32 Read32(const QByteArray& data, qsizetype at)
{
    return qFromBigEndian<quint32>(data.constData() + at);
}

void Append16(QByteArray& data, quint16 value)
{
    char bytes[2];
    qToBigEndian(value, bytes);
    data.append(bytes, 2);
}

// The sum of a table's big-endian 32-bit words, its last one padded with
// zeros.
quint32 Checksum(const QByteArray& table)
{
    quint32 sum = 0;
    for (qsizetype at = 0; at < table.size(); at += 4) {
        char word[4] = {};
        for (qsizetype i = 0; i < 4 && at + i < table.size(); ++i)
            word[i] = table[at + i];
        sum += qFromBigEndian<quint32>(word);
    }
    return sum;
}

// The Windows (platform 3, Unicode BMP 1, English 0x409) text of name `id`
// in the name table at `table`, empty where there is none.
QString WindowsName(const QByteArray& font, qsizetype table, qsizetype length, quint16 id)
{
    const qsizetype count = Read16(font, table + 2);
    const qsizetype strings = table + Read16(font, table + 4);
    for (qsizetype record = table + 6; record < table + 6 + 12 * count; record += 12) {
        if (Read16(font, record) != 3 || Read16(font, record + 2) != 1 || Read16(font, record + 4) != 0x409 ||
            Read16(font, record + 6) != id)
            continue;
        const qsizetype start = strings + Read16(font, record + 10);
        const qsizetype size = Read16(font, record + 8);
        if (start + size > table + length)
            return {};
        QString text;
        for (qsizetype at = start; at + 1 < start + size; at += 2)
            text.append(QChar(Read16(font, at)));
        return text;
    }
    return {};
}

// The font with a name table of the program's own in place of its own: the
// family, the face's style as the font names it ("Regular", "Bold"), and
// from them its full, unique and PostScript names. The new table is added
// at the end and the table directory points at it. Unchanged where the
// font has no readable name table.
QByteArray WithOwnNames(QByteArray font)
{
    if (font.size() < 12)
        return font;
    const qsizetype tables = Read16(font, 4);
    for (qsizetype entry = 12; entry < 12 + 16 * tables && entry + 16 <= font.size(); entry += 16) {
        if (font.mid(entry, 4) != "name")
            continue;
        const qsizetype table = Read32(font, entry + 8);
        const qsizetype length = Read32(font, entry + 12);
        if (length < 6 || table + length > font.size() || 6 + 12 * qsizetype(Read16(font, table + 2)) > length)
            return font;
        QString style = WindowsName(font, table, length, 2);
        if (style.isEmpty())
            style = QStringLiteral("Regular");
        const bool regular = style == QStringLiteral("Regular");
        const QString full = regular ? Family : Family + u' ' + style;
        QString postScript = Family + (regular ? QString() : u'-' + style);
        postScript.remove(u' ');
        const std::array<std::pair<quint16, QString>, 5> names{
            {{1, Family}, {2, style}, {3, full}, {4, full}, {6, postScript}}};

        QByteArray strings;
        QByteArray own;
        Append16(own, 0);
        Append16(own, quint16(names.size()));
        Append16(own, quint16(6 + 12 * names.size()));
        for (const auto& [id, text] : names) {
            for (const quint16 value : {3, 1, 0x409, int(id), int(2 * text.size()), int(strings.size())})
                Append16(own, quint16(value));
            for (const QChar c : text)
                Append16(strings, c.unicode());
        }
        own += strings;
        font.append(QByteArray((4 - font.size() % 4) % 4, '\0'));
        qToBigEndian(Checksum(own), font.data() + entry + 4);
        qToBigEndian(quint32(font.size()), font.data() + entry + 8);
        qToBigEndian(quint32(own.size()), font.data() + entry + 12);
        font += own;
        return font;
    }
    return font;
}

} // namespace

QString ReportFontFamily()
{
    static const QString family = [] {
        const QDir fonts(QStringLiteral(":/report-fonts"));
        QString registered;
        for (const QString& file : fonts.entryList(QDir::Files)) {
            QFile source(fonts.filePath(file));
            if (!source.open(QIODevice::ReadOnly))
                continue;
            const int id = QFontDatabase::addApplicationFontFromData(WithOwnNames(source.readAll()));
            if (registered.isEmpty())
                registered = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        // Where they cannot be registered, the system's, if it has it.
        return registered.isEmpty() ? QStringLiteral("Liberation Sans") : registered;
    }();
    return family;
}
