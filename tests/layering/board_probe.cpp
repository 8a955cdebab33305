// SPDX-License-Identifier: LicenseRef-Zahlomat
// A file of the rules in board/ that reaches for a widget: the rules' library
// does not reach the widget layer, so it must not build.
#include "board/Tiles.h"
#ifdef CROSS_THE_LAYER
#include <QWidget>
#endif

int main()
{
#ifdef CROSS_THE_LAYER
    const QWidget* widget = nullptr;
    if (widget)
        return 2;
#endif
    return board::isMiddleTile(9) ? 0 : 1;
}
