// The catalogs of each language: the program's own, built into it, and Qt's, as the system ships
// them.
#include "platform/qt/Language.h"

#include "platform/Translation.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QSettings>
#include <QTranslator>
#include <array>
#include <memory>
#include <vector>

using namespace kv;

namespace {

// Pairs each language with its code; languageCode and languageOfCode search this table in opposite
// directions.
struct LanguageRow {
    Language language;
    const char* code;
};
constexpr std::array<LanguageRow, 3> languages{{
    {Language::Designed, "designed"},
    {Language::Slovak, "sk"},
    {Language::English, "en"},
}};

// The program's catalogs, one a library, each built for every language but the designed one.
constexpr std::array<const char*, 4> catalogs{"kvadrilon_core", "kvadrilon_export",
                                              "kvadrilon_window", "kvadrilon_app"};

// saveLanguage writes the code under this key and savedLanguage reads it back.
constexpr auto settingKey = "language";

// The standard buttons' words in Qt 6's context for them, which the system's catalogs of Qt's own
// texts (made for the context Qt 5 used) leave untranslated: the program's catalog carries them.
[[maybe_unused]] constexpr std::array standardButtons{
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Yes to &All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "N&o to All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Abort"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Retry"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Help"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Reset"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Restore Defaults"),
};

// Each call opens the same organisation and application settings, so a value written through one
// instance is read by the next.
QSettings settings() {
    return QSettings(QStringLiteral("Kvadrilon"), QStringLiteral("Kvadrilon"));
}

// Holds the translators installed now, so that applyLanguage can remove them. QCoreApplication
// keeps only pointers to them, and these unique_ptrs keep them alive.
std::vector<std::unique_ptr<QTranslator>>& installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// Designed until applyLanguage first runs.
Language& applied() {
    static Language language = Language::Designed;
    return language;
}

// A translator is kept only when both loading and installing succeed. A catalog that is missing is
// skipped without an error, and its texts stay in the source language.
void install(const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator.get()))
        installed().push_back(std::move(translator));
}

} // namespace

// A language with no row in the table gives an empty string.
QString languageCode(Language language) {
    for (const LanguageRow& row : languages)
        if (row.language == language)
            return QString::fromLatin1(row.code);
    return {};
}

// The match is exact and case-sensitive, so "SK" gives nullopt.
std::optional<Language> languageOfCode(QStringView code) {
    for (const LanguageRow& row : languages)
        if (code == QLatin1String(row.code))
            return row.language;
    return std::nullopt;
}

Language savedLanguage() {
    // A missing or unknown key yields an empty string or an unlisted code, and either falls back
    // to Designed.
    return languageOfCode(settings().value(QLatin1String(settingKey)).toString())
        .value_or(Language::Designed);
}

void saveLanguage(Language language) {
    settings().setValue(QLatin1String(settingKey), languageCode(language));
}

void applyLanguage(Language language) {
    // Each translator is removed from the application before clear destroys it.
    for (const std::unique_ptr<QTranslator>& translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
    // Recorded before any catalog is installed, so appliedLanguage already returns the new
    // language while the catalogs change.
    applied() = language;
    // Designed installs nothing, so the source texts show as written.
    if (language != Language::Designed) {
        const QString code = languageCode(language);
        // Each of the program's catalogs loads from the ":/i18n" resource folder under a name such
        // as "kvadrilon_window_sk".
        for (const char* catalog : catalogs)
            install(QString::fromLatin1(catalog) + QLatin1Char('_') + code,
                    QStringLiteral(":/i18n"));
        // Qt's own catalog, "qt_" plus the code, comes from the translations folder of the Qt
        // installation.
        install(QStringLiteral("qt_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    // Set on every call, Designed included: core texts go through QCoreApplication::translate,
    // which returns the source text when no catalog translates it.
    setTextTranslator(
        [](const char* context, const char* source, const char* disambiguation, int n) {
            return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
        });
}

Language appliedLanguage() {
    return applied();
}

// The menu, a window of its own, is told of each language applied, as every window is.
LanguageMenu::LanguageMenu(QMenu& menu, const Items& items) : items(items) {
    // An action group is exclusive by default, so checking one item unchecks the others.
    auto* group = new QActionGroup(this);
    for (const auto& [item, language] : items) {
        group->addAction(item);
        // The language is captured by value. It is saved first and then applied, so the choice
        // persists even if applying installs no catalog.
        connect(item, &QAction::triggered, this, [language] {
            saveLanguage(language);
            applyLanguage(language);
        });
    }
    // The menu's events pass through eventFilter, so a LanguageChange reaching the menu re-checks
    // the items.
    menu.installEventFilter(this);
    // The items are checked once at construction to match the language applied at that moment.
    showApplied();
}

void LanguageMenu::showApplied() {
    for (const auto& [item, language] : items)
        item->setChecked(language == appliedLanguage());
}

bool LanguageMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        showApplied();
    // The event is always passed on, so the menu itself still handles the language change.
    return QObject::eventFilter(watched, event);
}
