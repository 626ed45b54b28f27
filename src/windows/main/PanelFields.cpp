// PanelFields: the fields' texts through the platform's conversions.
#include "windows/main/PanelFields.h"

#include "platform/Conversions.h"
#include "platform/FloatRules.h"

#include <QLineEdit>
#include <QString>

using namespace kv;

int wholeNumberOf(const QLineEdit* field) {
    // StrToInt takes the whole text; a text it cannot read raises.
    return StrToInt(field->text().toStdString());
}

float singleOf(const QLineEdit* field) {
    // Read as a float, then rounded to a single.
    return roundToSingle(StrToFloat(field->text().toStdString()));
}

Point3D pointOf(const QLineEdit* x, const QLineEdit* y, const QLineEdit* z) {
    return {singleOf(x), singleOf(y), singleOf(z)};
}

void showNumber(QLineEdit* field, float value) {
    field->setText(QString::fromStdString(FloatToStr(value)));
    // setText leaves the cursor at the end, which scrolls a long number to its last digits;
    // position 0 shows its sign and first digits.
    field->setCursorPosition(0);
}
