// "neue Aufgabe": sets the next task and starts its time limit.
#include "app/TZahlomatF.h"
#include "exercise/Aufgabe.h"
#include "ui/Look.h"

void TZahlomatF::newBClick(QObject*)
{
    const exercise::Ziehung zufall = [this](int k) { return Zufall(k); };
    HilfeP->hide();
    // Comes before the kind and the span are worked out, as both need the settings.
    if (Spiel.Versuche == 0)
        VorgabenUebernehmen();
    // Empties the star row, whose length CheckBClick reads as the time used.
    ZeitL->setCaption(QString());
    KorrekturL->show();
    LoesungE->setReadOnly(false);
    LoesungE->clear();
    CheckB->setEnabled(true);
    newB->setEnabled(false);
    Spiel.ZeitLaeuft = true;
    Spiel.Rechenart = exercise::rechenartZiehen(angekreuzteArten(), zufall);
    // Whole steps: checks 0 to 2 give level 0, 3 to 5 level 1.
    Spiel.Stufe = Spiel.Versuche / 3;
    const std::int32_t n = exercise::spanne(Spiel.Stufe, Spiel.Obergrenze);
    const exercise::Aufgabe aufgabe = exercise::zahlenZiehen(Spiel.Rechenart, n, zufall);
    Spiel.Zahl1 = aufgabe.Zahl1;
    Spiel.Zahl2 = aufgabe.Zahl2;
    Spiel.Ergebnis = aufgabe.Ergebnis;
    AufgabeL->setCaption(exercise::aufgabenText(Spiel.Rechenart, aufgabe));
    // The previous pace goes in, since with tempo 0 it is kept, raised to 6 if lower.
    Spiel.SternTakt = exercise::sternTakt(aufgabe, Spiel.Tempo, Spiel.SternTakt);
    ui::setFontColor(KorrekturL, ui::colors::clNavy);
    KorrekturL->setCaption(QStringLiteral("Tippe die Lösung ein und\rklicke danach auf \"Check\"\roder drücke die Eingabetaste!"));
    ui::requestFocus(LoesungE);
    // The new task is already set and shown when the tile count is looked at.
    if (KachelnZaehlen() == 0)
        SpielEnde();
}
