#pragma once

#include "ui/dialogs.h"
#include "core/intervaltimer.h"
#include "practice/exercisefile.h"
#include "practice/sentencestate.h"
#include "practice/untimedlevels.h"

#include <QWidget>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kt::practice {

class TypingBox;
class ProgressLink;

// The practice window frmPractice: the sentence list of an exercise file, the
// levels, the typing box with its counts, progress bar and clock, and the
// report after each sentence. The counting and the reports are plain classes
// (sentencestate.h, practicereport.h); this window wires them to its widgets.
class PracticeWindow : public QWidget {
    Q_OBJECT
public:
    explicit PracticeWindow(QWidget* parent = nullptr);
    ~PracticeWindow() override;

    // --- Set-up by the chooser -------------------------------------------
    // Fills lstItem with the lines of a file of the given family.
    void setExerciseLines(const QStringList& lines, FontFamily family);
    void setUpForVni(const QString& path);
    void setUpForUnicode(const QString& path);
    // The answer to the input-method question.
    void applyMethodAnswer(dialogs::Answer answer);

    // --- Operations shared by the practice Parts -------------------------
    void ResetPracticeWindow();
    void ResetSentenceState();
    void ShowTimedDisplay();
    void LoadSentence();
    void MarkTypedText();
    void ShowSentenceReport();
    void ShowLevelHelp();
    void ShowPracticeHelpVni();
    void ShowPracticeHelpUnicode();
    void ClearLevelChoice();
    void ShowProgressReport();
    void ShowRandomHelp();
    void ShowUnicodeLevelHelp();

    // --- Reactions --------------------------------------------------------
    void optTrinhdo_Click(int index);
    void lstItem_Click(int row);       // selects the row and loads it
    void txtTH_Change(const QString& vniText);
    void txtTH_KeyDown(int key);
    void txtDemtu_Change(const QString& text);
    void cmdclrsb_Click();
    void cmdOpen_Click();
    void cmdHelp_Click();
    void Command1_Click();
    void cmdReset_Click();
    void txtTHRan_Change(const QString& vniText);
    void txtTHRan_KeyDown(int key);
    void txtTHUni_Change(const QString& text);
    void txtTHUni_KeyDown(int key);
    void txtDemtu_Click();             // the speed help
    void Form_Click();                 // a click on the window background

    // --- Keypad hint and status line --------------------------------------
    void imgHelp_Click();
    void cmdclosenum_Click();
    void Label1_MouseMove(int index);  // pointing at digit index + 1
    void Image1_MouseMove();           // pointing at the picture
    void Image1_DblClick();
    void optTrinhdo_MouseMove(int index);
    void imgHelp_MouseMove();
    void fraTringdo_MouseMove();
    void lblHelp_MouseMove();
    void Form_MouseMove();
    bool digitLit(int index) const { return index >= 0 && index < 9 && m_lit[index]; }

    // --- Timer ticks ------------------------------------------------------
    void tmrSearchVni_Timer();
    void tmrPicRun_Timer();
    void tmrCurrent_Timer();
    void tmrSearchUni_Timer();
    void tmrCountUni_Timer();

    // --- State, for the chooser and for tests ----------------------------
    FontFamily family() const { return m_family; }
    const QString& sentence() const { return m_sentence; }   // lblBtBack, as held (VNI or reference form)
    const QString& vniHint() const { return m_vniHint; }     // lblVN, as held
    int requiredCount() const { return m_required; }          // lblTinh
    int typedCount() const { return m_typed.count(); }        // lblChars
    const PracticeClock& clock() const { return m_clock; }
    const AllowanceBar& bar() const { return m_bar; }
    int redBarWidth() const;
    const VniScan& scan() const { return m_scan; }
    int beeps() const { return m_beeps; }
    TypingBox* typingBox() const { return m_txtTH; }
    TypingBox* randomBox() const { return m_txtTHRan; }
    TypingBox* unicodeBox() const { return m_txtTHUni; }
    const RunningTotals& totals() const { return m_totals; }
    // The level 4 sentence as the sentence label holds it: the reference
    // form until the load sequence has decoded it.
    const QString& unicodeTarget() const { return m_uniTarget; }
    const UnicodeLoadSequence& unicodeLoad() const { return m_uniLoad; }
    const UnicodeScan& unicodeScan() const { return m_uniScan; }

    IntervalTimer* tmrSearchVni() const { return m_tmrSearchVni; }
    IntervalTimer* tmrSearchUni() const { return m_tmrSearchUni; }
    IntervalTimer* tmrCountUni() const { return m_tmrCountUni; }
    IntervalTimer* tmrPicRun() const { return m_tmrPicRun; }
    IntervalTimer* tmrCurrent() const { return m_tmrCurrent; }

    // Closes the window: the launcher is shown and the window unloaded.
    void unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();
    void buildLevelFrame();
    void buildReportAndHelpFrames();
    void buildKeypadHint();
    void connectReactions();
    void connectAids();
    bool aidEvent(QObject* watched, QEvent* event);
    void chooseRandomLevel();
    void chooseUnicodeLevel();
    void loadScannedSentence(TypingBox* box);     // timed and random levels
    void loadUnicodeSentence();
    void drawRandomLine();
    void takeDecodedSentence();                   // the load sequence's step 4
    void addFinishedSentence();
    void setSample(const QString& held);          // txtSample
    void refreshTotals();                         // lblRanCau, lblRanChr, lblB
    void setDigitLit(int index, bool lit);

    QString display(const QString& text) const;   // VNI or reference form to Unicode
    void setSentenceText(const QString& text);    // lblBtBack
    void setRequired(int count);                  // lblTinh
    void showTyped(const QString& vniText);       // lblBtFront
    void refreshCounts();                         // lblChars, clock labels
    void refreshBars();                           // PicB, PicC, lblPercentPic
    void selectLine(int row);                     // the program sets the selection
    void beep();
    void moveFocusFromTyping(QWidget* target);
    bool methodIsVni() const;
    bool methodIsTelex() const;

    FontFamily m_family = FontFamily::Vni;
    QString m_sentence;
    QString m_hints;
    QString m_vniHint;
    QString m_sample;       // txtSample, as held
    int m_required = 0;
    int m_redWidth = 1;
    int m_beeps = 0;
    bool m_selecting = false;
    int m_rowAtPress = -1;     // the selected line when a mouse button went down on the list
    TypedKeystrokes m_typed;
    VniScan m_scan;
    AllowanceBar m_bar;
    PracticeClock m_clock;
    RunningTotals m_totals;
    UnicodeLoadSequence m_uniLoad;
    UnicodeScan m_uniScan;
    QString m_uniTarget;    // lblBtBack at level 4, as compared
    bool m_lit[9] = {};     // Label1 boxes drawn opaque (lit)

    // Widgets (objectNames as the window's design names them).
    QLabel* m_imgbackg = nullptr;
    QLabel* m_imgPract = nullptr;
    QLabel* m_lblBtBack = nullptr;
    QLabel* m_lblBtFront = nullptr;
    QLabel* m_DHTMLFront = nullptr;
    TypingBox* m_txtTH = nullptr;
    TypingBox* m_txtTHRan = nullptr;
    TypingBox* m_txtTHUni = nullptr;
    QLineEdit* m_txtSample = nullptr;
    QFrame* m_PicA = nullptr;
    QFrame* m_PicB = nullptr;
    QFrame* m_PicC = nullptr;
    QLabel* m_lblPercentPic = nullptr;
    QLabel* m_lblMin = nullptr;
    QLabel* m_lblsep = nullptr;
    QLabel* m_lblSec = nullptr;
    QLabel* m_lblTinh = nullptr;
    QLabel* m_lblChars = nullptr;
    QLabel* m_lblRanCau = nullptr;
    QLabel* m_lblRanChr = nullptr;
    QLabel* m_lblB = nullptr;
    QGroupBox* m_fraTringdo = nullptr;
    QListWidget* m_lstItem = nullptr;
    QRadioButton* m_optTrinhdo[5] = {};
    QButtonGroup* m_levels = nullptr;
    QPushButton* m_cmdOpen = nullptr;
    QPushButton* m_cmdReset = nullptr;
    QLabel* m_imgHelp = nullptr;
    QLineEdit* m_txtDemtu = nullptr;
    QPushButton* m_cmdclrsb = nullptr;
    QFrame* m_FraTK[2] = {};
    QLabel* m_lblNhac = nullptr;
    QLabel* m_lblTip = nullptr;
    QLabel* m_lblNhacTop = nullptr;
    QLabel* m_lblNhacHlp = nullptr;
    QGroupBox* m_fraTh = nullptr;
    QFrame* m_fraNum = nullptr;
    QLabel* m_Image1 = nullptr;
    QLabel* m_Label1[9] = {};
    QPushButton* m_cmdclosenum = nullptr;
    QLabel* m_lblVN = nullptr;
    QLabel* m_Label2 = nullptr;
    QPushButton* m_Command1 = nullptr;
    QPushButton* m_cmdHelp = nullptr;
    QLabel* m_lblHelp = nullptr;
    QLabel* m_lblhdthuchanh = nullptr;
    QLineEdit* m_Text1 = nullptr;
    QLineEdit* m_Text2 = nullptr;
    QLineEdit* m_txtSam = nullptr;
    QLabel* m_lblVnTh = nullptr;
    QLineEdit* m_txtnum = nullptr;

    IntervalTimer* m_tmrSearchVni = nullptr;
    IntervalTimer* m_tmrSearchUni = nullptr;
    IntervalTimer* m_tmrCountUni = nullptr;
    IntervalTimer* m_tmrPicRun = nullptr;
    IntervalTimer* m_tmrCurrent = nullptr;
    ProgressLink* m_progress = nullptr;   // finished sentences to the record
};

} // namespace kt::practice
