// TApplication: start-up settings, the main form's lifetime and the message displays.
#include "platform/qt/TApplication.h"

#include "platform/Conversions.h"
#include "platform/Messages.h"
#include "platform/qt/MessageBox.h"

#include <QFileInfo>
#include <QFont>
#include <QLocale>

using namespace kv;

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : application(argc, argv) {
    Application = this;
}

TApplication::~TApplication() {
    Application = nullptr;
}

void TApplication::Initialize() {
    QApplication::setFont(defaultFont());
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

// "MS Sans Serif" at 8 point, 11 pixels at the 96 dots per inch the layouts are made for; where
// it is missing, the closest widely installed face, then the system's sans-serif.
QFont TApplication::defaultFont() {
    const QString family = QStringLiteral("MS Sans Serif");
    QFont::insertSubstitution(family, QStringLiteral("Liberation Sans"));
    QFont font(family);
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QString TApplication::Title() const {
    return titleFromExecutable(QCoreApplication::applicationFilePath());
}

QString titleFromExecutable(const QString& executablePath) {
    const QString name = QFileInfo(executablePath).fileName().section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

void showMessageBox(const QString& title, const QString& text, bool isError) {
    MessageBox box(title, text, isError);
    box.exec();
}
