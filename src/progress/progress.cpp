// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/progress.h"

#include "classroom/pgserver.h"
#include "progress/classroomlink.h"
#include "progress/classroompage.h"
#include "progress/classwindow.h"
#include "progress/progresstexts.h"
#include "progress/progresswindow.h"
#include "store/learnername.h"
#include "store/progressstore.h"
#include "ui/dialogs.h"
#include "ui/learnercaption.h"
#include "ui/settings.h"
#include "ui/shell.h"

#include <QPointer>

#include <memory>

namespace kt::progress {

namespace {

std::unique_ptr<store::ProgressStore>& ownedStore()
{
    // These are function-local statics. The store lives here between openStore and closeStore, and
    // the QPointers below turn null by themselves when their window is deleted.
    static std::unique_ptr<store::ProgressStore> s;
    return s;
}

QPointer<ProgressWindow>& window()
{
    static QPointer<ProgressWindow> w;
    return w;
}

QPointer<ClassroomPage>& classroomPage()
{
    static QPointer<ClassroomPage> w;
    return w;
}

QPointer<ClassWindow>& classWindow()
{
    static QPointer<ClassWindow> w;
    return w;
}

void showOnTop(QWidget* w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

void openStore(const QString& path)
{
    // Any store opened before is closed first, together with its windows.
    closeStore();
    auto s = std::make_unique<store::ProgressStore>(path.isEmpty() ? store::ProgressStore::defaultPath() : path);
    s->setNotice(
        [](const QString& text) { dialogs::ask(nullptr, text, {}, dialogs::Buttons::Ok, dialogs::Icon::Warning); });
    const QString learner = settings::readText(settings::ProgressLearner);
    // A saved learner name is applied only if something is left after tidying it; otherwise the
    // store keeps its own learner.
    if (!store::tidyLearnerName(learner).isEmpty())
        s->setLearner(learner);
    ui::LearnerName::instance().set(s->learner());
    // Raw pointers are handed out before ownership moves below. Moving the unique_ptr keeps the
    // same object, so these pointers stay valid.
    store::setRecorder(s.get());
    store::setProgressStore(s.get());
    // Records go to the classroom's server too when a class is set.
    ClassroomLink::instance().start(s.get());
    ownedStore() = std::move(s);
}

QString setLearner(const QString& name)
{
    store::ProgressStore* s = store::progressStore();
    if (!s)
        return {};
    // The name given is matched against the known learners. With no match, the learner and the
    // saved setting stay unchanged and the current learner is returned.
    const QString chosen = store::matchLearner(name, s->learners());
    if (chosen.isEmpty())
        return s->learner();
    s->setLearner(chosen);
    settings::write(settings::ProgressLearner, chosen);
    ui::LearnerName::instance().set(chosen);
    return chosen;
}

namespace {

void ask(QWidget* parent, const QString& text)
{
    store::ProgressStore* s = store::progressStore();
    if (!s)
        return;
    const QString answer = dialogs::askName(parent, {text, texts::learnerQuestionTitle(), s->learners(), s->learner()});
    // Cancelling the question returns empty and changes nothing.
    if (!answer.isEmpty())
        setLearner(answer);
}

} // namespace

void askLearner(QWidget* parent)
{
    ask(parent, texts::learnerQuestion());
}

void askLearnerAtStart(QWidget* parent)
{
    store::ProgressStore* s = store::progressStore();
    // The question is asked at start only when the store knows more than one learner.
    if (s && s->learners().size() > 1)
        ask(parent, texts::learnerQuestionAtStart(s->learner()));
}

void closeStore()
{
    // Windows go first because they were built over this store.
    unload();
    if (!ownedStore())
        return;
    // The global pointers are cleared before the store is destroyed, so it is no longer published
    // when it goes.
    store::setRecorder(nullptr);
    store::setProgressStore(nullptr);
    ClassroomLink::instance().stop();
    ownedStore().reset();
    ui::LearnerName::instance().set({});
}

void showProgress()
{
    store::ProgressStore* s = store::progressStore();
    if (!s)
        return;
    if (!window()) {
        // The first call builds the window; later calls reload it so that it shows records made
        // since.
        window() = new ProgressWindow(s);
        adoptWindow(window());
    } else
        window()->reload();
    window()->show();
    window()->raise();
    window()->activateWindow();
}

QWidget* progressWindow()
{
    return window().data();
}

void showClassroomPage()
{
    if (!classroomPage()) {
        classroomPage() = new ClassroomPage;
        adoptWindow(classroomPage());
    }
    showOnTop(classroomPage());
}

void showClassWindow()
{
    const ClassroomLink& link = ClassroomLink::instance();
    // Only a teaching login gets the class window.
    if (!link.teacher())
        return;
    if (!classWindow()) {
        // The class window owns a server made from the classroom settings and password at its
        // first opening; later calls only reload it.
        classWindow() = new ClassWindow(std::make_unique<classroom::PgServer>(link.settings(), link.password()),
                                        link.settings().className);
        adoptWindow(classWindow());
    } else {
        classWindow()->reload();
    }
    showOnTop(classWindow());
}

void unload()
{
    // Deleting a null pointer does nothing, so a window that was never opened is passed over.
    for (QWidget* w : {static_cast<QWidget*>(classWindow().data()), static_cast<QWidget*>(classroomPage().data())})
        delete w;
    classWindow() = nullptr;
    classroomPage() = nullptr;
    if (window()) {
        delete window().data();
        window() = nullptr;
    }
}

} // namespace kt::progress
