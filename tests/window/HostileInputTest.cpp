// Hostile input through the real window: bad texts typed into every edit field, and model files
// that vanish, turn into folders, are huge, blank or random.
#include "support/ModelFileReference.h"
#include "window/FormFixture.h"
#include "window/Superimposed.h"
#include "window/WindowTestMain.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QLineEdit>
#include <QTest>
#include <bit>
#include <optional>
#include <random>

using namespace kv;

namespace {

const QString notAvailable = QStringLiteral(" is not aviable !");
const QString notValid = QStringLiteral(" is not valid 3D data file!");

// A command as a user gives it: the tool button that shows its panel, the apply button, the
// panel's fields in order, and texts for them that make the command change the model.
struct Command {
    const char* tool;
    const char* apply;
    QStringList fields;
    QStringList working;
};

const QList<Command> commands{
    {"s1", "Apply", {"edx", "edy", "edz"}, {"10", "20", "30"}},
    {"s2",
     "Button1",
     {"kox", "koy", "koz", "Edit1", "Edit2", "Edit3"},
     {"2", "2", "2", "-150", "250", "350"}},
    {"s3",
     "Button2",
     {"alfa", "beta", "gamma", "sx", "sy", "sz"},
     {"30", "40", "50", "-100", "300", "400"}},
    // A is the first point, as the tool button fills it; B lies off it along z.
    {"s4",
     "Button3",
     {"xx", "xy", "xz", "yx", "yy", "yz", "os"},
     {"-150", "250", "320", "-150", "250", "420", "90"}},
};

// Fields of one command that share a length limit (0: none) and a reading, with the bad texts
// that the limit or the reading turns into a valid value, each with the plain text it must act
// exactly like. Every other bad text must fail.
struct FieldGroup {
    int command;
    QStringList fields;
    int limit;
    QHash<QString, QString> actsAs;
};

const QString tenThousandCharacters = QStringLiteral("1") + QString(9999, QLatin1Char('0'));

// Row name and text; typed unless it is the long one.
const QList<std::pair<const char*, QString>> badTexts{
    {"empty", QString()},
    {"blanks", QStringLiteral("   ")},
    {"letters", QStringLiteral("abc")},
    {"two separators", QStringLiteral("1..5")},
    {"1e39", QStringLiteral("1e39")},
    {"-1e39", QStringLiteral("-1e39")},
    {"1e-50", QStringLiteral("1e-50")},
    {"nan", QStringLiteral("nan")},
    {"inf", QStringLiteral("inf")},
    {"$FFFFFFFFF", QStringLiteral("$FFFFFFFFF")},
    {"99999999999", QStringLiteral("99999999999")},
    {"10000 characters", tenThousandCharacters},
    {"Slovak letters", QStringLiteral("Škála")},
    {"unicode minus", QStringLiteral("\u221212")},
};

// Cut at the limit a translation field turns "$FF" into 255, "999" and "100" into offsets; a
// factor or an angle field keeps "-1e3", "1e-5", "9999" and "1000". Without a limit, 1e-50 is
// the only bad text that parses (to 0); 99999999999 parses but its whole part exceeds 32 bits.
const QList<FieldGroup> fieldGroups{
    {0,
     {"edx", "edy", "edz"},
     3,
     {{"$FFFFFFFFF", "255"}, {"99999999999", "999"}, {"10000 characters", "100"}}},
    {1,
     {"kox", "koy", "koz"},
     4,
     {{"-1e39", "-1000"},
      {"1e-50", "0.00001"},
      {"99999999999", "9999"},
      {"10000 characters", "1000"}}},
    {1, {"Edit1", "Edit2", "Edit3"}, 0, {{"1e-50", "0"}}},
    {2,
     {"alfa", "beta", "gamma"},
     4,
     {{"-1e39", "-1000"}, {"1e-50", "0"}, {"99999999999", "9999"}, {"10000 characters", "1000"}}},
    {2, {"sx", "sy", "sz"}, 0, {{"1e-50", "0"}}},
    {3, {"xx", "xy", "xz", "yx", "yy", "yz", "os"}, 0, {{"1e-50", "0"}}},
};

// Shows the command's panel and types the texts that make it work.
void prepare(FormFixture& fixture, const Command& command) {
    fixture.click(command.tool);
    for (int i = 0; i < command.fields.size(); ++i)
        fixture.typeInto(command.fields[i].toLatin1().constData(), command.working[i]);
}

// Types the text, except the long one, which is set as a paste would: ten thousand key presses
// take far too long. Either way the field keeps no more than its limit.
void enter(FormFixture& fixture, const QString& field, const QString& text) {
    if (text.size() > 100) {
        fixture.control<QLineEdit>(field.toLatin1().constData())->setText(text);
        return;
    }
    fixture.typeInto(field.toLatin1().constData(), text);
}

std::optional<Points> fittedModelOf(const QByteArray& bytes) {
    return ::fittedModelOf(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Random file contents: any bytes, or mostly digits and whitespace so that some are complete
// models.
QByteArray randomBytes(std::mt19937& random, bool anyBytes) {
    const QByteArray likely = QByteArrayLiteral("0123456789 \n\r\t");
    std::uniform_int_distribution<int> length(0, 200);
    std::uniform_int_distribution<int> kind(0, 199);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<int> likelyByte(0, int(likely.size()) - 1);
    QByteArray bytes;
    for (int n = length(random); n > 0; --n) {
        const int k = kind(random);
        bytes += anyBytes || k == 0 ? char(anyByte(random)) : likely[likelyByte(random)];
    }
    return bytes;
}

QFileDialog* openDialog(FormFixture& fixture) {
    return fixture.form().findChild<QFileDialog*>(QStringLiteral("OpenDialog1"));
}

} // namespace

class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void badFieldText_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("plain");
        for (const FieldGroup& group : fieldGroups)
            for (const QString& field : group.fields)
                for (const auto& [name, text] : badTexts)
                    QTest::addRow("%s: %s", qPrintable(field), name)
                        << group.command << field << text
                        << (group.limit ? text.left(group.limit) : text)
                        << group.actsAs.value(QString::fromLatin1(name));
    }
    // A bad text fails and leaves model and picture exactly as they were, or - where the field's
    // limit or the parse makes it valid - acts exactly as its plain equivalent does.
    void badFieldText() {
        QFETCH(int, command);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QFETCH(QString, plain);
        const Command& given = commands[command];
        Points hostilePoints;
        QImage hostilePicture;
        {
            Superimposed window;
            prepare(window.fixture, given);
            enter(window.fixture, field, text);
            QCOMPARE(window.fixture.control<QLineEdit>(field.toLatin1().constData())->text(), kept);
            window.fixture.click(given.apply);
            QCOMPARE(window.fixture.messages, QStringList());
            if (plain.isEmpty()) {
                QVERIFY2(sameBits(window.fixture.points(), window.loaded), "the model changed");
                QVERIFY2(window.fixture.picture() == window.picture, "the picture changed");
                return;
            }
            hostilePoints = window.fixture.points();
            hostilePicture = window.fixture.picture();
        }
        // The plain text is the value written out in full, which may need more room than the
        // field allows a user ("-1000" in a factor field).
        Superimposed reference;
        prepare(reference.fixture, given);
        reference.fixture.control<QLineEdit>(field.toLatin1().constData())->setMaxLength(32767);
        enter(reference.fixture, field, plain);
        reference.fixture.click(given.apply);
        QVERIFY2(reference.fixture.picture() != reference.picture, "the plain text did nothing");
        QVERIFY2(sameBits(hostilePoints, reference.fixture.points()),
                 "the model differs from the plain text's");
        QVERIFY2(hostilePicture == reference.fixture.picture(),
                 "the picture differs from the plain text's");
    }

    // A folder typed in the dialog's name field opens the folder in the dialog; the dialog is
    // then cancelled, and nothing reaches the model.
    void folderTypedInTheDialog() {
        TemporaryFolder folder;
        Superimposed window;
        window.fixture.openFile(pathIn(folder, QString()));
        QCOMPARE(window.fixture.messages, QStringList());
        QVERIFY(window.unchanged());
    }

    void fileReplaced_data() {
        QTest::addColumn<bool>("byFolder");
        QTest::newRow("removed after the dialog") << false;
        QTest::newRow("replaced by a folder after the dialog") << true;
    }
    // The file chosen in the dialog is gone, or is a folder, by the time the reader opens it.
    void fileReplaced() {
        QFETCH(bool, byFolder);
        TemporaryFolder folder;
        const QString path =
            writeFile(folder, QStringLiteral("vanishing.asc"), exampleBytes("prism.asc"));
        Superimposed window;
        QFileDialog* dialog = openDialog(window.fixture);
        QVERIFY(dialog);
        bool replaced = false;
        const auto connection = QObject::connect(dialog, &QFileDialog::fileSelected, [&] {
            replaced = QFile::remove(path) && (!byFolder || QDir().mkdir(path));
        });
        window.fixture.openFile(path);
        QObject::disconnect(connection);
        QVERIFY(replaced);
        QCOMPARE(window.fixture.messages, QStringList{path + notAvailable});
        QVERIFY(window.unchanged());
    }

    // A 1 GiB file whose first 72 bytes are the cube's digits: only those are read.
    void hugeSparseFile() {
        TemporaryFolder folder;
        QByteArray digits = exampleBytes("cube.asc");
        digits.removeIf([](char c) { return c < '0' || c > '9'; });
        QCOMPARE(digits.size(), 72);
        const QString path = writeFile(folder, QStringLiteral("huge.asc"), digits);
        QVERIFY(QFile::resize(path, qint64(1) << 30));
        FormFixture fixture("octahedron.asc");
        fixture.openFile(path);
        QCOMPARE(fixture.messages, QStringList());
        QVERIFY(sameBits(fixture.points(), *fittedModelOf(digits)));
    }

    void blankFile() {
        TemporaryFolder folder;
        const QString path =
            writeFile(folder, QStringLiteral("blank.asc"), QByteArray(" \t\r\n\v\f").repeated(100));
        Superimposed window;
        window.fixture.openFile(path);
        QCOMPARE(window.fixture.messages, QStringList{path + notValid});
        QVERIFY(window.unchanged());
    }

    // Random files one after another: each loads exactly its digits or is reported as not valid
    // and leaves the last good model in place.
    void randomFiles() {
        TemporaryFolder folder;
        std::mt19937 random(20240611);
        FormFixture fixture("cube.asc");
        int loads = 0, refusals = 0;
        for (int n = 0; n < 40; ++n) {
            const QByteArray bytes = randomBytes(random, n % 5 == 0);
            const QString path = writeFile(folder, QStringLiteral("random%1.asc").arg(n), bytes);
            const Points before = fixture.points();
            fixture.messages.clear();
            fixture.openFile(path);
            if (const std::optional<Points> expected = fittedModelOf(bytes)) {
                ++loads;
                QCOMPARE(fixture.messages, QStringList());
                QVERIFY2(sameBits(fixture.points(), *expected), qPrintable(path));
            } else {
                ++refusals;
                QCOMPARE(fixture.messages, QStringList{path + notValid});
                QVERIFY2(sameBits(fixture.points(), before), qPrintable(path));
            }
        }
        qInfo("%d random files loaded, %d refused", loads, refusals);
        QVERIFY2(loads > 0 && refusals > 0, "the random files did not exercise both outcomes");
    }
};

KVADRILON_WINDOW_TEST_MAIN(HostileInputTest)
#include "HostileInputTest.moc"
