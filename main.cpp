// SPDX-License-Identifier: LicenseRef-Zahlomat
// Zahlomat: an arithmetic trainer for children, in the child's language. It
// reads its photos, titles and logos from the current folder, or from the one
// given on the command line or chosen in a dialog.
#include "app/CommandLine.h"
#include "app/TZahlomatF.h"
#include "ui/Application.h"
#include "runtime/ProcessStart.h"
#include "ui/FontWarmUp.h"
#include "ui/ScreenPlacement.h"

int main(int argc, char** argv)
{
    runtime::prepareProcess();
    const app::CommandLine commandLine = app::readCommandLine(argc, argv);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    const ui::FontWarmUp fonts;
    ui::Application application(argc, argv);
    commandLine.language.install();
    QGuiApplication::setDesktopFileName(QStringLiteral("zahlomat"));  // the app id a Wayland compositor sees
    if (const auto exitCode = app::enterFolder(commandLine))
        return *exitCode;
    ui::ScreenPlacement placement(app::windowLayoutSize, app::windowLayoutPosition);
    app::TZahlomatF ZahlomatF;
    placement.show(ZahlomatF);
    return application.exec();
}
