// The form guide's tooltips on a runner grid: the last two columns of each
// lane's row ("Form", "W/S") read the cow's form in words.
#pragma once

#include <QString>

#include "game/state.h"

class QTableWidget;

namespace pastura {

// The cow's form in words, in the language in use.
QString FormTip(const TCowRecord& cow);
void ShowFormTips(QTableWidget* grid);

}  // namespace pastura
