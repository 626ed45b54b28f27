// The language the program speaks: as designed (its source texts: the window's Slovak labels and
// English menus), Slovak or English. The choice is remembered between runs; applying it installs
// the program's and Qt's own catalogs, points the core's texts at them, and every window is told
// by a QEvent::LanguageChange.
#pragma once

#include <QObject>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <utility>

class QAction;
class QMenu;

enum class Language { Designed, Slovak, English };

// The names --lang takes and the settings keep: "designed", "sk", "en".
QString languageCode(Language language);
std::optional<Language> languageOfCode(QStringView code);

// The choice remembered by the user's settings; Designed when none was made or it is unknown.
Language savedLanguage();
void saveLanguage(Language language);

// Installs the catalogs of language in place of the ones before. Needs a QCoreApplication.
void applyLanguage(Language language);
Language appliedLanguage();

// Help > Language: its items, one a language, checked one at a time - the applied language's,
// again whenever a language is applied; the one chosen is remembered and applied to every window
// at once.
class LanguageMenu : public QObject {
public:
    using Items = std::array<std::pair<QAction*, Language>, 3>;

    LanguageMenu(QMenu& menu, const Items& items);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showApplied();

    Items items;
};
