// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/drilllink.h"

#include "core/learnerfolder.h"
#include "drills/dictionary.h"
#include "input/inputstate.h"
#include "progress/progresstexts.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>

namespace kt::progress {

namespace {
// Enough sentences to reach back over many sessions.
constexpr int kHistorySentences = 2000;

// The last drill made, kept with the settings: what it was made from, its
// file, what it trains, and the file's time when it was written.
const QString kLastKey = QStringLiteral("drills/lastKey");
const QString kLastPath = QStringLiteral("drills/lastPath");
const QString kLastTitle = QStringLiteral("drills/lastTitle");
const QString kLastMethod = QStringLiteral("drills/lastMethod");
const QString kLastWritten = QStringLiteral("drills/lastWritten");

qint64 writtenAt(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() ? file.lastModified().toMSecsSinceEpoch() : -1;
}
} // namespace

DrillLink::DrillLink(QWidget* window, store::ProgressStore* store, std::function<QString()> learner)
    : QObject(window)
    , m_window(window)
    , m_store(store)
    , m_learner(std::move(learner))
{
    m_button = new QPushButton(texts::drillCaption(), window);
    m_button->setObjectName(QStringLiteral("cmdDrill"));
    m_button->setToolTip(texts::drillTip());
    // Reached with Tab, never left holding the focus by a click: a key that
    // reaches this window by mistake must not make a drill.
    m_button->setFocusPolicy(Qt::TabFocus);
    m_button->setAutoDefault(false);
    connect(m_button, &QPushButton::clicked, this, &DrillLink::onDrillClicked);

    m_report = new QLabel(window);
    m_report->setObjectName(QStringLiteral("lblDrill"));
    m_report->setWordWrap(true);
    m_report->setTextFormat(Qt::PlainText);
    m_report->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_report->hide();
}

drills::DrillResult DrillLink::makeDrill(const QString& exerciseFolder)
{
    const std::vector<store::TypedSentence> history = m_store->typedSentences(kHistorySentences);
    drills::DrillRequest request;
    request.learner = m_store->learner();
    const bool telexNow = input::InputState::shared()->method() == input::Method::Telex;
    request.method = drills::lastMethod(history, telexNow ? QStringLiteral("TELEX") : QStringLiteral("VNI"));
    request.family = drills::lastFamily(history);
    request.exerciseFolder = exerciseFolder.isEmpty() ? ensureLearnerExerciseFolder() : exerciseFolder;
    request.dictionaryPath = drills::systemDictionaryPath();
    request.seed = QRandomGenerator::global()->generate();
    request.when = QDateTime::currentDateTime();
    if (request.exerciseFolder.isEmpty()) {
        drills::DrillResult failed;
        failed.error = texts::noExerciseFolder(learnerExerciseFolder());
        return failed;
    }

    // The same history makes the same kind of drill: the one made last is
    // offered again, unless its file went or was changed since.
    const QString key =
        drills::drillKey(history, request) + QLatin1Char(':') + QDir(request.exerciseFolder).absolutePath();
    QSettings settings;
    const QString lastPath = settings.value(kLastPath).toString();
    if (settings.value(kLastKey).toString() == key && !lastPath.isEmpty()
        && writtenAt(lastPath) == settings.value(kLastWritten, -2).toLongLong()) {
        drills::DrillResult again;
        again.path = lastPath;
        again.title = settings.value(kLastTitle).toString();
        again.method = settings.value(kLastMethod).toString();
        again.reused = true;
        return again;
    }
    drills::DrillResult made = drills::makeDrillFile(history, request);
    if (!made.path.isEmpty()) {
        settings.setValue(kLastKey, key);
        settings.setValue(kLastPath, made.path);
        settings.setValue(kLastTitle, made.title);
        settings.setValue(kLastMethod, made.method);
        settings.setValue(kLastWritten, writtenAt(made.path));
    }
    return made;
}

void DrillLink::onDrillClicked()
{
    Shell* shell = Shell::instance();
    // The drill takes the practice window's exercise: a sentence half typed
    // there goes only when the learner says so.
    if (shell && shell->sentenceBeingTyped()
        && dialogs::ask(m_window, texts::drillWhileTyping(), {}, dialogs::Buttons::YesNo, dialogs::Icon::Question)
               != dialogs::Answer::Yes)
        return;
    const QString learner = m_learner ? m_learner().trimmed() : QString();
    if (!learner.isEmpty() && learner != m_store->learner())
        m_store->setLearner(learner);
    const drills::DrillResult drill = makeDrill();
    if (drill.path.isEmpty()) {
        dialogs::ask(m_window, texts::drillFailed(drill.error), {}, dialogs::Buttons::Ok, dialogs::Icon::Warning);
        return;
    }
    const QString where = QDir::toNativeSeparators(drill.path);
    m_report->setText(drill.reused ? texts::drillReused(drill.title, where) : texts::drillMade(drill.title, where));
    m_report->show();
    m_report->setToolTip(where);
    // The keyboard stays with the practice window the drill opens in.
    if (m_button->hasFocus())
        m_button->clearFocus();
    if (shell)
        shell->practiseFile(drill.path, drill.method == QLatin1String("TELEX"));
}

} // namespace kt::progress

#include "moc_drilllink.cpp"
