// TApplication: start-up settings, the main form's lifetime and the message displays.
#include "platform/qt/TApplication.h"

#include "platform/Conversions.h"
#include "platform/Messages.h"

#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : application(argc, argv) {
    Application = this;
}

TApplication::~TApplication() {
    Application = nullptr;
}

void TApplication::Initialize() {
    setDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    setMessageHandler([this](const std::string& message) {
        showMessageBox(Title(), QString::fromStdString(message), false);
    });
}

int TApplication::Run() {
    if (!forms.empty())
        forms.front()->show();
    return QApplication::exec();
}

void TApplication::ShowException(const Exception& error) {
    showMessageBox(Title(), QString::fromUtf8(error.what()), true);
}

QString TApplication::Title() const {
    return titleFromExecutable(QCoreApplication::applicationFilePath());
}

QString titleFromExecutable(const QString& executablePath) {
    const QString name = QFileInfo(executablePath).fileName().section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

void showMessageBox(const QString& title, const QString& text, bool isError) {
    QMessageBox box(isError ? QMessageBox::Critical : QMessageBox::NoIcon, title, text,
                    QMessageBox::Ok);
    // A path is shown as it stands, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}
