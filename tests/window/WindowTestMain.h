// The entry of a window test program: the application object as the program makes it, then
// the Qt Test object's functions.
#pragma once

#include "platform/qt/TApplication.h"

#include <QTest>

#define KVADRILON_WINDOW_TEST_MAIN(TestObject)                                                     \
    int main(int argc, char* argv[]) {                                                             \
        TApplication application(argc, argv);                                                      \
        Application->Initialize();                                                                 \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
