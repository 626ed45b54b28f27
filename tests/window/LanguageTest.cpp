// Help > Language through the real menus: the choice speaks in every open window at once - the
// main window's panels and menus, its messages, the Steps window, the task's window - is
// remembered in the settings, and the designed choice gives back the window as it was.
#include "platform/qt/Language.h"

#include "window/FormFixture.h"
#include "window/StepsWindowParts.h"
#include "windows/task/TaskPanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace kv;

namespace {

// Text in the task format that the program opens: its allow line names translate and rotate-line,
// and its at-most line sets 4, which the task window's limits label shows in each language.
QByteArray poseTask() {
    return "kvadrilon-task 1\n"
           "title Tip the cube\n"
           "model 000 100 100 110 110 010 010 000 001 101 101 111 111 011 011 001 "
           "000 001 100 101 110 111 010 011\n"
           "goal pose\n"
           "allow translate rotate-line\n"
           "at-most 4\n"
           "steps\n"
           "translate 0 -50 50\n";
}

// The task window is a top-level window of its own, not a child of the form, so it is looked for
// among all top-level widgets; the result is null when none is open.
TaskPanel* taskPanel() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<TaskPanel*>(window))
            return found;
    return nullptr;
}

// Looks straight inside taskPanel(), so callers first check that the task window is open.
template <typename Widget> Widget* taskPart(const char* name) {
    return taskPanel()->findChild<Widget*>(QLatin1String(name));
}

// Finds an action by object name anywhere under the form; returns null when there is none.
QAction* item(const FormFixture& fixture, const char* name) {
    return fixture.form().findChild<QAction*>(QLatin1String(name));
}

// Help > Language > the item named, clicked as a user clicks through the menus; the windows
// then hear of the language before the next check.
void chooseLanguage(FormFixture& fixture, const char* name) {
    QMenuBar* bar = fixture.form().menuBar();
    // Relies on Help being the menu bar's last menu.
    QAction* help = bar->actions().last();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(help).center());
    // Waits until the Help menu has actually popped up before clicking inside it.
    QTRY_COMPARE(QApplication::activePopupWidget(), help->menu());
    // Relies on Language being Help's second item.
    QAction* language = help->menu()->actions().at(1);
    QTest::mouseClick(help->menu(), Qt::LeftButton, {},
                      help->menu()->actionGeometry(language).center());
    QTRY_COMPARE(QApplication::activePopupWidget(), language->menu());
    QAction* choice = item(fixture, name);
    QTest::mouseClick(language->menu(), Qt::LeftButton, {},
                      language->menu()->actionGeometry(choice).center());
    // All popups closed means the last click chose an item and the menus went away.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Lets the language change reach every window before the caller's checks.
    QCoreApplication::processEvents();
}

// The languages' items checked, in the menu's order.
QList<bool> checkedLanguages(const FormFixture& fixture) {
    QList<bool> checked;
    // The order comes from the action group that LanguageDesigned1 belongs to; the tests expect
    // three entries: designed, Slovak, English.
    for (const QAction* choice : item(fixture, "LanguageDesigned1")->actionGroup()->actions())
        checked << choice->isChecked();
    return checked;
}

// Every text a window and its menus show or tell, with its labels' sizes; its dialogs are windows
// of their own.
QStringList textsOf(const QWidget& window) {
    // The window title comes first, so a changed title shows up as a difference too.
    QStringList texts{window.windowTitle()};
    for (const QWidget* part : window.findChildren<QWidget*>()) {
        // Widgets inside another window, such as an open dialog, are skipped, but menus are kept,
        // because their popups are windows of their own.
        if (part->window() != &window && !qobject_cast<const QMenu*>(part))
            continue;
        // The object name pairs each tooltip with its widget, so a text that moved between widgets
        // still shows as a change.
        texts << part->objectName() + QLatin1Char('|') + part->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(part))
            texts << label->text() +
                         QStringLiteral("|%1x%2").arg(label->width()).arg(label->height());
        if (const auto* button = qobject_cast<const QAbstractButton*>(part))
            texts << button->text();
        if (const auto* group = qobject_cast<const QGroupBox*>(part))
            texts << group->title();
        if (const auto* menu = qobject_cast<const QMenu*>(part))
            texts << menu->title();
        if (const auto* field = qobject_cast<const QLineEdit*>(part))
            texts << field->text();
        if (const auto* tabs = qobject_cast<const QTabWidget*>(part))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        // Each row's display text in column 0 is read through the list's model.
        if (const auto* list = qobject_cast<const QListView*>(part))
            for (int row = 0; row < list->model()->rowCount(); ++row)
                texts << list->model()->index(row, 0).data().toString();
    }
    for (const QAction* action : window.findChildren<QAction*>()) {
        const auto* owner = qobject_cast<const QWidget*>(action->parent());
        // Only actions whose parent is a widget of this window or a menu count; actions with any
        // other kind of parent are skipped.
        if (owner && (owner->window() == &window || qobject_cast<const QMenu*>(owner)))
            texts << action->text() + QLatin1Char('|') + action->toolTip();
    }
    return texts;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

    TemporaryFolder folder;

private slots:
    // Runs after every test function and every data row, so a language chosen in one never carries
    // into the next.
    void cleanup() {
        applyLanguage(Language::Designed);
        QCoreApplication::processEvents();
    }

    // Each choice speaks at once, from another language before it, in the main window's panels,
    // labels and menus, the open Steps window and the window's next message.
    void aChoiceSpeaksInEveryWindowAtOnce_data() {
        QTest::addColumn<Language>("before");
        QTest::addColumn<QByteArray>("choice");
        QTest::addColumn<QStringList>("panels");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QString>("stepsTitle");
        QTest::addColumn<QString>("typedTab");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QList<bool>>("checked");
        const QStringList englishMenus{"&File", "&Edit", "&View", "&Task", "&Help"};
        // Each row starts from a language other than its choice, so the change is visible: English
        // before the designed choice, Designed before Slovak, Slovak before English.
        QTest::newRow("as designed: Slovak panels, English menus")
            << Language::English << QByteArray("LanguageDesigned1")
            << QStringList{"Posúvanie", "Škálovanie", "Otočenie", "Otočenie okolo priamky"}
            << "Sterd Y :" << englishMenus << "Steps and Matrices"
            << "Typed Matrix"
            << "%1 is not available." << QList<bool>{true, false, false};
        QTest::newRow("Slovak throughout")
            << Language::Designed << QByteArray("LanguageSlovak1")
            << QStringList{"Posúvanie", "Škálovanie", "Otočenie", "Otočenie okolo priamky"}
            << "Sterd Y :" << QStringList{"&Súbor", "&Upraviť", "&Zobraziť", "Ú&loha", "&Pomocník"}
            << "Kroky a matice"
            << "Zadaná matica"
            << "%1 nie je k dispozícii." << QList<bool>{false, true, false};
        QTest::newRow("English throughout")
            << Language::Slovak << QByteArray("LanguageEnglish1")
            << QStringList{"Translation", "Scaling", "Rotation", "Rotation about a line"}
            << "Centre Y:" << englishMenus << "Steps and Matrices"
            << "Typed Matrix"
            << "%1 is not available." << QList<bool>{false, false, true};
    }

    void aChoiceSpeaksInEveryWindowAtOnce() {
        QFETCH(Language, before);
        QFETCH(QByteArray, choice);
        QFETCH(QStringList, panels);
        QFETCH(QString, label);
        QFETCH(QStringList, menus);
        QFETCH(QString, stepsTitle);
        QFETCH(QString, typedTab);
        QFETCH(QString, missing);
        QFETCH(QList<bool>, checked);
        // Set before the fixture exists, so the form is built in the earlier language.
        applyLanguage(before);
        FormFixture fixture;
        // The Steps window is opened first, so it must follow the change while it is open.
        item(fixture, "StepsAndMatrices1")->trigger();
        QVERIFY(stepsWindow() && stepsWindow()->isVisible());
        // The Steps window took activation, and the menu clicks need the main window active again.
        fixture.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.form()));

        chooseLanguage(fixture, choice.constData());
        QStringList shownPanels;
        for (const char* name : {"g1", "g2", "g3", "g4"})
            shownPanels << fixture.control<QGroupBox>(name)->title();
        QCOMPARE(shownPanels, panels);
        QCOMPARE(fixture.control<QLabel>("Label8")->text(), label);
        // A label as wide as its caption wants, never cut off.
        QVERIFY(fixture.control<QLabel>("Label8")->width() >=
                fixture.control<QLabel>("Label8")->sizeHint().width());
        QStringList titles;
        // The title of each menu-bar entry's menu, in menu-bar order.
        for (const QAction* menu : fixture.form().menuBar()->actions())
            titles << menu->menu()->title();
        QCOMPARE(titles, menus);
        QCOMPARE(checkedLanguages(fixture), checked);
        QCOMPARE(stepsWindow()->windowTitle(), stepsTitle);
        // Tab 3 is the typed matrix tab.
        QCOMPARE(part<QTabWidget>("stepTabs")->tabText(3), typedTab);

        const QString path = pathIn(folder, QStringLiteral("missing.ktask"));
        // Opening a file that does not exist in the temporary folder triggers the message;
        // missing.arg(path) fills %1 with the path.
        fixture.form().openFile(QFile::encodeName(path).toStdString());
        QCOMPARE(fixture.messages, QStringList{missing.arg(path)});
    }

    // The Steps window open while the language changes: its tabs and buttons, the step list's
    // mark, and the texts it set for the selection and for the typed matrix say it at once.
    void theOpenStepsWindowFollowsAtOnce() {
        FormFixture fixture("cube.asc");
        fixture.click("s1");
        fixture.typeInto("edx", QStringLiteral("10"));
        fixture.click("Apply");
        // The move is undone, so the step list has a step below the current state.
        item(fixture, "Undo1")->trigger();
        item(fixture, "StepsAndMatrices1")->trigger();
        auto* typed = part<QLineEdit>("typed00");
        // x is not a number, so applying the typed matrix sets the message about row 1, column 1.
        ShownForm::typeInto(typed, QStringLiteral("x"));
        QTest::mouseClick(part<QPushButton>("applyMatrix"), Qt::LeftButton);
        const auto shown = [] {
            return QStringList{stepsWindow()->windowTitle(),
                               part<QTabWidget>("stepTabs")->tabText(0),
                               part<QListView>("stepList")->model()->index(1, 0).data().toString(),
                               part<QLabel>("stepProduct")->text(),
                               part<QPushButton>("compareOrder")->text(),
                               part<QPushButton>("applyMatrix")->text(),
                               part<QLabel>("typedMessage")->text()};
        };
        // Kept so the round trip back to the designed choice can be compared against it.
        const QStringList designed = shown();
        QCOMPARE(designed,
                 (QStringList{"Steps and Matrices", "Step", "— current state; undone steps below —",
                              "A new model: no matrix.", "Compare Order", "Apply Matrix",
                              "Row 1, column 1 is not a number."}));
        fixture.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.form()));
        chooseLanguage(fixture, "LanguageSlovak1");
        QCOMPARE(shown(),
                 (QStringList{"Kroky a matice", "Krok", "— súčasný stav; vrátené kroky nižšie —",
                              "Nový model: žiadna matica.", "Porovnať poradie", "Použiť maticu",
                              "Riadok 1, stĺpec 1 nie je číslo."}));
        // The undone step's name: the core's words follow too.
        const auto undoneStep = [] {
            // Row 1 is the marker for the current state, so row 2 is the undone translation.
            return part<QListView>("stepList")->model()->index(2, 0).data().toString();
        };
        // endsWith, since the row's text may begin with more than the step's name.
        QVERIFY2(undoneStep().endsWith(QStringLiteral("Posúvanie (10, 0, 0)")),
                 qPrintable(undoneStep()));
        chooseLanguage(fixture, "LanguageEnglish1");
        QVERIFY2(undoneStep().endsWith(QStringLiteral("Translation (10, 0, 0)")),
                 qPrintable(undoneStep()));
        chooseLanguage(fixture, "LanguageDesigned1");
        QCOMPARE(shown(), designed);
        QVERIFY2(undoneStep().endsWith(QStringLiteral("Posúvanie (10, 0, 0)")),
                 qPrintable(undoneStep()));
    }

    // The task's window: its buttons, its limits with the kinds' names, its result and the
    // count of hints in the plural the language wants.
    void theTaskWindowFollowsAtOnce_data() {
        QTest::addColumn<QByteArray>("choice");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("limits");
        QTest::addColumn<QString>("notTried");
        QTest::addColumn<QString>("hints");
        QTest::newRow("as designed")
            << QByteArray("LanguageDesigned1") << "Check"
            << "Steps allowed: Posúvanie, Otočenie okolo priamky; at most 4;"
            << "Not tried yet."
            << " 2 hints used.";
        QTest::newRow("Slovak: two of three plural forms")
            << QByteArray("LanguageSlovak1") << "Skontrolovať"
            << "Povolené kroky: Posúvanie, Otočenie okolo priamky; najviac 4;"
            << "Zatiaľ neskúšané."
            << " Použité 2 nápovedy.";
        QTest::newRow("English") << QByteArray("LanguageEnglish1") << "Check"
                                 << "Steps allowed: Translation, Rotation about a line; at most 4;"
                                 << "Not tried yet."
                                 << " 2 hints used.";
    }

    void theTaskWindowFollowsAtOnce() {
        QFETCH(QByteArray, choice);
        QFETCH(QString, check);
        QFETCH(QString, limits);
        QFETCH(QString, notTried);
        QFETCH(QString, hints);
        FormFixture fixture;
        // The task file is written into the temporary folder and opened like any file.
        fixture.form().openFile(
            QFile::encodeName(writeFile(folder, QStringLiteral("tip.ktask"), poseTask()))
                .toStdString());
        QVERIFY(taskPanel() && taskPanel()->isVisible());
        fixture.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.form()));
        // The starting language differs from the choice: English before the designed choice, the
        // designed language before the others.
        applyLanguage(choice == "LanguageDesigned1" ? Language::English : Language::Designed);
        chooseLanguage(fixture, choice.constData());
        QCOMPARE(taskPart<QPushButton>("checkButton")->text(), check);
        QVERIFY2(taskPart<QLabel>("taskLimits")->text().startsWith(limits),
                 qPrintable(taskPart<QLabel>("taskLimits")->text()));
        QCOMPARE(taskPart<QLabel>("taskResult")->text(), notTried);
        // Two hints, then Check, so the result ends with the hint count in the language's plural.
        QTest::mouseClick(taskPart<QPushButton>("hintButton"), Qt::LeftButton);
        QTest::mouseClick(taskPart<QPushButton>("hintButton"), Qt::LeftButton);
        QTest::mouseClick(taskPart<QPushButton>("checkButton"), Qt::LeftButton);
        QVERIFY2(taskPart<QLabel>("taskResult")->text().endsWith(hints),
                 qPrintable(taskPart<QLabel>("taskResult")->text()));
        item(fixture, "CloseTask1")->trigger();
    }

    // Qt's own buttons, as every dialog and message box of the program has them, speak the
    // language too: Qt 6 asks for them in a context the system's catalogs of Qt do not have.
    void qtsOwnButtonsFollow_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("as designed") << Language::Designed << QStringList{"OK", "Cancel", "&Yes"};
        QTest::newRow("Slovak") << Language::Slovak << QStringList{"OK", "Zrušiť", "Án&o"};
        QTest::newRow("English") << Language::English << QStringList{"OK", "Cancel", "&Yes"};
    }
    void qtsOwnButtonsFollow() {
        QFETCH(Language, language);
        QFETCH(QStringList, texts);
        applyLanguage(language);
        // A standalone box with three standard buttons, whose texts come from Qt's own
        // translations.
        const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                       QDialogButtonBox::Yes);
        QCOMPARE((QStringList{buttons.button(QDialogButtonBox::Ok)->text(),
                              buttons.button(QDialogButtonBox::Cancel)->text(),
                              buttons.button(QDialogButtonBox::Yes)->text()}),
                 texts);
    }

    // The choice made in the menu is the one the settings keep, in the settings' own folder.
    void theChoiceIsRemembered() {
        FormFixture fixture;
        // XDG_CONFIG_HOME points at the temporary folder that main sets up, so this is the test's
        // own settings file.
        const QString file =
            qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Kvadrilon/Kvadrilon.conf");
        chooseLanguage(fixture, "LanguageEnglish1");
        QCOMPARE(savedLanguage(), Language::English);
        // Checks the file itself, not only what savedLanguage reads back.
        QVERIFY(readBytes(file).contains("language=en"));
        chooseLanguage(fixture, "LanguageSlovak1");
        QCOMPARE(savedLanguage(), Language::Slovak);
        chooseLanguage(fixture, "LanguageDesigned1");
        QCOMPARE(savedLanguage(), Language::Designed);
        QVERIFY(readBytes(file).contains("language=designed"));
    }

    // Back to the designed choice, the windows show exactly what they showed before any other,
    // pixel for pixel in the main window.
    void theDesignedChoiceGivesTheWindowsBack() {
        FormFixture fixture("cube.asc");
        item(fixture, "StepsAndMatrices1")->trigger();
        fixture.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.form()));
        // Snapshots taken before any language is chosen.
        const QStringList mainTexts = textsOf(fixture.form());
        const QStringList stepsTexts = textsOf(*stepsWindow());
        const QImage picture = fixture.form().grab().toImage();
        chooseLanguage(fixture, "LanguageEnglish1");
        // English must change something, otherwise the comparison after the round trip would prove
        // nothing.
        QVERIFY(textsOf(fixture.form()) != mainTexts);
        chooseLanguage(fixture, "LanguageDesigned1");
        QCOMPARE(textsOf(fixture.form()), mainTexts);
        QCOMPARE(textsOf(*stepsWindow()), stepsTexts);
        // Compared pixel for pixel.
        QCOMPARE(fixture.form().grab().toImage(), picture);
    }
};

// The settings are a temporary folder's, so that no user's choice reaches the test nor the
// test's a user.
int main(int argc, char* argv[]) {
    // Declared before the application, so the folder lasts for the whole run.
    const TemporaryFolder settings;
    // Set before the application is built, so the first read of the settings already finds this
    // folder.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(settings.path.string()));
    TApplication application(argc, argv);
    Application->Initialize();
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LanguageTest.moc"
