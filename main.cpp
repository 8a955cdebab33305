// Zahlomat: a German arithmetic trainer for children. Takes no arguments;
// it reads its photos, titles and logos from the current folder.
#include "app/TZahlomatF.h"
#include "ui/Application.h"
#include "ui/FontWarmUp.h"

int main(int argc, char** argv)
{
    const ui::FontWarmUp fonts;
    ui::Application application(argc, argv);
    TZahlomatF ZahlomatF;
    ZahlomatF.show();
    return application.exec();
}
