// SPDX-License-Identifier: LicenseRef-Zahlomat
// A file of the widget layer that reaches for the window: the widget layer's
// library does not reach app/, so it must not link.
#include "ui/Application.h"
#ifdef CROSS_THE_LAYER
#include "app/TZahlomatF.h"
#endif

int main()
{
#ifdef CROSS_THE_LAYER
    TZahlomatF window;
    window.FormCreate(&window);
#endif
    return ui::applicationTitle(QStringLiteral("/usr/bin/zahlomat")) == QStringLiteral("Zahlomat") ? 0 : 1;
}
