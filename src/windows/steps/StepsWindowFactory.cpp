// StepsWindowFactory: the Steps window and its tools, the tools following the step list.
#include "windows/steps/StepsWindowFactory.h"

#include "windows/steps/StepTools.h"
#include "windows/steps/StepsWindow.h"

#include <QItemSelectionModel>
#include <QLayout>
#include <QListView>

// The window is made first so that the tools' lambda can hold its pointer; the tools then ask it
// for the selected entry on each call.
std::unique_ptr<StepsWindow> makeStepsWindow(kv::Lesson& lesson, PictureShow& picture,
                                             FileDialogs& dialogs) {
    auto window = std::make_unique<StepsWindow>(lesson);
    auto* tools = new StepTools(
        lesson, picture, dialogs, [shown = window.get()] { return shown->selectedEntry(); },
        window.get());
    // The tools go last in the window's layout, below everything its constructor placed there.
    window->layout()->addWidget(tools);
    // Each change of the current row in the list the window names "stepList" reaches the tools
    // through selectionChanged.
    QObject::connect(window->findChild<QListView*>(QStringLiteral("stepList"))->selectionModel(),
                     &QItemSelectionModel::currentRowChanged, tools, &StepTools::selectionChanged);
    return window;
}
