// The batch work: the arguments read, the model loaded and replayed as the window does it, the
// outputs made offscreen and saved whole.
#include "app/Batch.h"

#include "export/PictureFile.h"
#include "export/Worksheet.h"
#include "model/ModelHistory.h"
#include "model/StepsFile.h"
#include "platform/Exceptions.h"
#include "platform/Lines.h"
#include "platform/Messages.h"

#include <QCommandLineParser>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

const char* const usage =
    "Usage: kvadrilon --replay STEPS [--picture OUT.png|OUT.svg] [--worksheet OUT.pdf] MODEL\n";

// A problem that ends the run, with its exit status and its one line.
struct Failure {
    int status;
    QString line;
};

struct Request {
    QString model;
    std::optional<QString> steps;
    std::optional<QString> picture;
    std::optional<QString> worksheet;
};

class NoTrace : public TStrings {
public:
    void Add(const std::string&) override {}
};

Failure usageError(const QString& what) {
    return {2, QStringLiteral("kvadrilon: %1\n").arg(what) + QLatin1String(usage)};
}

Failure fileError(const QString& what) {
    return {1, QStringLiteral("kvadrilon: %1\n").arg(what)};
}

std::optional<QString> valueOf(const QCommandLineParser& parser, const QCommandLineOption& o) {
    if (!parser.isSet(o))
        return std::nullopt;
    return parser.value(o);
}

Request readRequest() {
    QCommandLineParser parser;
    const QCommandLineOption replay(QStringLiteral("replay"), {}, QStringLiteral("STEPS"));
    const QCommandLineOption picture(QStringLiteral("picture"), {}, QStringLiteral("OUT"));
    const QCommandLineOption worksheet(QStringLiteral("worksheet"), {}, QStringLiteral("OUT"));
    parser.addOptions({replay, picture, worksheet});
    if (!parser.parse(QCoreApplication::arguments()))
        throw usageError(parser.errorText());
    const QStringList models = parser.positionalArguments();
    if (models.size() != 1)
        throw usageError(QStringLiteral("give one model file"));
    const Request request{models.front(), valueOf(parser, replay), valueOf(parser, picture),
                          valueOf(parser, worksheet)};
    if (!request.picture && !request.worksheet)
        throw usageError(QStringLiteral("give --picture or --worksheet"));
    if (request.picture && !isSvgPath(*request.picture) &&
        !request.picture->endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        throw usageError(
            QStringLiteral("%1: the picture is a .png or a .svg file").arg(*request.picture));
    return request;
}

// The model loaded as File > Open loads it; the reader's message is the failure.
void load(Zobraz& model, ModelHistory& history, const QString& path) {
    std::optional<std::string> message;
    const MessageHandler previous =
        setMessageHandler([&](const std::string& text) { message = text; });
    const ModelHistory::Points before = model.points;
    const std::string file = QFileInfo(path).absoluteFilePath().toStdString();
    model.load(file);
    setMessageHandler(previous);
    if (message)
        throw fileError(QString::fromStdString(*message));
    history.record({before}, {model.points}, openStep(file));
}

void replay(Zobraz& model, ModelHistory& history, const QString& path) {
    try {
        const std::vector<FileStep> steps = readStepsFile(path.toStdString());
        checkReplay(model, steps);
        NoTrace trace;
        for (const FileStep& step : steps) {
            const ModelHistory::Points before = model.points;
            const Step done = replayStep(model, step.step, trace);
            history.record({before}, {model.points, redLineOf(done)}, done);
        }
    } catch (const EStepsFileError& error) {
        throw fileError(QStringLiteral("%1: %2").arg(path, QString::fromUtf8(error.what())));
    } catch (const EStreamError&) {
        throw fileError(QStringLiteral("%1 is not available").arg(path));
    }
}

// Each output saved in turn; when one fails, those this run made are taken away again.
void writeOutputs(Zobraz& model, const ModelHistory& history, const Request& request) {
    const std::optional<WholeLine> redLine =
        redLineOf(history.entries()[history.doneCount() - 1].step);
    QStringList made;
    try {
        if (request.picture) {
            const bool existed = QFileInfo::exists(*request.picture);
            if (isSvgPath(*request.picture))
                saveSvg(*request.picture, pictureLines(model, redLine));
            else
                savePng(*request.picture, pictureImage(model, redLine));
            if (!existed)
                made << *request.picture;
        }
        if (request.worksheet)
            saveWorksheet(*request.worksheet, history.entries(), history.doneCount(),
                          pictureLines(model, redLine), QDate::currentDate());
    } catch (const Exception& error) {
        for (const QString& file : made)
            QFile::remove(file);
        throw fileError(QString::fromUtf8(error.what()));
    }
}

} // namespace

bool asksForBatch(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"--replay", "--picture", "--worksheet"})
            if (std::strncmp(argv[i], option, std::strlen(option)) == 0)
                return true;
    return false;
}

int runBatch(int argc, char* argv[]) {
    // Fonts and colours come from a Qt application; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    try {
        const Request request = readRequest();
        Zobraz model;
        ModelHistory history;
        load(model, history, request.model);
        if (request.steps)
            replay(model, history, *request.steps);
        writeOutputs(model, history, request);
    } catch (const Failure& failure) {
        std::fputs(failure.line.toLocal8Bit().constData(), stderr);
        return failure.status;
    }
    return 0;
}
