// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The tests' interface to the window: each control by its name, one at a
// time; the game's state; and the handlers and steps a test calls itself.
//
//   WindowProbe probe(window);
//   probe.LoesungE()->setText("42");
//   QCOMPARE(int(probe.game().stand.Versuche), 1);
#include "app/TZahlomatF.h"

class WindowProbe {
public:
    explicit WindowProbe(app::TZahlomatF& window)
        : window_(&window)
    {
    }

    ui::Panel* ArbeitsP() const { return window_->ArbeitsP; }
    ui::Label* PlusL() const { return window_->PlusL; }
    ui::Label* ErfolgeL() const { return window_->ErfolgeL; }
    ui::Label* AnzahlL() const { return window_->AnzahlL; }
    ui::Label* VersucheL() const { return window_->VersucheL; }
    ui::Panel* SchlussP() const { return window_->SchlussP; }
    ui::Label* SchlussxL() const { return window_->SchlussxL; }
    ui::Panel* AufgabenP() const { return window_->AufgabenP; }
    ui::Label* AufgabeL() const { return window_->AufgabeL; }
    ui::Label* KorrekturL() const { return window_->KorrekturL; }
    ui::Edit* LoesungE() const { return window_->LoesungE; }
    ui::PushButton* newB() const { return window_->newB; }
    ui::PushButton* CheckB() const { return window_->CheckB; }
    ui::PushButton* EndeB() const { return window_->EndeB; }
    ui::Panel* GrafikP() const { return window_->GrafikP; }
    ui::PushButton* Ende2B() const { return window_->Ende2B; }
    ui::Image* jpg() const { return window_->jpg; }
    ui::Label* ErgebnisL() const { return window_->ErgebnisL; }
    ui::Panel* VorgabenP() const { return window_->VorgabenP; }
    QGroupBox* RechenartenGB() const { return window_->RechenartenGB; }
    ui::DeadlineTimer* Timer1() const { return window_->Timer1; }
    ui::UpDown* UpDown1() const { return window_->UpDown1; }
    ui::Label* ZahlbereichsL() const { return window_->ZahlbereichsL; }
    ui::Memo* MaxM() const { return window_->MaxM; }
    ui::PushButton* HilfeBB() const { return window_->HilfeBB; }
    ui::Panel* HilfeP() const { return window_->HilfeP; }
    ui::Memo* HilfeM() const { return window_->HilfeM; }
    ui::Panel* TitelP() const { return window_->TitelP; }
    ui::Label* Titel2L() const { return window_->Titel2L; }
    ui::Label* Titel1L() const { return window_->Titel1L; }
    ui::Memo* TempoM() const { return window_->TempoM; }
    ui::UpDown* UpDown2() const { return window_->UpDown2; }
    ui::Label* TempoL() const { return window_->TempoL; }
    ui::Label* ZeitL() const { return window_->ZeitL; }
    ui::Label* versionsL() const { return window_->versionsL; }
    ui::Label* MorvexL() const { return window_->MorvexL; }
    ui::Panel* jpgTitelP() const { return window_->jpgTitelP; }
    ui::Sound* sound_() const { return window_->sound_; }
    ui::ErrorReporter* reporter_() const { return window_->reporter_; }
    ui::CheckBox* RechenartCB(int kind) const { return window_->RechenartCB[kind]; }
    ui::Panel* Kacheln(int nr) const { return window_->Kacheln[nr]; }
    ui::PaintBox* KachelBilder(int nr) const { return window_->KachelBilder[nr]; }

    // The photo library.
    board::FotoEintrag& Fotos(int nr) const { return window_->Fotos[nr]; }
    int& FotoAnzahl() const { return window_->FotoAnzahl; }
    int& FotoNr() const { return window_->FotoNr; }
    const QImage& Bild1() const { return window_->Bild1; }
    const QImage& Bild2() const { return window_->Bild2; }

    // The game as the window holds it, to read or to set up.
    game::Game& game() const { return window_->game_; }
    // The generator of a window that draws from its own.
    runtime::Random& random() const { return dynamic_cast<game::RandomDraws&>(*window_->draws_).random; }

    // The handlers and the board's routines a test calls itself.
    void CheckBClick(QObject* sender) const { window_->CheckBClick(sender); }
    void Timer1Timer(QObject* sender) const { window_->Timer1Timer(sender); }
    void HilfeBBClick(QObject* sender) const { window_->HilfeBBClick(sender); }
    // The game ended, as a right answer with no tile left ends it, and shown.
    void SpielEnde() const
    {
        game::SpielEnde(window_->game_);
        window_->showEnd();
    }
    void KachelWechsel(bool erfolg) const { window_->KachelWechsel(erfolg); }
    // A decoration drawn for the tile, as a wrong answer draws it, and shown.
    void decorateTile(std::uint8_t nr) const
    {
        game::decorateTile(window_->game_, nr, window_->draw_);
        window_->KachelBeschriften(nr);
    }
    int KachelnZaehlen() const { return game::KachelnZaehlen(window_->game_); }
    int ZufallsKachel() const { return game::ZufallsKachel(window_->game_, window_->draw_); }
    // A star grown, or a tile uncovered, as the clock or a right answer
    // would, and shown: the steps a test sets a game up by.
    void addStar() const
    {
        ++window_->game_.stand.starRow;
        window_->showStarRow();
    }
    void uncoverTile(int nr) const
    {
        window_->game_.tiles[nr] = false;
        window_->showTile(nr);
    }

protected:
    WindowProbe() = default;
    void attach(app::TZahlomatF& window) { window_ = &window; }

private:
    app::TZahlomatF* window_ = nullptr;
};
