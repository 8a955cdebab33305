// The clock: counts ticks, grows the star row, ends the time limit when the
// row is full, and drives the finale. A tick that changes nothing repaints nothing.
#include "app/TZahlomatF.h"
#include "clock/Clock.h"
#include "clock/Finale.h"

void TZahlomatF::Timer1Timer(QObject* Sender)
{
    Timer1->setInterval(uhr::tickPeriodMs);
    game.Ticks = uhr::nextTick(game.Ticks);
    if (uhr::starDue(game.Ticks, game.Tempo, game.ZeitLaeuft, game.SternTakt))
        ZeitL->setCaption(ZeitL->caption() + u'*');
    if (game.ZeitLaeuft && ZeitL->caption().size() > 36)
        CheckBClick(Sender);
    finaleStep();
}

void TZahlomatF::finaleStep()
{
    if (SchlussP->isHidden() || !uhr::finaleStepDue(game.Ticks))
        return;
    const int height = ArbeitsP->height();
    if (FotoNr > 0 && !Fotos[FotoNr].Titel.isEmpty() && uhr::titleShows(height)) {
        jpgTitelP->setCaption(Fotos[FotoNr].Titel);
        jpgTitelP->show();
    }
    if (uhr::stillShrinking(height)) {
        ArbeitsP->setGeometry(uhr::shrunk(ArbeitsP->geometry()));
    } else if (Ende2B->isHidden()) {
        jpgTitelP->hide();
        Ende2B->show();
        Ende2B->setText(QStringLiteral("Programmende"));
        Ende2B->repaint();
        ui::requestFocus(Ende2B);
    }
}
