// PanelFields: the numbers the parameter panels' fields hold, read as the commands take them and
// written as the pre-fill shows them.
#pragma once

#include "geometry/Points.h"

class QLineEdit;

// The field's text as a whole number (StrToInt); a text that does not parse raises.
int wholeNumberOf(const QLineEdit* field);
// The field's text as a single (StrToFloat); a value beyond the single range is as bad as a text
// that does not parse.
float singleOf(const QLineEdit* field);
kv::Point3D pointOf(const QLineEdit* x, const QLineEdit* y, const QLineEdit* z);
// Writes a number into a field so that the field shows the number's beginning.
void showNumber(QLineEdit* field, float value);
