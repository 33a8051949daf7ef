// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/typealongmode.h"

#include "core/keyboardmodel.h"
#include "input/imeawaretext.h"
#include "input/inputstate.h"
#include "input/typedfirst.h"
#include "lessons/lessonssession.h"
#include "lessons/lessonswindow.h"
#include "lessons/lessontexts.h"
#include "lessons/onscreenkeyboard.h"
#include "lessons/typealongscript.h"
#include "narrator/narrator.h"
#include "store/keyanalysis.h"
#include "store/keystream.h"
#include "store/recorder.h"
#include "ui/dialogs.h"
#include "ui/textpages.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include <string_view>
#include <utility>

namespace kt::lessons {

namespace {

// Message boxes and texts of this mode.
const QString BoxTitle = QStringLiteral("Theo Chuöng Trình");
const QString VowelFirstText = QStringLiteral("Xin gõ truoc 1 PHU-ÂM, sau gõ theo");
const QString VowelFirstAnimation = QStringLiteral("Uncertain");
const QString VowelFirstSaid = QStringLiteral("sin, gor chuoc moet fu aam. ");
const QString UnusedLetterText = QStringLiteral("Tiêng Viêt không dùng W, F, J, Z. Xin gõ 1 PHU-ÂM khác");
const QString UnusedLetterLabel = QStringLiteral("Tiếng Việt KHÔNG DÙNG ");
const QString AfterEnterText = QStringLiteral(" CLICK NÚT LÀM LẠI (Hay GÕ [ENTER] RỒI GÕ TIẾP BẤT KỲ CHỮ CÁI NÀO");
const QString WarningAnimation = QStringLiteral("GestureUp");
const QString WarningSaid = QStringLiteral("sy roii! sem ly ngair?");
const QString WarningText =
    QStringLiteral("       HIỆN BÁO:\r\n"
                   "    § GÕ SAI: Khi gõ SAI, hãy xóa kí tự đứng sau vạch nhấp nháy bằng cách gõ phím LUI <---- "
                   "(back), rồi gõ tiếp.\r\n"
                   "     § SAI PHÔNG CHỮ hay DO KHÁC KIỂU GÕ cũng xuất hiện thông báo này. Chọn lại bảng mã là UNICODE "
                   "và kiểu gõ VNI (nếu chọn TELEX hãy gõ theo phần gợi ý telex ở đây).");

constexpr int EnterCode = 13;
constexpr int SpaceCode = 32;

bool isOneOf(const QString& text, std::u16string_view letters)
{
    return text.size() == 1 && letters.find(text.at(0).unicode()) != std::u16string_view::npos;
}

// The Btn1 index of the key that types `c` unshifted, or -1.
int keyIndexFor(QChar c)
{
    if (c == QLatin1Char(' '))
        return keyboard::KeySpace;
    for (const keyboard::CharacterKey& key : keyboard::characterKeys()) {
        if (key.lowerCaption && QString::fromUtf8(key.lowerCaption) == QString(c))
            return key.index;
    }
    return -1;
}

TypeAlongMode::Beeper& beeper()
{
    static TypeAlongMode::Beeper b;
    return b;
}

} // namespace

QString typealong::vowelFirstSaid()
{
    return VowelFirstSaid;
}

QString typealong::warningSaid()
{
    return WarningSaid;
}

TypeAlongMode::TypeAlongMode(LessonsWindow* window, const KeyWidgets& widgets, QPlainTextEdit* typingBox)
    : QObject(window)
    , m_window(window)
    , m_w(widgets)
    , m_box(typingBox)
{
    // Installed after the input layer's filters, so this one sees a key first.
    m_box->installEventFilter(this);
    if (input::ImeAwareText* ime = input::ImeAwareText::of(m_box))
        connect(ime, &input::ImeAwareText::effectiveTextChanged, this, &TypeAlongMode::textChanged);
    m_keys = new store::KeyStream(this);
    m_keys->watch(m_box);
}

namespace {

// A sentence typed along to its end, for the learner's record.
void recordTypedAlong(const QString& sentence, store::KeyStreamData keys, int misses)
{
    store::SentenceRecord r;
    r.kind = store::Kind::TypeAlong;
    r.method =
        input::InputState::shared()->method() == input::Method::Telex ? QStringLiteral("TELEX") : QStringLiteral("VNI");
    r.charset = QStringLiteral("Unicode");
    r.sentence = sentence;
    for (int n : store::requiredKeysPerWord(sentence, r.method))
        r.required += n;
    r.typed = int(keys.size());
    r.elapsedMs = keys.empty() ? 0 : keys.back().ms;
    r.misses = misses;
    r.keys = std::move(keys);
    store::recorder()->recordSentence(r);
}

} // namespace

void TypeAlongMode::setBeeper(Beeper b)
{
    beeper() = std::move(b);
}

void TypeAlongMode::beep()
{
    if (beeper())
        beeper()();
    else
        QApplication::beep();
}

QString TypeAlongMode::typedText() const
{
    if (input::ImeAwareText* ime = input::ImeAwareText::of(m_box))
        return ime->effectiveText();
    return m_box->toPlainText();
}

void TypeAlongMode::setTypedText(const QString& text)
{
    if (input::ImeAwareText* ime = input::ImeAwareText::of(m_box))
        ime->setText(text);
    else
        m_box->setPlainText(text);
}

void TypeAlongMode::setLessonText(const QString& text)
{
    // An unchanged hint is not laid out again, nor one shown a moment ago.
    ui::showPlainText(m_w.lessonText, displayText(text));
}

void TypeAlongMode::clearKeyName()
{
    // Emptying a key name that is already empty changes nothing, so the
    // key-name reaction (which resets the keyboard) runs only on a change.
    if (!m_window->keyName().isEmpty())
        m_window->setKeyName(QString());
}

void TypeAlongMode::textChanged(const QString& typed)
{
    if (m_window->session()->activity() != Activity::TypeAlong) {
        // Another activity is on and has emptied the hidden box: typing along
        // goes back to idle without touching that activity's hands, texts and
        // prompts.
        if (typed.isEmpty()) {
            m_firstLetter.clear();
            m_misses = 0;
            m_window->session()->setSentence(QString());
        }
        return;
    }
    input::showTypedNow(m_box);

    // The narrator, loaded and shown; the first letter chooses the sentence.
    m_window->loadNarrator();
    setFirstLetter(typed.left(1));
    followSentence(typed);
    if (typed.isEmpty()) {
        startSentenceAgain();
        return;
    }
    m_w.prompt->setText(QString());
    if (refuseFirstLetter(typed))
        return;
    // The scripted state, if it is one.
    if (const typealong::Step* step = typealong::stepFor(typed))
        runStep(*step);
}

void TypeAlongMode::followSentence(const QString& typed)
{
    // The typed text is part of the sentence (selected where it is shown), or
    // a miss.
    if (m_window->session()->followTyped(typed)) {
        setMisses(0);
    } else {
        beep();
        ++m_sentenceMisses;
        setMisses(m_misses + 1);
    }
}

void TypeAlongMode::startSentenceAgain()
{
    m_keys->clear();
    m_sentenceMisses = 0;
    m_recorded = false;
    setFirstLetter(QString());
    m_w.narrator->stop();
    m_window->session()->setSentence(QString());
    setLessonText(QString());
    m_w.keyboard->rightHand()->hide();
    m_window->enterBlinker.stop();
    m_w.keyboard->resetKeyboard();
    m_box->setFocus();
}

bool TypeAlongMode::refuseFirstLetter(const QString& typed)
{
    // A vowel first.
    if (isOneOf(typed, u"aiueoy")) {
        setTypedText(QString());
        dialogs::ask(m_window, VowelFirstText, BoxTitle, dialogs::Buttons::Ok);
        m_w.narrator->play(VowelFirstAnimation);
        m_w.narrator->speak(VowelFirstSaid);
        return true;
    }
    // A letter Vietnamese does not use.
    if (isOneOf(typed, u"wfjz")) {
        setTypedText(QString());
        dialogs::ask(m_window, UnusedLetterText, BoxTitle, dialogs::Buttons::Ok);
        return true;
    }
    return false;
}

void TypeAlongMode::runStep(const typealong::Step& step)
{
    OnScreenKeyboard* kbd = m_w.keyboard;
    if (step.blinkSpace) {
        startSpaceBarBlinking();
    } else {
        for (const QChar c : step.light) {
            const int index = keyIndexFor(c);
            if (index >= 0)
                kbd->highlightKey(index);
        }
    }
    if (step.whiten) {
        const int index = keyIndexFor(QLatin1Char(step.whiten));
        if (index >= 0)
            kbd->setKeyColour(index, keyboard::colour::White);
    }
    for (const typealong::NarratorRequest& r : step.narrator) {
        if (r.kind == typealong::NarratorRequest::Speak)
            m_w.narrator->speak(r.text);
        else
            m_w.narrator->play(r.text);
    }
    const QString hint = typealong::hintText(step);
    if (!hint.isNull())
        setLessonText(hint);
    if (step.last) {
        // Reaching the end again after a Backspace is the same sentence:
        // it is recorded once, until the box is emptied for the next one.
        if (!std::exchange(m_recorded, true))
            recordTypedAlong(m_window->session()->sentence(), m_keys->take(), std::exchange(m_sentenceMisses, 0));
        m_window->enterBlinker.start();
    }
}

void TypeAlongMode::setFirstLetter(const QString& letter)
{
    if (letter == m_firstLetter)
        return;
    m_firstLetter = letter;
    chooseSentence();
}

void TypeAlongMode::chooseSentence()
{
    if (m_firstLetter.size() != 1)
        return;
    const QChar letter = m_firstLetter.at(0);
    if (const typealong::Sentence* sentence = typealong::sentenceFor(letter)) {
        m_window->session()->setSentence(sentence->text);
    } else if (isOneOf(m_firstLetter, u"wfjz")) {
        m_w.explanation->setText(UnusedLetterLabel);
    }
}

void TypeAlongMode::setMisses(int misses)
{
    if (misses == m_misses)
        return;
    m_misses = misses;
    missCounterChanged();
}

void TypeAlongMode::missCounterChanged()
{
    if (misses() < 2) {
        m_window->backspaceBlinker.stop();
        clearKeyName();
        m_w.keyboard->rightHand()->hide();
        return;
    }
    m_window->backspaceBlinker.start();
    clearKeyName();
    m_w.narrator->play(WarningAnimation);
    m_w.narrator->speak(WarningSaid);
    m_window->session()->typeAlongWarned();
    setLessonText(WarningText);
}

void TypeAlongMode::keyDown(int keyCode)
{
    if (keyCode != EnterCode)
        return;
    setTypedText(QString());
    m_window->enterBlinker.stop();
    m_box->setFocus();
}

void TypeAlongMode::keyPress(int charCode)
{
    m_window->spaceBarBlinker.stop();
    m_window->enterBlinker.stop();
    if (charCode == SpaceCode) {
        // The keys lit for the word just finished turn white before the
        // next word's first key lights.
        m_w.keyboard->resetKeyboard();
    } else if (charCode == EnterCode) {
        setTypedText(QString());
        m_box->setFocus();
        m_w.explanation->clear();
        setLessonText(AfterEnterText);
    }
}

void TypeAlongMode::startSpaceBarBlinking()
{
    m_window->spaceBarBlinker.start();
    setLessonText(typealong::spaceMessage());
}

void TypeAlongMode::blinkSpaceBar()
{
    const bool green = m_window->session()->nextBlinkPhase(BlinkingKey::SpaceBar);
    m_w.keyboard->setKeyColour(keyboard::KeySpace, green ? keyboard::colour::SignalGreen : keyboard::colour::BlinkCyan);
}

void TypeAlongMode::blinkBackspace()
{
    const bool green = m_window->session()->nextBlinkPhase(BlinkingKey::Backspace);
    m_w.keyboard->setKeyColour(keyboard::KeyBackspace,
                               green ? keyboard::colour::SignalGreen : keyboard::colour::BlinkCyan);
    m_w.keyboard->rightHand()->setVisible(green);
}

void TypeAlongMode::blinkEnter()
{
    const bool green = m_window->session()->nextBlinkPhase(BlinkingKey::Enter);
    if (KeyButton* enter = m_w.keyboard->specialKey("BtnEnte"))
        enter->setBackColour(QColor::fromRgb(green ? keyboard::colour::SignalGreen : keyboard::colour::BlinkCyan));
    m_box->setFocus();
}

bool TypeAlongMode::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != m_box)
        return QObject::eventFilter(watched, e);
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter starts the next sentence; it never breaks the line.
            keyDown(EnterCode);
            keyPress(EnterCode);
            return true;
        }
        if (!key->text().isEmpty())
            keyPress(key->text().at(0).unicode());
    } else if (e->type() == QEvent::InputMethod) {
        // A system input method delivers its keys as pre-edit and commit
        // text: each such event stands for the key press behind it.
        auto* im = static_cast<QInputMethodEvent*>(e);
        const QString commit = im->commitString();
        if (!commit.isEmpty() || !im->preeditString().isEmpty())
            keyPress(commit.endsWith(QLatin1Char(' ')) && im->preeditString().isEmpty() ? SpaceCode : 0);
    }
    return QObject::eventFilter(watched, e);
}

} // namespace kt::lessons

#include "moc_typealongmode.cpp"
