// A step set as the worksheet and the answer key show it: its name as a heading, its product in
// symbols and with its values, then its factors as matrices multiplied out to its matrix.
#pragma once

#include "export/Typeset.h"
#include "model/Steps.h"

#include <QString>

// prefix: what stands before the step's name, e.g. "3. ".
void typesetStep(Typesetter& page, const QString& prefix, const kv::Step& step);
// M = factor · factor ... = the product, as matrices on lines that wrap.
void typesetProduct(Typesetter& page, const std::vector<kv::Factor>& factors,
                    const Eigen::Matrix4d& product);
