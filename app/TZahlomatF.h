// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The one window of Zahlomat. It holds every control and every handler; each
// handler calls the game's transitions (game/), which own the state and
// follow the rules below them, and shows what changed through the controls
// of the widget layer (ui/).
//
//   TZahlomatF ZahlomatF;   // builds the window and runs FormCreate
//   ZahlomatF.show();       // the first show runs FormActivate once
#include <QImage>
#include <array>
#include <functional>
#include <memory>

#include "app/HelpGlyph.h"
#include "board/PhotoAhead.h"
#include "board/Photos.h"
#include "clock/Schedule.h"
#include "game/Board.h"
#include "game/Clock.h"
#include "game/Draws.h"
#include "game/Exercise.h"
#include "game/Game.h"
#include "runtime/MonotonicClock.h"
#include "runtime/Pictures.h"
#include "ui/Controls.h"
#include "ui/ErrorBox.h"
#include "ui/Focus.h"
#include "ui/Form.h"
#include "ui/DeadlineTimer.h"
#include "ui/Sound.h"

class QGroupBox;
class WindowProbe; // the tests' interface to the window

namespace app {

// What the window uses of the world outside; a test passes fakes.
struct Services {
    ui::Sound* sound = nullptr;               // the desktop's beeps when not given
    ui::ErrorReporter* reporter = nullptr;    // the standard error box when not given
    board::DecodeHooks photoDecode;           // around the decode of the photo ahead
    runtime::MonotonicClock* clock = nullptr; // the steady clock when not given
    game::Draws* draws = nullptr;             // the generator, started from the clock, when not given
};

// The window's place and client area in layout pixels, before any scale.
inline constexpr QPoint windowLayoutPosition{19, 15};
inline constexpr QSize windowLayoutSize{979, 675};

class TZahlomatF : public ui::Form {
    Q_OBJECT
public:
    explicit TZahlomatF(Services services = {});
    ~TZahlomatF() override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class ::WindowProbe;

    ui::Panel* ArbeitsP = nullptr;
    ui::Label* PlusL = nullptr;
    ui::Label* ErfolgeL = nullptr;
    ui::Label* AnzahlL = nullptr;
    ui::Label* VersucheL = nullptr;
    ui::Panel* SchlussP = nullptr;
    ui::Label* SchlussxL = nullptr;
    ui::Panel* AufgabenP = nullptr;
    ui::Label* AufgabeL = nullptr;
    ui::Label* KorrekturL = nullptr;
    ui::Edit* LoesungE = nullptr;
    ui::PushButton* newB = nullptr;
    ui::PushButton* CheckB = nullptr;
    ui::PushButton* EndeB = nullptr;
    ui::Panel* GrafikP = nullptr;
    ui::PushButton* Ende2B = nullptr;
    ui::Image* jpg = nullptr;
    ui::Label* ErgebnisL = nullptr;
    ui::Panel* VorgabenP = nullptr;
    QGroupBox* RechenartenGB = nullptr;
    // RechenartCB1 to RechenartCB4 by their names, one for each kind.
    std::array<ui::CheckBox*, exercise::kindCount> RechenartCB{};
    ui::DeadlineTimer* Timer1 = nullptr;
    ui::UpDown* UpDown1 = nullptr;
    ui::Label* ZahlbereichsL = nullptr;
    ui::Memo* MaxM = nullptr;
    ui::PushButton* HilfeBB = nullptr;
    ui::Panel* HilfeP = nullptr;
    ui::Memo* HilfeM = nullptr;
    ui::Panel* TitelP = nullptr;
    ui::Label* Titel2L = nullptr;
    ui::Label* Titel1L = nullptr;
    ui::Memo* TempoM = nullptr;
    ui::UpDown* UpDown2 = nullptr;
    ui::Label* TempoL = nullptr;
    ui::Label* ZeitL = nullptr;
    ui::Label* versionsL = nullptr;
    ui::Label* MorvexL = nullptr;
    ui::Panel* jpgTitelP = nullptr;

    // Life cycle and help
    void FormCreate(QObject* Sender);
    void FormActivate(QObject* Sender);
    void EndeBClick(QObject* Sender);
    void Ende2BClick(QObject* Sender);
    void HilfeBBClick(QObject* Sender);
    void RechenartCB1Click(QObject* Sender);

    // Exercises
    void newBClick(QObject* Sender);
    void CheckBClick(QObject* Sender);
    void LoesungEKeyDown(QObject* Sender, unsigned short& Key, Qt::KeyboardModifiers Shift);
    game::SettingsAsTyped settingsAsTyped() const;

    // Picture board
    void FotosSuchen();
    void KachelnAnlegen();
    void KachelWechsel(bool Erfolg);
    void KachelBeschriften(std::uint8_t Nr);
    void AlleKachelnBeschriften();

    // Clock and finale
    void Timer1Timer(QObject* Sender);

    game::Game game_;
    std::array<ui::Panel*, board::tileCount> Kacheln{};
    std::array<ui::PaintBox*, board::tileCount> KachelBilder{};
    std::array<board::FotoEintrag, board::maxPhotos + 1> Fotos{}; // used from index 1
    int FotoAnzahl = 0;
    int FotoNr = 0;
    QImage Bild1;
    QImage Bild2;

    void buildLayout();
    void connectHandlers();
    void describeForScreenReaders();
    void handleEvent(const std::function<void()>& handler);
    void handleStartEvent(const std::function<void()>& handler);
    void catchUpClock();
    void tickSteps(QObject* Sender);
    void planNextTick();
    void decodePhoto(int nr);
    void loadPhoto();
    void showPhoto();
    void loadLogos();
    void afterFirstFrame();
    void afterFirstFrameIn(int milliseconds);
    QImage pictureOrMessage(const runtime::LoadedPicture& picture, const QByteArray& name);
    // The only writers of the star row's caption, the tiles', the end
    // panel's, the help's and "Programmende"'s visibility and the work
    // panel's bounds: each shows its piece of the game as it now stands.
    void showStarRow();
    void showTile(int nr);
    void showEndPanel();
    void showHelp();
    void showWorkPanel();
    void showQuitButton();
    // What the settings taken, a change of the board, the end and a finale step show.
    void showSettings();
    void showTileChange(const game::TileChange& change);
    void showEnd();
    void showFinaleStep(const game::FinaleStep& step);

    std::unique_ptr<runtime::MonotonicClock> ownClock_;
    runtime::MonotonicClock* clock_;
    std::unique_ptr<game::Draws> ownDraws_;
    game::Draws* draws_;
    exercise::Draw draw_; // a draw of draws_
    uhr::Schedule schedule_;
    std::int64_t handledTicks_ = 0; // the ticks of the schedule handled so far
    std::unique_ptr<ui::Sound> ownSound_;
    std::unique_ptr<ui::ErrorReporter> ownReporter_;
    ui::Sound* sound_ = nullptr;
    ui::ErrorReporter* reporter_ = nullptr;
    bool activated_ = false;
    bool photoPending_ = false; // drawn and opened, not yet shown
    std::optional<runtime::FileIdentity> shownFile_;
    bool logosLoaded_ = false;
    bool firstFrameShown_ = false;
    bool afterFirstFrameDone_ = false;
    board::PhotoAhead photoAhead_;
    HelpGlyph helpGlyph_; // drawn while the layout is built
};

} // namespace app
