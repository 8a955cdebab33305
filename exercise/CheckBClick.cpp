// The answer check: judges the typed answer, counts it and shows the verdict.
#include "app/TZahlomatF.h"
#include "exercise/Antwort.h"
#include "ui/Look.h"
#include "ui/Numbers.h"

using namespace ui::colors;

// Stops the clock, counts the check and judges the answer; unless it is right, nochmal starts the
// clock again for another try at the same task.
void TZahlomatF::CheckBClick(QObject*)
{
    Spiel.Richtig = true;
    Spiel.ZeitLaeuft = false;
    HilfeP->hide();
    newB->setEnabled(true);
    ui::requestFocus(newB);
    CheckB->setEnabled(false);
    ++Spiel.Versuche;
    AnzahlL->setCaption(ui::IntToStr(Spiel.Versuche));
    QString antwort = LoesungE->text();
    exercise::LeerzeichenEntfernen(antwort);
    Spiel.Richtig = exercise::antwortRichtig(antwort, Spiel.Ergebnis);

    // Shared by both failures, which differ only in colour and text.
    const auto nochmal = [this](const QColor& farbe, const QString& text) {
        sound_->MessageBeep(ui::Beep::MB_ICONERROR);
        ui::setFontColor(KorrekturL, farbe);
        ui::setColor(TitelP, clMaroon);
        KorrekturL->setCaption(text);
        // The caption's length is the time used, so emptying it gives the retry a full star row's
        // time.
        ZeitL->setCaption(QString());
        Spiel.ZeitLaeuft = true;
        KachelWechsel(false);
        ui::requestFocus(LoesungE);
    };
    // The length is read before nochmal empties the caption; 37 stars give Zeitablauf even for a
    // right answer.
    switch (exercise::ausgang(ZeitL->caption().size(), Spiel.Richtig)) {
    case exercise::Ausgang::Zeitablauf:
        nochmal(clMaroon, QStringLiteral("Schade, \rdie Zeit ist um!\rProbier´s nochmal!"));
        break;
    case exercise::Ausgang::Falsch:
        nochmal(clRed, QStringLiteral("Nein, \rdas ist leider falsch!\rProbier´s nochmal!"));
        break;
    case exercise::Ausgang::Richtig:
        ui::setFontColor(KorrekturL, clGreen);
        ui::setColor(TitelP, clGreen);
        KorrekturL->setCaption(QStringLiteral("\rJawohl, \rdiese Lösung ist richtig!"));
        ++Spiel.Erfolge;
        sound_->MessageBeep(ui::Beep::MB_OK);
        KachelWechsel(true);
        PlusL->setCaption(ui::IntToStr(Spiel.Erfolge));
        // Locked until newBClick opens the field again for the next task.
        LoesungE->setReadOnly(true);
        ui::requestFocus(newB);
        break;
    }
}

void TZahlomatF::LoesungEKeyDown(QObject* Sender, unsigned short& Key, Qt::KeyboardModifiers)
{
    // Key 13 is Enter; it acts as a click on CheckB, but only while SchlussP is hidden.
    if (Key == 13 && SchlussP->isHidden())
        CheckBClick(Sender);
}
