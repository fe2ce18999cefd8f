#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

QTranslator* InstallQtTranslations()
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    // A build that carries the translations inside the program (one for
    // Windows) has them as resources under :/i18n; otherwise they are Qt's
    // installed ones.
    const QString folders[] = {QStringLiteral(":/i18n"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& folder : folders)
        if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return QCoreApplication::installTranslator(translator.get()) ? translator.release() : nullptr;
    return nullptr;
}
