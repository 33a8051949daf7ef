// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "course/coursewindow.h"

#include "course/coursetexts.h"
#include "course/daycalendar.h"
#include "course/unittiles.h"
#include "drills/dictionary.h"
#include "drills/wordsource.h"
#include "input/input.h"
#include "narrator/narrator.h"
#include "store/keystream.h"
#include "store/progressstore.h"
#include "ui/escapekey.h"
#include "ui/learnercaption.h"
#include "ui/paths.h"
#include "ui/settings.h"
#include "ui/shell.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include <map>

namespace kt::course {

namespace {

// Enough lessons for the forecast and the twelve weeks of the calendar.
constexpr int kLessonsRead = 2000;
// Minutes used when the stored goal is missing, not a number or outside 1 to 240.
constexpr int kDefaultGoalMinutes = 15;

const drills::WordSource& programWords()
{
    // The word lists are read from the dictionary once, on first use, and shared by every bank.
    static const drills::WordSource source = drills::programWords(drills::systemDictionaryPath());
    return source;
}

// The word bank of a method and tone style, made once.
const WordBank& wordBank(input::Method method, input::ToneStyle style)
{
    // One bank per method and tone style, built lazily. operator[] first inserts an empty pointer,
    // which is then filled. The banks live until the program ends, so the returned reference stays
    // valid.
    static std::map<std::pair<int, int>, std::unique_ptr<WordBank>> banks;
    std::unique_ptr<WordBank>& bank = banks[{int(method), int(style)}];
    if (!bank)
        bank = std::make_unique<WordBank>(programWords().words, programWords().ownWords, method, style);
    return *bank;
}

int readSetting(const char* key, int fallback, int lowest, int highest)
{
    bool ok = false;
    const int v = settings::readText(key).toInt(&ok);
    // Example: a stored goal of "300" is out of range, so the daily goal comes back as the
    // fallback of 15.
    return ok && v >= lowest && v <= highest ? v : fallback;
}

QString escaped(QChar c)
{
    return QString(c).toHtmlEscaped();
}

} // namespace

// The sections are built top to bottom. buildUnits makes a first model and its tiles, which reload
// then replaces while also making the session and the first lesson. The narrator is loaded only
// when the window is first shown.
CourseWindow::CourseWindow(store::ProgressStore* store, QWidget* parent) : QWidget(parent, Qt::Window), m_store(store)
{
    setObjectName(QStringLiteral("frmCourse"));
    ui::setCaption(this, texts::windowTitle());
    m_narrator = createNarrator();
    m_narrator->setHomeWindow(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    buildUnits();
    buildLesson();
    buildFigures();
    buildGoals();
    layout->addStretch(1);
    // Room for the V/E - VNI/TELEX switch in the bottom right corner.
    layout->addSpacing(fontMetrics().height() + 8);
    input::addIndicator(this);
    ui::closeOnEscape(this);
    // The slot reloads only when the method or tone style actually differs from the ones the
    // course was built with.
    connect(input::InputState::shared(), &input::InputState::changed, this, &CourseWindow::methodMaybeChanged);
    // Another learner: their own course.
    connect(&ui::LearnerName::instance(), &ui::LearnerName::changed, this, &CourseWindow::reload);

    resize(900, 640);
    // The window is shrunk to the screen's free area, then centred on it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        resize(size().boundedTo(free.size()));
        move(free.center() - rect().center());
    }
    reload();
}

CourseWindow::~CourseWindow()
{
    // Stops any speech before the narrator is destroyed.
    if (m_narrator)
        m_narrator->stopAll();
}

void CourseWindow::buildUnits()
{
    // The model is made again for each method; the tiles show whichever is current.
    m_model = std::make_unique<CourseModel>(readCourseOrder(input::InputState::shared()->method()),
                                            input::InputState::shared()->method());
    m_unitTiles = new UnitTiles(m_model.get(), this);
    layout()->addWidget(m_unitTiles);
}

void CourseWindow::buildLesson()
{
    m_lessonText = new QLabel(this);
    m_lessonText->setObjectName(QStringLiteral("lblCourseText"));
    m_lessonText->setWordWrap(true);
    m_lessonText->setTextFormat(Qt::RichText);
    m_lessonText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_lessonText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont big = font();
    big.setPointSizeF(font().pointSizeF() * 1.8);
    m_lessonText->setFont(big);
    // Two lines of the lesson at least, so that the box below does not move
    // as it wraps.
    m_lessonText->setMinimumHeight(QFontMetrics(big).lineSpacing() * 2 + 8);
    layout()->addWidget(m_lessonText);

    m_typedBox = new QLineEdit(this);
    m_typedBox->setObjectName(QStringLiteral("txtCourse"));
    m_typedBox->setFont(big);
    m_typedBox->setAccessibleName(texts::windowTitle());
    layout()->addWidget(m_typedBox);
    // Lesson progress comes only through this signal. When attach gives no text helper, nothing is
    // connected and m_ime stays null, which the later uses check for.
    m_ime = input::attach(m_typedBox, input::Charset::Unicode).text;
    if (m_ime)
        connect(m_ime, &input::ImeAwareText::effectiveTextChanged, this, &CourseWindow::textChanged);
    m_keys = new store::KeyStream(this);
    // Keystrokes are collected here, handed to the session when a lesson finishes, and cleared for
    // each new lesson.
    m_keys->watch(m_typedBox);
}

void CourseWindow::buildFigures()
{
    auto* row = new QHBoxLayout;
    // The lambda captures `row` by reference, so after `row` is replaced the next labels go to the
    // second row.
    const auto label = [&](QLabel** out, const char* name) {
        *out = new QLabel(this);
        (*out)->setObjectName(QString::fromLatin1(name));
        row->addWidget(*out);
    };
    label(&m_speedLine, "lblCourseSpeed");
    label(&m_accuracyLine, "lblCourseAccuracy");
    row->addStretch(1);
    // layout() is the vertical layout made in the constructor; the cast gives access to addLayout.
    static_cast<QBoxLayout*>(layout())->addLayout(row);
    row = new QHBoxLayout;
    label(&m_focusLine, "lblCourseFocus");
    label(&m_forecastLine, "lblCourseForecast");
    label(&m_summaryLine, "lblCourseSummary");
    m_summaryLine->setWordWrap(true);
    row->setStretchFactor(m_summaryLine, 1);
    static_cast<QBoxLayout*>(layout())->addLayout(row);
}

void CourseWindow::buildGoals()
{
    auto* row = new QHBoxLayout;
    auto* settingsColumn = new QVBoxLayout;
    auto* goalRow = new QHBoxLayout;
    goalRow->addWidget(new QLabel(texts::dailyGoalLabel(), this));
    m_dailyGoalBox = new QSpinBox(this);
    m_dailyGoalBox->setObjectName(QStringLiteral("spnDailyGoal"));
    // The same bounds readSetting enforces, so the stored value always fits.
    m_dailyGoalBox->setRange(1, 240);
    m_dailyGoalBox->setSuffix(texts::minutesSuffix());
    m_dailyGoalBox->setValue(readSetting(settings::CourseDailyGoal, kDefaultGoalMinutes, 1, 240));
    goalRow->addWidget(m_dailyGoalBox);
    goalRow->addStretch(1);
    settingsColumn->addLayout(goalRow);

    m_dailyGoalBar = new QProgressBar(this);
    m_dailyGoalBar->setObjectName(QStringLiteral("barDailyGoal"));
    m_dailyGoalBar->setFormat(texts::todayBar());
    settingsColumn->addWidget(m_dailyGoalBar);

    auto* targetRow = new QHBoxLayout;
    targetRow->addWidget(new QLabel(texts::targetLabel(), this));
    m_targetSpeedBox = new QSpinBox(this);
    m_targetSpeedBox->setObjectName(QStringLiteral("spnCourseTarget"));
    m_targetSpeedBox->setRange(kLowestTargetWpm, kHighestTargetWpm);
    m_targetSpeedBox->setSuffix(texts::wpmSuffix());
    m_targetSpeedBox->setValue(
        readSetting(settings::CourseTargetWpm, kDefaultTargetWpm, kLowestTargetWpm, kHighestTargetWpm));
    targetRow->addWidget(m_targetSpeedBox);
    targetRow->addStretch(1);
    settingsColumn->addLayout(targetRow);
    settingsColumn->addStretch(1);
    row->addLayout(settingsColumn, 1);

    auto* daysColumn = new QVBoxLayout;
    daysColumn->addWidget(new QLabel(texts::daysTitle(), this));
    m_dayCalendar = new DayCalendar(this);
    daysColumn->addWidget(m_dayCalendar);
    daysColumn->addStretch(1);
    row->addLayout(daysColumn);
    static_cast<QBoxLayout*>(layout())->addLayout(row);

    // Each change is saved at once. The goal only redraws the bar and calendar, while a new target
    // speed also updates the model and its figures without starting a new lesson.
    connect(m_dailyGoalBox, &QSpinBox::valueChanged, this, [this](int minutes) {
        settings::write(settings::CourseDailyGoal, QString::number(minutes));
        showGoals();
    });
    connect(m_targetSpeedBox, &QSpinBox::valueChanged, this, [this](int wpm) {
        settings::write(settings::CourseTargetWpm, QString::number(wpm));
        m_model->setTargetWpm(wpm);
        showFigures();
    });
}

void CourseWindow::loadNarrator()
{
    m_narrator->load(QStringLiteral("Agent"),
                     QDir(paths::programFolder()).filePath(QStringLiteral("chars/merlin.acs")));
    m_narrator->setLanguage(1033);
    m_narrator->setBalloonFont(QStringLiteral("Tahoma"));
    m_narrator->setSoundEffects(false);
    // The narrator's balloon is kept away from the lesson text and the typing box.
    m_narrator->keepClearOf({m_lessonText, m_typedBox});
    m_narrator->show();
}

store::ProgressStore* CourseWindow::store() const
{
    // The program's store is looked up each time: it is closed at the end
    // of the run, perhaps before this window.
    return m_store ? m_store : store::progressStore();
}

// Rebuilds everything for the current learner and method. The new model is restored from the
// store, new tiles are made to watch it, and the old session is dropped before the old model goes.
// Then the model's signals are hooked to the narrator, a fresh bank and session are made, and a
// first lesson is shown.
void CourseWindow::reload()
{
    ui::setCaption(this, texts::windowTitle());
    const input::Method method = input::InputState::shared()->method();
    auto model = std::make_unique<CourseModel>(readCourseOrder(method), method);
    // Before the target box exists, the default target is used.
    model->setTargetWpm(m_targetSpeedBox ? m_targetSpeedBox->value() : kDefaultTargetWpm);
    m_lessons.clear();
    if (store::ProgressStore* kept = store()) {
        // Progress is kept under the method's name ("VNI" or "TELEX"), so each method has its own
        // course. Up to kLessonsRead lessons are read, newest first.
        m_lessons = kept->courseLessons(methodName(method), kLessonsRead);
        model->restore(kept->courseUnits(methodName(method)), m_lessons);
    }
    // The tiles watch the model they were made with: they are made again.
    auto* tiles = new UnitTiles(model.get(), this);
    layout()->replaceWidget(m_unitTiles, tiles);
    // replaceWidget only takes the old tiles out of the layout; they must still be deleted.
    delete m_unitTiles;
    m_unitTiles = tiles;
    // The session was built on a raw pointer to the old model, so it goes before the move below
    // destroys that model.
    m_session.reset();
    m_model = std::move(model);
    // These connections belong to the new model object and end with it.
    connect(m_model.get(), &CourseModel::unitLearned, this, [this] { m_narrator->speak(texts::unitLearnedLine()); });
    connect(m_model.get(), &CourseModel::unitAdded, this, [this] { m_narrator->speak(texts::unitAddedLine()); });
    // The window's bank is a copy of the cached bank for this method and style.
    m_bank = std::make_unique<WordBank>(wordBank(method, input::InputState::shared()->toneStyle()));
    m_session = std::make_unique<CourseSession>(m_model.get(), m_bank.get());
    // Seeded from the clock, so each reload starts a different run of lessons.
    m_session->setSeed(std::uint32_t(QDateTime::currentMSecsSinceEpoch()));
    m_session->newLesson();
    m_keys->clear();
    if (m_ime)
        m_ime->clear();
    m_summaryLine->clear();
    showLesson();
    showFigures();
    showGoals();
}

void CourseWindow::methodMaybeChanged()
{
    if (m_model
        && (m_model->method() != input::InputState::shared()->method()
            || m_bank->toneStyle() != input::InputState::shared()->toneStyle()))
        reload();
}

// The lesson with what is typed in green, each mistake in red where it was
// made, and the next character underlined.
void CourseWindow::showLesson()
{
    // Example: lesson "ba ca" with 3 typed shows "ba " in green and the 'c' underlined. A
    // mistake's red takes priority over the green.
    const QString& text = m_session->lesson().text;
    if (text.isEmpty()) {
        m_lessonText->setText(texts::noWords());
        return;
    }
    QString html;
    const int typed = m_session->typedLength();
    for (int i = 0; i < int(text.size()); ++i) {
        const QChar c = text.at(i);
        // A blank is where the lesson may wrap, except the one to type next,
        // which must show its underline.
        const QString shown = c != QLatin1Char(' ') ? escaped(c)
                              : i == typed          ? QStringLiteral("&nbsp;")
                                                    : QStringLiteral(" ");
        if (m_session->mistakeAt(i))
            html += QStringLiteral("<span style=\"color:#c00000;text-decoration:underline\">%1</span>").arg(shown);
        else if (i < typed)
            html += QStringLiteral("<span style=\"color:#1a7a1a\">%1</span>").arg(shown);
        else if (i == typed)
            html += QStringLiteral("<span style=\"text-decoration:underline\">%1</span>").arg(shown);
        else
            html += shown;
    }
    m_lessonText->setText(html);
}

void CourseWindow::showFigures()
{
    // With no session yet, the figures show 0 speed and 100 accuracy.
    m_speedLine->setText(texts::speedLine(m_session ? m_session->liveWpm() : 0));
    m_accuracyLine->setText(texts::accuracyLine(m_session ? m_session->liveAccuracy() : 100));
    m_focusLine->setText(texts::focusLine(m_model->focus()));
    m_forecastLine->setText(texts::forecastLine(m_model->forecast()));
    m_forecastLine->setVisible(m_model->forecast().shown);
    m_unitTiles->update();
}

void CourseWindow::showGoals()
{
    // Days come oldest first, so the last entry is today. Example: with a 15-minute goal and 1230
    // seconds today, 20 minutes is capped at 15 and the bar is full. The calendar takes the goal
    // in seconds.
    const std::vector<int> days = secondsByDay(m_lessons, QDate::currentDate(), DayCalendar::kDays);
    const int goal = m_dailyGoalBox->value();
    m_dailyGoalBar->setRange(0, goal);
    m_dailyGoalBar->setValue(std::min(goal, days.back() / 60));
    m_dayCalendar->setDays(days, goal * 60, QDate::currentDate());
}

void CourseWindow::textChanged(const QString& text)
{
    if (!m_session)
        return;
    // The session returns true when the text completes the lesson; the remaining steps then run in
    // finishLesson instead.
    if (m_session->textChanged(text, QDateTime::currentMSecsSinceEpoch())) {
        finishLesson();
        return;
    }
    showLesson();
    m_speedLine->setText(texts::speedLine(m_session->liveWpm()));
    m_accuracyLine->setText(texts::accuracyLine(m_session->liveAccuracy()));
}

void CourseWindow::finishLesson()
{
    // The lesson is added at the front of m_lessons, keeping it newest first, so the bar and
    // calendar count it at once. A new lesson then starts with the keystrokes and typed text
    // cleared.
    const LessonOutcome outcome = m_session->finish(m_keys->take());
    store::CourseLessonRow row;
    row.atMs = QDateTime::currentMSecsSinceEpoch();
    row.method = outcome.record.method;
    row.focus = outcome.record.focus;
    row.text = outcome.record.text;
    row.elapsedMs = outcome.record.elapsedMs;
    row.accuracy = outcome.accuracy;
    row.unitStats = outcome.record.unitStats;
    m_lessons.insert(m_lessons.begin(), row);
    m_summaryLine->setText(texts::summary(outcome));
    m_session->newLesson();
    m_keys->clear();
    if (m_ime)
        m_ime->clear();
    showLesson();
    showFigures();
    showGoals();
}

void CourseWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // std::exchange returns the old flag, so the narrator loads and greets only on the first show
    // after opening. closeEvent clears the flag, so a reopened window greets again.
    if (!std::exchange(m_greeted, true)) {
        loadNarrator();
        m_narrator->speak(texts::greeting());
    }
    m_typedBox->setFocus();
}

void CourseWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_narrator->stop();
    m_narrator->hide();
    m_greeted = false;
}

} // namespace kt::course

#include "moc_coursewindow.cpp"
