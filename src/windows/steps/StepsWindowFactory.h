// StepsWindowFactory: the Steps window put together with its tools, as View > Steps and Matrices
// first shows it.
#pragma once

#include <memory>

namespace kv {
class Lesson;
}
class FileDialogs;
class PictureShow;
class StepsWindow;

// The Steps window on lesson, with the tools for its selected step below its pages: they show
// scenes on the picture through picture and ask for their files through dialogs.
std::unique_ptr<StepsWindow> makeStepsWindow(kv::Lesson& lesson, PictureShow& picture,
                                             FileDialogs& dialogs);
