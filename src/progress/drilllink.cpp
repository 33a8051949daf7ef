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
#include <QPushButton>
#include <QRandomGenerator>

namespace kt::progress {

namespace {
// Enough sentences to reach back over many sessions.
constexpr int kHistorySentences = 2000;
} // namespace

DrillLink::DrillLink(QWidget* window, store::ProgressStore* store, std::function<QString()> learner)
    : QObject(window), m_window(window), m_store(store), m_learner(std::move(learner))
{
    m_button = new QPushButton(texts::drillCaption(), window);
    m_button->setObjectName(QStringLiteral("cmdDrill"));
    m_button->setToolTip(texts::drillTip());
    connect(m_button, &QPushButton::clicked, this, &DrillLink::cmdDrill_Click);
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
    return drills::makeDrillFile(history, request);
}

void DrillLink::cmdDrill_Click()
{
    const QString learner = m_learner ? m_learner().trimmed() : QString();
    if (!learner.isEmpty() && learner != m_store->learner())
        m_store->setLearner(learner);
    const drills::DrillResult drill = makeDrill();
    if (drill.path.isEmpty()) {
        dialogs::ask(m_window, texts::drillFailed(drill.error), {}, dialogs::Buttons::Ok, dialogs::Icon::Warning);
        return;
    }
    if (Shell* shell = Shell::instance())
        shell->practiseFile(drill.path, drill.method == QLatin1String("TELEX"));
}

} // namespace kt::progress
