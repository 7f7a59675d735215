/*
 * Replaces the toolkit's qtbase translation with the one for the chosen language, looked up in
 * Qt's translations folder.
 */
#include "ui/toolkit_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <array>

namespace ui {
namespace {

QLocale localeOf(languages::Language language)
{
    // The array is indexed by the Language value, so its order must follow the order of the enum's
    // values.
    static constexpr std::array<QLocale::Language, languages::kLanguageCount> locales = {
        QLocale::German, QLocale::English, QLocale::Czech, QLocale::French};
    return QLocale(locales[static_cast<int>(language)]);
}

}  // namespace

void ToolkitLanguage::apply(languages::Language language)
{
    // The translator is removed before it is reloaded. If loading fails, it stays out and the
    // toolkit shows English.
    QCoreApplication::removeTranslator(&translator_);
    if (translator_.load(localeOf(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator_);
}

}  // namespace ui
