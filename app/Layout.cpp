// SPDX-License-Identifier: LicenseRef-Zahlomat
// The window as it stands when it is created: every control with its parent,
// geometry, colours, font, caption and state. Controls are created in their
// stacking order (a later sibling lies on top), labels before the windowed
// controls that share their parent, so that labels lie below them. A control
// hidden or covered in the first frame gets its font once that frame is
// shown, and the help its text when it first shows: the frame does not wait
// for what it does not show.
#include <QApplication>
#include <QGroupBox>
#include <functional>
#include <optional>

#include "app/HilfeText.h"
#include "app/Texts.h"
#include "app/TZahlomatF.h"
#include "exercise/Task.h"
#include "ui/DeferredLook.h"
#include "ui/LayoutScale.h"
#include "ui/Look.h"

using namespace ui::colors;

namespace app {
using ui::Face;
using ui::FontSpec;
using ui::Style;

namespace {

// Whether a control lies inside the work panel, whose controls a language
// written right to left sees mirrored.
bool insideWorkPanel(const QWidget* control)
{
    for (const QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget())
        if (parent->objectName() == QLatin1StringView("ArbeitsP"))
            return true;
    return false;
}

// The bounds mirrored about the middle of the parent: the one transformation
// that turns the layout into its right-to-left form. Nested controls are
// mirrored within their own parents, which mirrors them all about the middle
// of the work panel.
QRect mirrored(const QWidget* control, const QRect& bounds)
{
    if (QApplication::layoutDirection() != Qt::RightToLeft || !insideWorkPanel(control))
        return bounds;
    const int parentWidth = ui::layoutGeometry(control->parentWidget()).width();
    return {parentWidth - bounds.x() - bounds.width(), bounds.y(), bounds.width(), bounds.height()};
}

// Every control carries its name from the layout, so that it can be found by it.
template <class Control>
Control* place(Control* control, const char* name, QRect bounds)
{
    control->setObjectName(QLatin1StringView(name));
    ui::place(control, mirrored(control, bounds));
    return control;
}

// Whether a control shows in the first frame, or is hidden or covered in it.
enum class AtStart { shown, hidden };

// Runs `step` now, or for a control hidden at start when it is `needed`.
void lookStep(AtStart start, QWidget* control, std::function<void()> step, ui::Needed needed = ui::Needed::byAnyEvent)
{
    if (start == AtStart::hidden)
        ui::deferLook(control, std::move(step), needed);
    else
        step();
}

// The colour comes at once, so that later changes to the palette in the
// table keep their order; a control hidden at start gets the face itself
// once the first frame is shown.
void assignFont(QWidget* control, const FontSpec& font, AtStart start = AtStart::shown)
{
    ui::setFontColor(control, font.color);
    lookStep(start, control,
             [control, font] { ui::setFace(control, ui::makeFont(font.face, font.pixelHeight, font.style)); });
}

ui::Panel* panel(QWidget* parent, const char* name, QRect bounds, const QColor& colour)
{
    auto* p = place(new ui::Panel(parent), name, bounds);
    ui::setColor(p, colour);
    return p;
}

struct LabelLook {
    Qt::Alignment alignment = Qt::AlignLeft;
    std::optional<FontSpec> font = {};
    std::optional<QColor> background = {}; // else the parent's colour, following its changes
    bool wordWrap = false;
    AtStart start = AtStart::shown;
};

ui::Label* label(QWidget* parent, const char* name, QRect bounds, const QString& caption, const LabelLook& look = {})
{
    auto* l = place(new ui::Label(parent), name, bounds);
    l->setCaption(caption);
    l->setAlignment(look.alignment | Qt::AlignTop);
    l->setWordWrap(look.wordWrap);
    if (look.font)
        assignFont(l, *look.font, look.start);
    if (look.background)
        ui::setColor(l, *look.background);
    return l;
}

ui::PushButton* button(QWidget* parent, const char* name, QRect bounds, const QString& caption)
{
    auto* b = place(new ui::PushButton(parent), name, bounds);
    b->setText(caption);
    return b;
}

ui::CheckBox* checkBox(QWidget* parent, const char* name, QRect bounds, const QString& caption)
{
    auto* c = place(new ui::CheckBox(parent), name, bounds);
    c->setText(caption);
    c->setChecked(true);
    return c;
}

ui::Memo* memo(QWidget* parent, const char* name, QRect bounds, const QString& text, Qt::Alignment alignment,
               const FontSpec& font, AtStart start = AtStart::shown)
{
    auto* m = place(new ui::Memo(parent), name, bounds);
    assignFont(m, font, start);
    m->setAlignment(alignment);
    // Hidden at start, the memo lays its text out only when it first shows.
    lookStep(
        start, m, [m, text] { m->setPlainText(text); }, ui::Needed::whenShown);
    return m;
}

} // namespace

void TZahlomatF::buildLayout()
{
    setObjectName(QStringLiteral("ZahlomatF"));
    setWindowTitle(QStringLiteral("Zahlomat"));
    move(windowLayoutPosition);
    // The client area is set, not the outer size: the layout fills 979 x 675
    // exactly, and the window manager adds its own frame and title bar.
    ui::place(this, QRect(QPoint(0, 0), windowLayoutSize));
    ui::setColor(this, clNavy);
    ui::setFont(this, {Face::TimesNewRoman, 16, clBlack});

    const QRect picturePanel{QPoint(7, 6), board::boardSize};
    GrafikP = panel(this, "GrafikP", picturePanel, clBtnFace());
    jpg = place(new ui::Image(GrafikP), "jpg", {4, 3, 960, 660});
    Ende2B = button(GrafikP, "Ende2B", {800, 608, 153, 41},
                    //: Button Ende2B, 153 x 41 px, Times New Roman 19 px bold: ends the program after the finale.
                    QCoreApplication::translate("Window", "Programmende"));
    assignFont(Ende2B, {Face::TimesNewRoman, 19, clBlack, Style::Bold}, AtStart::hidden);
    showQuitButton();
    jpgTitelP = panel(GrafikP, "jpgTitelP", {800, 616, 153, 33}, clSilver);
    jpgTitelP->setCaption(QStringLiteral("jpgTitel"));
    assignFont(jpgTitelP, {Face::Arial, 16, clBlack}, AtStart::hidden);
    jpgTitelP->fitCaptionDownTo(11); // a parent's long title shows whole
    jpgTitelP->hide();

    // The work panel lies over the board where the board's rules expect it.
    ArbeitsP = panel(this, "ArbeitsP", board::workPanelOnBoard.translated(picturePanel.topLeft()), clNavy);
    const FontSpec small13{Face::TimesNewRoman, 13, clSilver};
    const FontSpec small12{Face::TimesNewRoman, 12, clSilver};
    versionsL = label(ArbeitsP, "versionsL", {16, 8, 57, 17}, QStringLiteral("versionsL"), {Qt::AlignHCenter, small13});
    PlusL = label(ArbeitsP, "PlusL", {16, 32, 57, 27}, app::inShownDigits(QStringLiteral("0")),
                  {Qt::AlignRight, FontSpec{Face::TimesNewRoman, 24, clGreen, Style::Bold}, clBtnFace()});
    ErfolgeL = label(ArbeitsP, "ErfolgeL", {16, 64, 57, 19},
                     //: Label ErfolgeL under the count of right answers, 57 x 19 px, Times New Roman 12 px.
                     QCoreApplication::translate("Window", "Erfolge"), {Qt::AlignHCenter, small12});
    MorvexL = label(ArbeitsP, "MorvexL", {472, 8, 57, 15}, QStringLiteral("Morvex"), {Qt::AlignHCenter, small13});
    AnzahlL = label(ArbeitsP, "AnzahlL", {472, 32, 57, 25}, app::inShownDigits(QStringLiteral("0")),
                    {Qt::AlignRight, FontSpec{Face::TimesNewRoman, 24, clMaroon, Style::Bold}, clBtnFace()});
    VersucheL = label(ArbeitsP, "VersucheL", {472, 64, 57, 19},
                      //: Label VersucheL under the count of attempts, 57 x 19 px, Times New Roman 12 px.
                      QCoreApplication::translate("Window", "Versuche"), {Qt::AlignHCenter, small12});

    AufgabenP = panel(ArbeitsP, "AufgabenP", {40, 96, 473, 225}, clGreen);
    AufgabeL = label(
        AufgabenP, "AufgabeL", {32, 8, 409, 105}, QStringLiteral("Test"),
        {Qt::AlignHCenter, FontSpec{Face::TimesNewRoman, 96, clYellow, Style::Bold}, clNavy, true, AtStart::hidden});
    // A task reads as the language's schools write it, whichever way its window reads.
    if (!exercise::tasksReadFromTheRight())
        AufgabeL->setLayoutDirection(Qt::LeftToRight);
    KorrekturL = label(
        AufgabenP, "KorrekturL", {224, 128, 209, 73}, QString(),
        {Qt::AlignHCenter, FontSpec{Face::TimesNewRoman, 16, clNavy, Style::Bold}, clWhite, false, AtStart::hidden});
    KorrekturL->hide();
    ErgebnisL = label(AufgabenP, "ErgebnisL", {40, 120, 169, 81}, QString(), {Qt::AlignLeft, std::nullopt, clWhite});
    ZeitL = label(AufgabenP, "ZeitL", {24, 209, 425, 16}, QString(),
                  {Qt::AlignLeft, FontSpec{Face::ArialBlack, 21, clRed}, clLime, false, AtStart::hidden});
    showStarRow();
    LoesungE = place(new ui::Edit(AufgabenP), "LoesungE", {48, 128, 153, 65});
    LoesungE->setInputMethodHints(Qt::ImhDigitsOnly); // a tablet's keyboard shows digits
    assignFont(LoesungE, {Face::TimesNewRoman, 64, clNavy}, AtStart::hidden);

    SchlussP = panel(ArbeitsP, "SchlussP", {24, 96, 497, 225}, clRed);
    SchlussxL = label(
        SchlussP, "SchlussxL", {88, 16, 329, 161},
        //: Label SchlussxL at the end of the game, 329 x 161 px, Times New Roman 32 px bold,
        //: wrapped at blanks: at most four lines.
        QCoreApplication::translate("Window", "Herzlichen Glückwunsch! Ich kann nicht mehr! Das Spiel ist zu Ende!"),
        {Qt::AlignHCenter, FontSpec{Face::TimesNewRoman, 32, clYellow, Style::Bold}, std::nullopt, true,
         AtStart::hidden});
    showEndPanel();

    newB = button(ArbeitsP, "newB", {24, 328, 113, 49},
                  //: Button newB, 113 x 49 px, Times New Roman 16 px: sets the next task. The help names it.
                  QCoreApplication::translate("Window", "neue Aufgabe"));
    CheckB = button(ArbeitsP, "CheckB", {152, 328, 113, 49},
                    //: Button CheckB, 113 x 49 px, Times New Roman 16 px: checks the answer. The help and the
                    //: prompt "Tippe die Lösung ein ..." name it.
                    QCoreApplication::translate("Window", "Check"));
    EndeB = button(ArbeitsP, "EndeB", {408, 328, 113, 49},
                   //: Button EndeB, 113 x 49 px, Times New Roman 16 px: ends the program.
                   QCoreApplication::translate("Window", "Ende"));

    VorgabenP = panel(ArbeitsP, "VorgabenP", {24, 96, 497, 225}, orange);
    ui::setFont(VorgabenP, {Face::Arial, 21, clYellow});
    ZahlbereichsL = label(VorgabenP, "ZahlbereichsL", {16, 24, 209, 24},
                          //: Label ZahlbereichsL over the upper bound, one line of at most 209 px in Arial 21 px.
                          QCoreApplication::translate("Window", "Zahlbereich bis etwa..."));
    TempoL = label(VorgabenP, "TempoL", {20, 136, 77, 33},
                   //: Label TempoL left of the tempo, one line of at most 77 px in Arial 21 px.
                   QCoreApplication::translate("Window", "Tempo:"));
    RechenartenGB = place(
        new ui::GroupBox(
            //: Group box RechenartenGB around the four kinds, its title at most 200 px in Arial 21 px.
            QCoreApplication::translate("Window", "Rechenarten"), VorgabenP),
        "RechenartenGB", {248, 24, 225, 177});
    // One check box a kind, in the order of exercise::Kind, a row of 32 px
    // each. Each row is 25 px high around its centre: 21 px type needs that
    // room for its descenders and brackets. The captions have 185 px less the
    // box: at most 163 px in Arial 21 px.
    const std::array<QString, exercise::kindCount> kindCaptions = {
        //: Check box RechenartCB1, at most 163 px in Arial 21 px: "+", a blank, the kind in brackets.
        QCoreApplication::translate("Window", "+ (Addition)"),
        //: Check box RechenartCB2, at most 163 px in Arial 21 px: "-", a blank, the kind in brackets.
        QCoreApplication::translate("Window", "- (Subtraktion)"),
        //: Check box RechenartCB3, at most 163 px in Arial 21 px with the sign and blank put before
        //: it at start ("· %1"): the kind in brackets.
        QCoreApplication::translate("Window", "(Multiplikation)"),
        //: Check box RechenartCB4, at most 163 px in Arial 21 px: this language's division sign (as
        //: in context Exercise), a blank, the kind in brackets.
        QCoreApplication::translate("Window", ": (Division)"),
    };
    for (int kind = 0; kind < exercise::kindCount; ++kind) {
        const QByteArray name = "RechenartCB" + QByteArray::number(kind + 1);
        RechenartCB[kind] = checkBox(RechenartenGB, name.constData(), {16, 36 + 32 * kind, 185, 25},
                                     kindCaptions[kind]);
    }
    const FontSpec memoFont{Face::Arial, 48, clRed};
    MaxM = memo(VorgabenP, "MaxM", {16, 56, 169, 57}, QStringLiteral("200"), Qt::AlignRight, memoFont);
    const exercise::SettingRange& range = exercise::rangeBounds;
    UpDown1 = place(new ui::UpDown(VorgabenP, MaxM, range.lowest, range.highest, 200, shownDigits()), "UpDown1",
                    {185, 56, 25, 57});
    TempoM = memo(VorgabenP, "TempoM", {120, 136, 65, 57}, QStringLiteral("2"), Qt::AlignHCenter, memoFont);
    const exercise::SettingRange& tempoRange = exercise::tempos;
    UpDown2 = place(new ui::UpDown(VorgabenP, TempoM, tempoRange.lowest, tempoRange.highest, 2, shownDigits()),
                    "UpDown2", {185, 136, 25, 57});

    HilfeBB = button(ArbeitsP, "HilfeBB", {280, 328, 113, 49},
                     //: Button HilfeBB, 113 x 49 px less its "?" glyph, Times New Roman 16 px: shows and hides the
                     //: help. The help names it.
                     QCoreApplication::translate("Window", "Hilfe"));
    HilfeBB->setIcon(helpGlyph_.icon());
    // The glyph stands after the caption: right of it, or left of it where
    // the window reads from right to left.
    HilfeBB->setLayoutDirection(QApplication::isRightToLeft() ? Qt::LeftToRight : Qt::RightToLeft);

    HilfeP = panel(ArbeitsP, "HilfeP", {24, 96, 497, 225}, clGreen);
    const QString hilfe = app::inShownDigits(app::hilfeText());
    HilfeM = memo(HilfeP, "HilfeM", {8, 8, 481, 209}, hilfe, Qt::AlignLeft,
                  {Face::TimesNewRoman, 16, clYellow, Style::Bold}, AtStart::hidden);
    HilfeM->setMaxLength(int(hilfe.size()) + ui::Memo::defaultMaxLength); // room to type in it
    HilfeM->setFrameStyle(QFrame::Box | QFrame::Plain);
    HilfeM->setLineWidth(1);
    HilfeM->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        // Only the text is yellow: the frame and the scroll bar's arrows keep
        // the system's colours, which yellow would make vanish.
        QPalette palette = HilfeM->palette();
        palette.setColor(QPalette::Base, clGreen);
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText})
            palette.setColor(role, QApplication::palette().color(role));
        HilfeM->setPalette(palette);
    }
    showHelp();

    TitelP = panel(ArbeitsP, "TitelP", {88, 8, 369, 73}, clGreen);
    TitelP->setCaption(QStringLiteral("TitelP"));
    ui::setFont(TitelP, {Face::TimesNewRoman, 48, clYellow, Style::BoldItalic});
    Titel2L = label(TitelP, "Titel2L", {0, 16, 369, 54}, QStringLiteral("* Zahlomat *"), {Qt::AlignHCenter});
    Titel1L = label(TitelP, "Titel1L", {16, 2, 337, 22}, QStringLiteral("Haldenau-Ribbacher"),
                    {Qt::AlignHCenter, FontSpec{Face::TimesNewRoman, 16, clYellow, Style::BoldItalic}});

    Timer1 = new ui::DeadlineTimer(this, *clock_);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    std::vector<QWidget*> tabChain = {LoesungE, newB, CheckB, EndeB};
    tabChain.insert(tabChain.end(), RechenartCB.begin(), RechenartCB.end());
    tabChain.insert(tabChain.end(), {MaxM, TempoM, HilfeBB, HilfeM, Ende2B});
    for (std::size_t i = 1; i < tabChain.size(); ++i)
        QWidget::setTabOrder(tabChain[i - 1], tabChain[i]);
}

} // namespace app
