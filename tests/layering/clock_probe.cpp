// SPDX-License-Identifier: LicenseRef-Zahlomat
// A file of the rules in clock/ that reaches for a widget: the rules' library
// does not reach the widget layer, so it must not build.
#include "clock/Schedule.h"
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
    return uhr::advance(100000, 1) == 1 ? 0 : 1;
}
