// The 36 tiles over the photo: created at activation, uncovered by right
// answers, covered again in maroon by wrong ones, decorated at random.
#include "app/TZahlomatF.h"
#include "board/Kacheln.h"
#include "ui/Look.h"
#include "ui/Numbers.h"

using namespace ui::colors;

namespace {
const QString webAdresse = QStringLiteral("www.zahlomat.example.org");
constexpr QPoint logoEcke{60, 16};
} // namespace

// Fills Kacheln and KachelBilder in step, so one index finds a tile and its picture box. The other
// tile methods use these pointers, and KachelBeschriften does so without a null check, so this has
// to run first.
void TZahlomatF::KachelnAnlegen()
{
    for (int i = 0; i < board::KachelAnzahl; ++i) {
        auto* kachel = new ui::Panel(GrafikP);
        Kacheln[i] = kachel;
        kachel->setGeometry(board::kachelRahmen(i));
        ui::setColor(kachel, clBlue);
        kachel->setVisible(!board::istMittelKachel(i));
        ui::setFont(kachel, {ui::Face::TimesNewRoman, 13, clNavy});
        auto* bild = new ui::PaintBox(kachel);
        KachelBilder[i] = bild;
        QPalette palette = bild->palette();
        palette.setColor(QPalette::Window, clWhite);  // a property only: the box paints nothing of its own
        bild->setPalette(palette);
        // 240 by 72 at (1, 1) leaves a one-pixel edge of the 242 by 74 tile free on every side.
        bild->setGeometry(1, 1, 240, 72);
        bild->show();  // children made after the window is shown stay hidden otherwise
    }
}

board::Sichtbar TZahlomatF::gezeigteKacheln() const
{
    board::Sichtbar sichtbar{};
    for (int i = 0; i < board::KachelAnzahl; ++i)
        sichtbar[i] = Kacheln[i] && !Kacheln[i]->isHidden();
    return sichtbar;
}

std::uint8_t TZahlomatF::KachelnZaehlen() const
{
    return static_cast<std::uint8_t>(board::gezeigtZaehlen(gezeigteKacheln()));
}

int TZahlomatF::ZufallsKachel()
{
    // The count also bounds the draw. Adding 1 turns a draw from 0 into the count from 1 that
    // gezeigteKachel expects: draw 0 picks the first shown tile.
    const int n = KachelnZaehlen();
    if (n == 0)
        return -1;
    return board::gezeigteKachel(gezeigteKacheln(), Zufall(n) + 1);
}

void TZahlomatF::KachelWechsel(bool Erfolg)
{
    if (Erfolg) {
        // This test keeps the -1 of ZufallsKachel from becoming an array index. Uncovering the
        // last tile does not end the game; the next right answer does.
        if (KachelnZaehlen() > 0)
            Kacheln[ZufallsKachel()]->hide();
        else
            SpielEnde();
        return;
    }
    // Negative means that enough tiles are still shown, and the wrong answer then leaves the board
    // as it is.
    const int nr = board::wiederZuDecken(gezeigteKacheln());
    if (nr < 0)
        return;
    ui::setColor(Kacheln[nr], clMaroon);
    // The tile is shown before repaint, which paints at once but does nothing for a hidden widget.
    Kacheln[nr]->show();
    Kacheln[nr]->repaint();
    KachelBeschriften(static_cast<std::uint8_t>(nr));
}

void TZahlomatF::KachelBeschriften(std::uint8_t Nr)
{
    ui::Panel* kachel = Kacheln[Nr];
    // Caption, picture and font colour are reset first, since each case sets only what it needs:
    // without this an old picture would stay under a new text, and the cases that set no colour
    // would inherit the last one.
    ui::setFontColor(kachel, clBlack);
    kachel->setCaption(QString());
    KachelBilder[Nr]->clear();
    kachel->repaint();
    switch (board::verzierung(Zufall(10))) {
    case board::Verzierung::Bild1:
        KachelBilder[Nr]->draw(Bild1, logoEcke);
        break;
    case board::Verzierung::Bild2:
        KachelBilder[Nr]->draw(Bild2, logoEcke);
        break;
    case board::Verzierung::Version:
        kachel->setCaption(QStringLiteral("Morvex vi/mmiv v 1.3"));
        break;
    case board::Verzierung::Freeware:
        kachel->setCaption(QStringLiteral("freeware"));
        break;
    case board::Verzierung::Tempo:
        ui::setFontColor(kachel, clFuchsia);
        kachel->setCaption(QStringLiteral("Tempo: ") + ui::IntToStr(Spiel.Tempo));
        break;
    case board::Verzierung::Maximum:
        ui::setFontColor(kachel, clLime);
        kachel->setCaption(QStringLiteral("Maximum: ") + ui::IntToStr(Spiel.Obergrenze));
        break;
    case board::Verzierung::Typen:
        ui::setFontColor(kachel, clYellow);
        kachel->setCaption(Spiel.TypenText);
        break;
    case board::Verzierung::Adresse:
        kachel->setCaption(webAdresse);
        break;
    }
}

void TZahlomatF::AlleKachelnBeschriften()
{
    // Hidden tiles are decorated too; this does not change whether they show.
    for (int nr = 0; nr < board::KachelAnzahl; ++nr)
        KachelBeschriften(static_cast<std::uint8_t>(nr));
}
