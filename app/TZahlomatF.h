// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The one window of Zahlomat. It holds every control and every handler; the
// rules the handlers follow live below it as free functions and value types
// (exercise/, board/, clock/), the controls in the widget layer (ui/).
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
#include "board/Tiles.h"
#include "clock/Finale.h"
#include "clock/Schedule.h"
#include "exercise/Settings.h"
#include "exercise/Spielstand.h"
#include "runtime/MonotonicClock.h"
#include "runtime/Pictures.h"
#include "runtime/Random.h"
#include "ui/Controls.h"
#include "ui/ErrorBox.h"
#include "ui/Focus.h"
#include "ui/Form.h"
#include "ui/DeadlineTimer.h"
#include "ui/Sound.h"

class QGroupBox;

namespace app {

// What the window uses of the world outside; a test passes fakes.
struct Services {
    ui::Sound* sound = nullptr;               // the desktop's beeps when not given
    ui::ErrorReporter* reporter = nullptr;    // the standard error box when not given
    board::DecodeHooks photoDecode;           // around the decode of the photo ahead
    runtime::MonotonicClock* clock = nullptr; // the steady clock when not given
};

class TZahlomatF : public ui::Form {
    Q_OBJECT
public:
    explicit TZahlomatF(Services services = {});
    ~TZahlomatF() override;

    // The window's place and client area in layout pixels, before any scale.
    static constexpr QPoint layoutPosition{19, 15};
    static constexpr QSize layoutSize{979, 675};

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
    void hideHelp();
    void RechenartCB1Click(QObject* Sender);

    // Exercises
    void VorgabenUebernehmen();
    void newBClick(QObject* Sender);
    void CheckBClick(QObject* Sender);
    void LoesungEKeyDown(QObject* Sender, unsigned short& Key, Qt::KeyboardModifiers Shift);

    // Picture board
    void FotosSuchen();
    void KachelnAnlegen();
    std::uint8_t KachelnZaehlen() const;
    int ZufallsKachel();
    void KachelWechsel(bool Erfolg);
    void KachelBeschriften(std::uint8_t Nr);
    void AlleKachelnBeschriften();

    // Clock and finale
    void Timer1Timer(QObject* Sender);
    void SpielEnde();

    // The steps that change the star row and the board, each shown at once.
    void addStar();
    void uncoverTile(int nr);

    exercise::Spielstand game;
    board::ShownTiles shownTiles{}; // none before KachelnAnlegen
    uhr::GameEnd gameEnd;
    uhr::FinaleProgress finale;
    bool helpShown = false; // the help panel over the task
    runtime::Random random;
    std::array<ui::Panel*, board::tileCount> Kacheln{};
    std::array<ui::PaintBox*, board::tileCount> KachelBilder{};
    std::array<board::FotoEintrag, board::maxPhotos + 1> Fotos{}; // used from index 1
    int FotoAnzahl = 0;
    int FotoNr = 0;
    QImage Bild1;
    QImage Bild2;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildLayout();
    void connectHandlers();
    void describeForScreenReaders();
    void handleEvent(const std::function<void()>& handler);
    void handleStartEvent(const std::function<void()>& handler);
    void catchUpClock();
    void tickSteps(QObject* Sender);
    uhr::Due due() const;
    void planNextTick();
    void decodePhoto(int nr);
    void loadPhoto();
    void showPhoto();
    void loadLogos();
    void afterFirstFrame();
    void afterFirstFrameIn(int milliseconds);
    void finaleStep();
    QImage pictureOrMessage(const runtime::LoadedPicture& picture, const QByteArray& name);
    // The only writers of the star row's caption, the tiles', the end
    // panel's, the help's and "Programmende"'s visibility and the work
    // panel's bounds: each shows its piece of state as it now stands.
    void showStarRow();
    void showTile(int nr);
    void showEndPanel();
    void showHelp();
    void showWorkPanel();
    void showQuitButton();
    exercise::TickedKinds tickedKinds() const;

    std::unique_ptr<runtime::MonotonicClock> ownClock_;
    runtime::MonotonicClock* clock_;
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
