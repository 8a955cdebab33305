// SPDX-License-Identifier: LicenseRef-Zahlomat
// A file of a rule folder that reaches for a widget: the rules' library
// does not reach the widget layer, so it must not build. PROBE_HEADER names
// a header of the folder, PROBE_USE a use of it.
#include PROBE_HEADER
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
    return (PROBE_USE) ? 0 : 1;
}
