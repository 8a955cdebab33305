// SPDX-License-Identifier: LicenseRef-Zahlomat
// A file of the rules in exercise/ that reaches for a widget: the rules' library
// does not reach the widget layer, so it must not build.
#include "exercise/Task.h"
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
    return exercise::tempoFactor(3) == 3 ? 0 : 1;
}
