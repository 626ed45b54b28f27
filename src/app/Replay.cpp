// The replay: the outputs checked, the model loaded and replayed as the window does it, every
// step of the file kept, and the outputs made offscreen and saved whole.
#include "app/Replay.h"

#include "app/Batch.h"
#include "export/PictureFile.h"
#include "export/SaveFile.h"
#include "export/ViewPicture.h"
#include "export/Worksheet.h"
#include "model/StepsFile.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Lines.h"
#include "session/Lesson.h"

#include <QDate>
#include <QLocale>
#include <cstdio>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace kv;

namespace {

std::vector<QByteArray> outputsOf(const ReplayRequest& request) {
    std::vector<QByteArray> outputs;
    for (const std::optional<QByteArray>& output : {request.picture, request.worksheet})
        if (output)
            outputs.push_back(*output);
    return outputs;
}

std::vector<QByteArray> inputsOf(const ReplayRequest& request) {
    std::vector<QByteArray> inputs{request.model};
    if (request.steps)
        inputs.push_back(*request.steps);
    return inputs;
}

// The model loaded as File > Open loads it; the reader's message is the failure.
void load(Lesson& lesson, const QByteArray& path) {
    lesson.openModel(path.toStdString(), [](const std::string& message) {
        throw fileError(QByteArray::fromStdString(message));
    });
}

// Every step of the file is a step of the worksheet, numbered as the file has it, even one that
// leaves every point where it was.
void replay(Lesson& lesson, const QByteArray& path) {
    try {
        lesson.replay(readStepsFile(path.toStdString()));
    } catch (const EStepsFileError& error) {
        throw fileError(path + ": " + error.what());
    } catch (const EStreamError&) {
        throw notAvailable(path);
    }
}

bool exists(const QByteArray& path) {
    struct stat file {};
    return ::stat(path.constData(), &file) == 0;
}

// The picture at the window's picture size: the designed one as the window draws it, or a fixed
// view as the Views window fits it, over the start pose.
void savePicture(const FilePath& path, const Lesson& lesson, Scene scene, ViewKind kind) {
    if (kind == ViewKind::Designed) {
        if (isSvgPath(path))
            saveSvg(path, sceneLines(scene));
        else
            savePng(path, pictureImage(scene));
        return;
    }
    scene.outline = startPose(lesson.history());
    const QSize size(pictureWidth, pictureHeight);
    const ViewArea area{pictureWidth, pictureHeight, 24};
    const ViewProjection view =
        fixedViews(pointsShown(scene), area)[static_cast<std::size_t>(kind) - 1];
    ViewMarks marks;
    marks.scaleMark = true;
    if (isSvgPath(path))
        saveViewSvg(path, scene, view, size, marks);
    else
        savePng(path, viewImage(scene, view, size, marks));
}

// Each output saved in turn; when one fails, those this run made are taken away again.
void writeOutputs(const Lesson& lesson, const ReplayRequest& request) {
    Scene scene = lesson.currentScene();
    std::vector<QByteArray> made;
    try {
        if (request.picture) {
            const FilePath picture = FilePath::fromBytes(*request.picture);
            const bool existed = exists(*request.picture);
            savePicture(picture, lesson, scene, request.view);
            if (!existed)
                made.push_back(*request.picture);
        }
        if (request.worksheet)
            saveWorksheet(FilePath::fromBytes(*request.worksheet), lesson.history().entries(),
                          lesson.history().doneCount(), sceneLines(scene), QDate::currentDate());
    } catch (const Exception& error) {
        for (const QByteArray& file : made)
            std::remove(file.constData());
        throw fileError(error.what());
    }
}

} // namespace

int runReplay(const char* program, const ReplayRequest& request, Language language) {
    qInstallMessageHandler(dropQtMessages);
    const OffscreenApplication application(program, language);
    // Numbers in the worksheet as the window shows them: with the locale's decimal separator.
    setDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    try {
        refuseOutputs(outputsOf(request), inputsOf(request));
        NoTrace trace;
        Lesson lesson(trace, std::numeric_limits<std::size_t>::max());
        load(lesson, request.model);
        if (request.steps)
            replay(lesson, *request.steps);
        writeOutputs(lesson, request);
    } catch (const Failure& failure) {
        return failed(failure);
    }
    return 0;
}
