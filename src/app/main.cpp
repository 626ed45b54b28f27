// The program entry: the application object, the main window and the message loop.
#include "Main.h"

#include "platform/Exceptions.h"
#include "platform/qt/TApplication.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
