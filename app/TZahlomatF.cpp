// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "app/TZahlomatF.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>

#include "app/ProgramIcon.h"
#include "game/Life.h"
#include "ui/Application.h"
#include "ui/DeferredLook.h"
#include "ui/LayoutScale.h"

namespace app {

namespace {
// The service given, or one of the window's own of the program's kind.
template <class Own, class Service>
Service* givenOrOwn(Service* given, std::unique_ptr<Service>& own)
{
    if (given)
        return given;
    own = std::make_unique<Own>();
    return own.get();
}
} // namespace

TZahlomatF::TZahlomatF(Services services)
    : clock_(givenOrOwn<runtime::SteadyClock>(services.clock, ownClock_))
    , draws_(givenOrOwn<game::RandomDraws>(services.draws, ownDraws_))
    , draw_(draws_->draw())
    , schedule_(clock_->now())
    , sound_(services.sound)
    , reporter_(services.reporter)
    , photoAhead_(std::move(services.photoDecode))
{
    if (!sound_) {
        ownSound_ = ui::systemSound(*clock_, ui::SoundSource{"Zahlomat", "zahlomat", "zahlomat"});
        sound_ = ownSound_.get();
    }
    if (!reporter_) {
        ownReporter_ = std::make_unique<ui::ErrorBox>(this,
                                                      ui::applicationTitle(QCoreApplication::applicationFilePath()));
        reporter_ = ownReporter_.get();
    }
    buildLayout();
    describeForScreenReaders();
    connectHandlers();
    handleStartEvent([this] { FormCreate(this); });
}

TZahlomatF::~TZahlomatF() = default;

// Every event but those of the start first puts in place the faces kept past
// the first frame, so that whatever its handler shows has its font (the
// help's text comes when the help first shows).
void TZahlomatF::handleEvent(const std::function<void()>& handler)
{
    ui::finishDeferredLook(this);
    handleStartEvent(handler);
}

// Every event takes the same three steps: the clock catches up with the
// ticks that fell due before it, the handler runs, and the clock is armed
// for the next tick at which something can show. A failure in the first two
// shows the error box once and ends the event; the next tick is planned all
// the same. The events of the start (the creation, the activation, a photo
// decoded ahead) show no control that the first frame hides or covers, and
// take these steps alone.
void TZahlomatF::handleStartEvent(const std::function<void()>& handler)
{
    ui::runGuarded(*reporter_, [&] {
        catchUpClock();
        if (handler)
            handler();
    });
    planNextTick();
}

// The ticks that a periodic timer would have delivered before this event.
void TZahlomatF::catchUpClock()
{
    Timer1Timer(Timer1);
}

void TZahlomatF::connectHandlers()
{
    const auto bind = [this](auto* sender, auto signal, void (TZahlomatF::*handler)(QObject*)) {
        connect(sender, signal, this, [this, sender, handler] { handleEvent([&] { (this->*handler)(sender); }); });
    };
    bind(newB, &QPushButton::clicked, &TZahlomatF::newBClick);
    bind(CheckB, &QPushButton::clicked, &TZahlomatF::CheckBClick);
    bind(EndeB, &QPushButton::clicked, &TZahlomatF::EndeBClick);
    bind(Ende2B, &QPushButton::clicked, &TZahlomatF::Ende2BClick);
    bind(HilfeBB, &QPushButton::clicked, &TZahlomatF::HilfeBBClick);
    bind(HilfeP, &ui::Panel::clicked, &TZahlomatF::HilfeBBClick);
    bind(HilfeM, &ui::Memo::clicked, &TZahlomatF::HilfeBBClick);
    for (ui::CheckBox* box : RechenartCB)
        bind(box, &QCheckBox::toggled, &TZahlomatF::RechenartCB1Click);
    connect(Timer1, &ui::DeadlineTimer::timeout, this, [this] { handleEvent({}); });
    connect(LoesungE, &ui::Edit::keyDown, this, [this](unsigned short key, Qt::KeyboardModifiers shift) {
        handleEvent([&] { LoesungEKeyDown(LoesungE, key, shift); });
    });
}

void TZahlomatF::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (activated_)
        return;
    activated_ = true;
    // Without a window manager nobody activates the window; ask for it, so
    // that the keyboard reaches it. The activation handler runs right after
    // the window is first shown, whether or not the activation arrives.
    activateWindow();
    QTimer::singleShot(0, this, [this] { handleStartEvent([this] { FormActivate(this); }); });
}

void TZahlomatF::FormCreate(QObject*)
{
    draws_->randomize();
    FotosSuchen();
    AufgabeL->setCaption(QString());
    game::create(game_, ui::layoutGeometry(ArbeitsP));
    CheckB->setEnabled(game_.offers.check);
}

void TZahlomatF::FormActivate(QObject*)
{
    game::activate(game_);
    ui::requestFocus(newB);
    showEndPanel();
    // The caption the layout fixes; the package's version is the project's in CMake.
    versionsL->setCaption(QStringLiteral("v 1.3"));
    ui::CheckBox* const times = RechenartCB[int(exercise::Kind::Multiplication)];
    //: Put before the caption of the check box "(Multiplikation)" at start: this language's
    //: multiplication sign (as in context Exercise), a blank, then the caption.
    times->setText(QCoreApplication::translate("Window", "· %1").arg(times->text()));
    loadPhoto();
    KachelnAnlegen();
}

// The first frame stands whole once it is painted in the active window,
// with the focus frame on "neue Aufgabe": what it does not show waits for
// that, or for 100 ms when no window manager activates the window. Not a
// zero timer: that would run before the loop hands the painted frame to
// the display, and the frame would wait for the work.
void TZahlomatF::paintEvent(QPaintEvent* event)
{
    ui::Form::paintEvent(event);
    if (activated_ && !firstFrameShown_) {
        firstFrameShown_ = true;
        afterFirstFrameIn(isActiveWindow() ? 1 : 100);
    }
}

void TZahlomatF::changeEvent(QEvent* event)
{
    ui::Form::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && firstFrameShown_ && isActiveWindow())
        afterFirstFrameIn(1);
}

void TZahlomatF::afterFirstFrameIn(int milliseconds)
{
    QTimer::singleShot(milliseconds, this, [this] {
        if (afterFirstFrameDone_)
            return;
        afterFirstFrameDone_ = true;
        handleEvent([this] { afterFirstFrame(); });
    });
}

// What the first frame does not show: the fonts of the controls it hides or
// covers (put in place by the event's first step) and the help's text, the
// window icon and the logos, which show on no tile before the first task.
void TZahlomatF::afterFirstFrame()
{
    ui::finishDeferredLook(this, ui::Needed::whenShown);
    setWindowIcon(app::programIcon());
    loadLogos();
}

void TZahlomatF::EndeBClick(QObject*)
{
    close();
}

void TZahlomatF::Ende2BClick(QObject*)
{
    close();
}

} // namespace app
