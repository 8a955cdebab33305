// SPDX-License-Identifier: LicenseRef-Zahlomat
// The 36 tiles over the photo: created at activation, uncovered by right
// answers, covered again in maroon by wrong ones, each showing the
// decoration the game drew for it.
#include <QCoreApplication>

#include "app/TZahlomatF.h"
#include "app/Texts.h"
#include "board/Tiles.h"
#include "ui/LayoutScale.h"
#include "ui/Look.h"
#include "runtime/Numbers.h"

using namespace ui::colors;

namespace app {

namespace {
const QString webAddress = QStringLiteral("www.zahlomat.example.org");
constexpr QPoint logoCorner{60, 16};
} // namespace

void TZahlomatF::KachelnAnlegen()
{
    for (int i = 0; i < board::tileCount; ++i) {
        auto* tile = new ui::Panel(GrafikP);
        Kacheln[i] = tile;
        ui::place(tile, board::tileBounds(i));
        ui::setColor(tile, clBlue);
        showTile(i);
        ui::setFont(tile, {ui::Face::TimesNewRoman, 13, clNavy});
        auto* picture = new ui::PaintBox(tile);
        KachelBilder[i] = picture;
        QPalette palette = picture->palette();
        palette.setColor(QPalette::Window, clWhite); // a property only: the box paints nothing of its own
        picture->setPalette(palette);
        ui::place(picture, {1, 1, board::tileWidth - 2, board::tileHeight - 2});
        picture->show(); // children made after the window is shown stay hidden otherwise
    }
}

void TZahlomatF::KachelWechsel(bool Erfolg)
{
    showTileChange(game::KachelWechsel(game_, Erfolg, draw_));
}

void TZahlomatF::showTileChange(const game::TileChange& change)
{
    if (change.uncovered >= 0) {
        showPhoto(); // no tile is uncovered onto a photo still decoding
        showTile(change.uncovered);
    }
    if (change.ended)
        showEnd();
    if (change.coveredAgain >= 0) {
        const int nr = change.coveredAgain;
        ui::setColor(Kacheln[nr], clMaroon);
        showTile(nr);
        Kacheln[nr]->repaint();
        KachelBeschriften(static_cast<std::uint8_t>(nr));
    }
}

void TZahlomatF::showTile(int nr)
{
    Kacheln[nr]->setVisible(game_.tiles[nr]);
}

void TZahlomatF::KachelBeschriften(std::uint8_t Nr)
{
    ui::Panel* tile = Kacheln[Nr];
    ui::setFontColor(tile, clBlack);
    tile->setCaption(QString());
    KachelBilder[Nr]->clear();
    tile->repaint();
    switch (game_.decorations[Nr]) {
    case board::Decoration::Bild1:
        KachelBilder[Nr]->draw(Bild1, logoCorner);
        break;
    case board::Decoration::Bild2:
        KachelBilder[Nr]->draw(Bild2, logoCorner);
        break;
    case board::Decoration::Version:
        // The tile's fixed caption; the package's version is the project's in CMake.
        tile->setCaption(QStringLiteral("Morvex vi/mmiv v 1.3"));
        break;
    case board::Decoration::Freeware:
        //: A tile, 242 x 74 px, Times New Roman 13 px: the game costs nothing.
        tile->setCaption(QCoreApplication::translate("Window", "freeware"));
        break;
    case board::Decoration::Tempo:
        ui::setFontColor(tile, clFuchsia);
        //: A tile, 242 x 74 px, Times New Roman 13 px: %1 is the tempo chosen, 0 to 10.
        tile->setCaption(QCoreApplication::translate("Window", "Tempo: %1")
                             .arg(app::inShownDigits(runtime::IntToStr(game_.stand.Tempo))));
        break;
    case board::Decoration::Maximum:
        ui::setFontColor(tile, clLime);
        //: A tile, 242 x 74 px, Times New Roman 13 px: %1 is the upper bound chosen, 10 to 9999.
        tile->setCaption(QCoreApplication::translate("Window", "Maximum: %1")
                             .arg(app::inShownDigits(runtime::IntToStr(game_.stand.Obergrenze))));
        break;
    case board::Decoration::Kinds:
        ui::setFontColor(tile, clYellow);
        tile->setCaption(game_.stand.TypenText);
        break;
    case board::Decoration::WebAddress:
        tile->setCaption(webAddress);
        break;
    }
}

void TZahlomatF::AlleKachelnBeschriften()
{
    for (int nr = 0; nr < board::tileCount; ++nr)
        KachelBeschriften(static_cast<std::uint8_t>(nr));
}

} // namespace app
