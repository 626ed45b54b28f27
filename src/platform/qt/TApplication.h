// TApplication: the application object - start-up settings, the main form, the message loop,
// and the standard displays of messages and exceptions.
#pragma once

#include "platform/Exceptions.h"

#include <QApplication>
#include <QFont>
#include <QString>
#include <memory>
#include <new>
#include <vector>

class TApplication;

// Stores the new form's address in reference before the form's constructor runs, because the
// constructor reaches the form through it; clears it again if the constructor fails.
template <typename Form> std::unique_ptr<Form> createForm(Form*& reference) {
    void* storage = ::operator new(sizeof(Form));
    reference = static_cast<Form*>(storage);
    try {
        new (storage) Form();
    } catch (...) {
        reference = nullptr;
        ::operator delete(storage);
        throw;
    }
    return std::unique_ptr<Form>(reference);
}

// The one application object, set while it lives.
extern TApplication* Application;

class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Sets the font every window, menu and dialog uses, takes the user's decimal separator and
    // routes ShowMessage to a message box. Runs before any window exists.
    void Initialize();

    // The face and size of every text the program shows.
    static QFont defaultFont();

    // Creates a form with createForm and keeps it until the application ends; the first form
    // created is the main form.
    template <typename Form> void CreateForm(Form*& reference) {
        forms.emplace_back(createForm(reference));
    }

    // Shows the main form and runs the message loop until it closes.
    int Run();

    void ShowException(const kv::Exception& error);

    // The executable's file name cut at its first full stop, every letter after the first in
    // lower case: the caption of every message.
    QString Title() const;

private:
    QApplication application;
    // Destroyed before the QApplication they need.
    std::vector<std::unique_ptr<QWidget>> forms;
};

// The title rule applied to one executable file name.
QString titleFromExecutable(const QString& executablePath);

// A modal message box centred on the screen with one OK button that Enter and Esc press; an
// error shows the error icon.
void showMessageBox(const QString& title, const QString& text, bool isError);
