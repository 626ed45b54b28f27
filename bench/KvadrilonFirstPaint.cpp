// Kvadrilon's program entry exactly as the program has it, ending after the first paint of the
// main window, for measuring start-up from outside.
#include "Main.h"
#include "QuitAfterFirstPaint.h"
#include "platform/Exceptions.h"
#include "platform/qt/TApplication.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    QuitAfterFirstPaint quit;
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
