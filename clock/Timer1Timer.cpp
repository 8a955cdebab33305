// The clock: counts ticks, grows the star row, ends the time limit when the
// row is full, and drives the finale. A tick that changes nothing repaints nothing.
#include "app/TZahlomatF.h"
#include "clock/Finale.h"
#include "clock/Uhr.h"

void TZahlomatF::Timer1Timer(QObject* Sender)
{
    Timer1->setInterval(uhr::tickPeriodeMs);
    Spiel.Ticks = uhr::naechsterTick(Spiel.Ticks);
    if (uhr::sternFaellig(Spiel.Ticks, Spiel.Tempo, Spiel.ZeitLaeuft, Spiel.SternTakt))
        ZeitL->setCaption(ZeitL->caption() + u'*');
    if (Spiel.ZeitLaeuft && ZeitL->caption().size() > 36)
        CheckBClick(Sender);
    FinaleSchritt();
}

void TZahlomatF::FinaleSchritt()
{
    if (SchlussP->isHidden() || !finale::schrittFaellig(Spiel.Ticks))
        return;
    const int hoehe = ArbeitsP->height();
    if (FotoNr > 0 && !Fotos[FotoNr].Titel.isEmpty() && finale::titelZeigen(hoehe)) {
        jpgTitelP->setCaption(Fotos[FotoNr].Titel);
        jpgTitelP->show();
    }
    if (finale::schrumpftNoch(hoehe)) {
        ArbeitsP->setGeometry(finale::geschrumpft(ArbeitsP->geometry()));
    } else if (Ende2B->isHidden()) {
        jpgTitelP->hide();
        Ende2B->show();
        Ende2B->setText(QStringLiteral("Programmende"));
        Ende2B->repaint();
        ui::requestFocus(Ende2B);
    }
}
