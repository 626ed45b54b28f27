// A long session through the real buttons: thousands of mixed commands with random valid fields,
// after which the window still responds, the model is finite and the heap has grown only by the
// scaling trace.
#include "platform/qt/TMemo.h"
#include "window/FormFixture.h"
#include "window/WindowTestMain.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <random>

using namespace kv;

#if defined(__SANITIZE_ADDRESS__)
#define KVADRILON_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KVADRILON_HEAP_FROM_SANITIZER 1
#endif
#endif

#ifdef KVADRILON_HEAP_FROM_SANITIZER
// The sanitizer's allocator leaves the C library's heap untouched; it keeps its own count.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// Bytes handed out by the allocator and not yet freed.
std::size_t heapInUse() {
#ifdef KVADRILON_HEAP_FROM_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    // Large blocks, such as a long text's buffer, are mapped on their own and counted apart.
    return info.uordblks + info.hblkhd;
#endif
}

bool finite(const Points& points) {
    return std::all_of(points.begin(), points.end(), [](Point3D p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    });
}

// Plays random commands on the window, each as a user gives it: the tool button, the fields,
// the apply button.
class Session {
public:
    Session(FormFixture& fixture, unsigned seed) : fixture(fixture), random(seed) {}

    void play() {
        static const char* const models[]{"cube.asc", "octahedron.asc", "prism.asc", "pyramid.asc"};
        const int command = pick(0, 399);
        if (command == 0)
            return fixture.fileMenu(Qt::Key_C);
        if (command == 1)
            return fixture.openFile(examplePath(models[pick(0, 3)]));
        // Scaling appends 72 trace lines to a text box, which takes far longer than the other
        // commands; it comes up one time in sixteen.
        switch (command % 16) {
        case 0:
            return apply("s2", "g2", "Button1",
                         {{"kox", factor()},
                          {"koy", factor()},
                          {"koz", factor()},
                          {"Edit1", centre()},
                          {"Edit2", centre()},
                          {"Edit3", centre()}});
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            return apply(
                "s1", "g1", "Apply",
                {{"edx", whole(-99, 999)}, {"edy", whole(-99, 999)}, {"edz", whole(-99, 999)}});
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            return apply("s3", "g3", "Button2",
                         {{"alfa", whole(-360, 360)},
                          {"beta", whole(-360, 360)},
                          {"gamma", whole(-360, 360)},
                          {"sx", centre()},
                          {"sy", centre()},
                          {"sz", centre()}});
        default:
            // A and B stay as the tool button fills them from the model's first point.
            return apply("s4", "g4", "Button3", {{"os", whole(-360, 360)}});
        }
    }

private:
    void apply(const char* tool, const char* panel, const char* button,
               const QList<std::pair<const char*, QString>>& fields) {
        if (!fixture.control<QWidget>(tool)->isEnabled())
            fixture.openFile(examplePath("cube.asc"));
        fixture.click(tool);
        QVERIFY2(fixture.control<QWidget>(panel)->isVisible(), tool);
        for (const auto& [name, text] : fields)
            fixture.control<QLineEdit>(name)->setText(text);
        fixture.click(button);
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    QString whole(int low, int high) { return QString::number(pick(low, high)); }

    // Factors whose product stays near 1 over many scalings, a mirror among them, and two large
    // ones that now and then carry the model beyond the single range, where the command fails.
    QString factor() {
        static const QStringList factors{"0.5", "2",    "0.9", "1.1",  "1",
                                         "-1",  "1.25", "0.8", "9999", "1e-4"};
        return factors[pick(0, int(factors.size()) - 1)];
    }

    QString centre() { return QString::number(pick(-3000, 3000) / 4.0); }

    FormFixture& fixture;
    std::mt19937 random;
};

TMemo& traceBox(const FormFixture& fixture) {
    return *fixture.control<TMemo>("Memo1");
}

// Adds lines as the scaling command does, 72 at a time, each group followed by the events that
// follow a command.
void addAsScalings(TMemo& box, const QStringList& lines) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        box.Lines().Add(lines[i].toStdString());
        if (i % 72 == 71)
            QCoreApplication::processEvents();
    }
}

// The heap that trace lines alone take: a trace box that nothing else touches gets the lines
// before the measured ones, then the measured ones.
qint64 heapOfTrace(const QStringList& before, const QStringList& measured) {
    TMemo replica;
    replica.setEnabled(false);
    replica.setPlainText(before.first());
    addAsScalings(replica, before.mid(1));
    const std::size_t heapBefore = heapInUse();
    addAsScalings(replica, measured);
    return qint64(heapInUse()) - qint64(heapBefore);
}

} // namespace

class LongSessionTest : public QObject {
    Q_OBJECT

private slots:
    void tenThousandCommands() {
        FormFixture fixture("cube.asc");
        Session session(fixture, 7);
        // The first commands fill the caches that fonts, panels and dialogs keep for good.
        for (int n = 0; n < 1000; ++n) {
            session.play();
            QVERIFY2(!QTest::currentTestFailed(), qPrintable(QString::number(n)));
            QVERIFY2(finite(fixture.points()), qPrintable(QString::number(n)));
        }
        const QStringList linesBefore = traceBox(fixture).text().split(QLatin1Char('\n'));
        const std::size_t heapBefore = heapInUse();
        for (int n = 1000; n < 10000; ++n) {
            session.play();
            QVERIFY2(!QTest::currentTestFailed(), qPrintable(QString::number(n)));
            QVERIFY2(finite(fixture.points()), qPrintable(QString::number(n)));
        }
        // Measured before the trace box is read: reading may move its lines elsewhere.
        const qint64 growth = qint64(heapInUse()) - qint64(heapBefore);
        const QStringList measured =
            traceBox(fixture).text().split(QLatin1Char('\n')).mid(linesBefore.size());
        QVERIFY2(measured.size() > 10000, "the session scaled too little to measure");
        const qint64 traceBytes = measured.join(QLatin1Char('\n')).toUtf8().size();
        const qint64 traceCost = heapOfTrace(linesBefore, measured);
        qInfo("the heap grew by %lld bytes; %lld bytes of trace text take %lld on their own",
              growth, traceBytes, traceCost);
        // The trace box keeps its text at a modest cost per character...
        QVERIFY(traceCost < 64 * traceBytes);
        // ...and the session's heap grows by that and the caches' noise, nothing that piles up
        // command by command.
        QVERIFY(growth < 1.1 * double(traceCost) + (1 << 20));
        fixture.fileMenu(Qt::Key_C);
        QVERIFY(!fixture.control<QWidget>("s1")->isEnabled());
    }
};

KVADRILON_WINDOW_TEST_MAIN(LongSessionTest)
#include "LongSessionTest.moc"
